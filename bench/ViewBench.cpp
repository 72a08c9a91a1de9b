// The board view's speed on a 32 x 32 board, in the real program's windows on the offscreen
// platform: a full OnDraw against one plain copy of a framebuffer of the drawing's size, and a
// press on a port from the mouse event to the light on the view's surface.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>

#include "AsciiBoard.h"
#include "LongLightBoard.h"
#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "model/PrismelDoc.h"
#include "view/PrismelView.h"

namespace {

constexpr int Side = 32;
constexpr std::size_t DrawingPixels = std::size_t(30 * Side + 84) * std::size_t(30 * Side + 84);

CPrismelView* g_view = nullptr;

CPrismelDoc& Doc() { return *g_view->GetDocument(); }

// Lets the posted drawing and the paints run; the last paint draws anything still due, so no
// measured press starts with a full repaint of its own.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
    g_view->repaint();
}

// A 32 x 32 board whose every port is fired, the long-light board on both boards, a game on.
void SetUpBoard() {
    LoadAsciiBoard(Doc(), Doc().m_HiddenBoard, LongLightBoard);
    for (int c = 0; c < Side; ++c) {
        for (int r = 0; r < Side; ++r) {
            Doc().m_GuessBoard[c][r] = Doc().m_HiddenBoard[c][r];
        }
        Doc().m_bFiredTop[c] = Doc().m_bFiredBottom[c] = Doc().m_bFiredLeft[c] = Doc().m_bFiredRight[c] = true;
    }
    g_view->FitWindowToBoard();
    Doc().m_bGameOver = false;
    Doc().m_nMaxPoints = Doc().ComputeMaxPoints();
    g_view->InvalidateView();
    Settle();
}

void FramebufferCopy(benchmark::State& state) {
    std::vector<std::uint32_t> from(DrawingPixels, 0x808080u);
    std::vector<std::uint32_t> to(DrawingPixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), DrawingPixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(DrawingPixels * 4));
}

// Between games OnDraw is pure drawing; during a game it also sets the two status panes.
void FullDraw(benchmark::State& state) {
    SetUpBoard();
    Doc().m_bGameOver = state.range(0) == 0;
    {
        CViewDC dc(*g_view);  // held open: nothing is shown until the run is over
        for (auto _ : state) {
            g_view->OnDraw(&dc);
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(DrawingPixels * 4));
    Settle();
}

// The worst case: a right press on the fired port where the light runs longest, so the preview
// through the guesses and the real light through the hidden board are both painted. With
// `shown` the time includes showing the changed part of the view on the screen before the handler
// returns; without it the drawing surface is held open around the event, so the time ends when
// the light is on the view's surface.
void PressOnPort(benchmark::State& state) {
    SetUpBoard();
    const Qt::MouseButton button = state.range(0) ? Qt::RightButton : Qt::LeftButton;
    const bool shown = state.range(1) != 0;
    const QPointF port(20, 57);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, port, g_view->mapToGlobal(port), button, button, {});
        if (shown) {
            QApplication::sendEvent(g_view, &press);
            state.PauseTiming();
        } else {
            auto hold = std::make_unique<CViewDC>(*g_view);
            QApplication::sendEvent(g_view, &press);
            state.PauseTiming();
            hold.reset();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, port, g_view->mapToGlobal(port), button, {}, {});
        QApplication::sendEvent(g_view, &release);
        Settle();  // the repaint that wipes the light
        state.ResumeTiming();
    }
}

// The same light without the event and without showing it: the tracing and the fills alone.
void LightOnSurface(benchmark::State& state) {
    SetUpBoard();
    {
        CViewDC dc(*g_view);
        for (auto _ : state) {
            g_view->FireBeam(-1, 0, WhiteLight, Preview);
            g_view->FireBeam(-1, 0, WhiteLight, Real);
            benchmark::ClobberMemory();
        }
    }
    Settle();
}

}  // namespace

BENCHMARK(LightOnSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(FramebufferCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullDraw)->Arg(0)->Arg(1)->ArgName("during_game")->Unit(benchmark::kMicrosecond);
BENCHMARK(PressOnPort)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"right", "shown"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    CPrismelApp app;
    if (!app.InitInstance()) {
        return 1;
    }
    g_view = dynamic_cast<CPrismelView*>(AfxGetMainWnd()->GetActiveView());
    if (!g_view) {
        return 1;
    }
    Settle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
