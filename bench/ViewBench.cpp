// The board view's speed on a 32 x 32 board, in the real program's windows on the offscreen
// platform: a full OnDraw against one plain copy of a framebuffer of the drawing's size, a full
// repaint as the window shows it, and a press on a port from the mouse event to the light on
// the view's surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "AsciiBoard.h"
#include "LongLightBoard.h"
#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtProgramMain.h"
#include "platform/qt/QtTestAccess.h"
#include "view/PrismelView.h"

namespace {

constexpr int Side = 32;
constexpr std::size_t DrawingPixels = std::size_t(30 * Side + 84) * std::size_t(30 * Side + 84);

CPrismelView* g_view = nullptr;

CPrismelDoc& Doc() { return *g_view->GetGame(); }

QWidget* ViewWidget() { return QtViewWidget(g_view->GetPeer()); }

// Lets the posted events and the paint events run. The view draws at once, so nothing is due
// after this that a measured run would pay for.
void Settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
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

// OnDraw alone is pure drawing, during a game or not.
void FullDraw(benchmark::State& state) {
    SetUpBoard();
    {
        CClientDC dc(g_view);  // held open: nothing is shown until the run is over
        for (auto _ : state) {
            g_view->OnDraw(&dc);
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(DrawingPixels * 4));
    Settle();
}

// The whole board again as the program asks for it: the drawing, showing it on the screen
// before the call returns, and during a game the two status panes.
void FullRepaint(benchmark::State& state) {
    SetUpBoard();
    Doc().m_bGameOver = state.range(0) == 0;
    for (auto _ : state) {
        g_view->InvalidateView();
        benchmark::ClobberMemory();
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
    QWidget* widget = ViewWidget();
    const QPointF port(20, 57);
    const QPointF inWindow = widget->mapTo(widget->window(), port);
    const QPointF global = widget->mapToGlobal(port);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, port, inWindow, global, button, button, {});
        if (shown) {
            QApplication::sendEvent(widget, &press);
            state.PauseTiming();
        } else {
            auto hold = std::make_unique<CClientDC>(g_view);
            QApplication::sendEvent(widget, &press);
            state.PauseTiming();
            hold.reset();
        }
        QMouseEvent release(QEvent::MouseButtonRelease, port, inWindow, global, button, {}, {});
        QApplication::sendEvent(widget, &release);  // the repaint that wipes the light
        Settle();
        state.ResumeTiming();
    }
}

// The same light without the event and without showing it: the tracing and the fills alone.
void LightOnSurface(benchmark::State& state) {
    SetUpBoard();
    {
        CClientDC dc(g_view);
        for (auto _ : state) {
            g_view->FireBeam(-1, 0, WhiteLight, Preview);
            g_view->FireBeam(-1, 0, WhiteLight, Real);
            benchmark::ClobberMemory();
        }
    }
    Settle();
}

// The program as it starts, with the benchmarks in place of the message loop.
class CBenchApp final : public CPrismelApp {
public:
    int Run() override {
        g_view = m_pMainWnd ? dynamic_cast<CPrismelView*>(m_pMainWnd->GetActiveView()) : nullptr;
        if (!g_view || !ViewWidget()) {
            return EXIT_FAILURE;
        }
        Settle();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_view = nullptr;
        return EXIT_SUCCESS;
    }
};

}  // namespace

BENCHMARK(LightOnSurface)->Unit(benchmark::kMicrosecond);
BENCHMARK(FramebufferCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullRepaint)->Arg(0)->Arg(1)->ArgName("during_game")->Unit(benchmark::kMicrosecond);
BENCHMARK(PressOnPort)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"right", "shown"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The benchmark's own options go before the program reads what is left as its command line.
    benchmark::Initialize(&argc, argv);
    CBenchApp app;
    return QtProgramMain(argc, argv, app);
}
