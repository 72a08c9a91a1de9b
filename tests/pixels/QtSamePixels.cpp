// The Qt program's side of the same-pixels comparison: plays the script of gestures on the real
// program with the toolkit's own input and writes the board's surface at every snapshot, as the
// other backends' comparisons expect it. With --readback it also waits at every snapshot while
// the window's pixels are read back from the X server (tests/pixels/x_readback.py).
//   qt_same_pixels --script FILE --ratio R --out DIR [--readback] [toolkit options]
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/abuse/Gestures.h"
#include "tests/support/GestureScript.h"
#include "tests/support/SamePixelsRunner.h"
#include "tests/support/MenuPlace.h"
#include "tests/support/PixelDump.h"

namespace {

class Player {
public:
    explicit Player(const RunnerOptions& options) : m_options(options) {}

    void Play(const Gesture& step) {
        switch (step.kind) {
        case Gesture::Kind::Seed: Doc().SetRandomEngine(std::mt19937(step.seed)); break;
        case Gesture::Kind::Choose: Choose(step.menu, step.item); break;
        case Gesture::Kind::Press:
            PressButton(View(), step.rightButton ? Qt::RightButton : Qt::LeftButton, {step.x, step.y});
            break;
        case Gesture::Kind::Release:
            ReleaseButton(View(), step.rightButton ? Qt::RightButton : Qt::LeftButton, {step.x, step.y});
            break;
        case Gesture::Kind::Snapshot: Snapshot(step.name); break;
        }
        QApplication::processEvents();
    }

private:
    static CView& BoardView() { return *AfxGetMainWnd()->GetActiveView(); }
    static QWidget& View() { return *QtViewWidget(BoardView().GetPeer()); }
    static QMainWindow& Frame() { return *QtFrameWidget(AfxGetMainWnd()->GetPeer()); }
    static CPrismelDoc& Doc() { return *dynamic_cast<CPrismelDoc*>(AfxGetMainWnd()->GetActiveDocument()); }

    static void Choose(const std::string& menu, const std::string& item) {
        const UINT command = FindMenuCommand(menu, item);
        if (command == 0 || !ChooseMenuItem(Frame(), command)) {
            FailRunner("no menu item " + menu + "/" + item);
        }
    }

    void Snapshot(const std::string& name) {
        const CPixelSurface& surface = BoardView().GetSurface();
        if (surface.Ratio() != m_options.ratio) {
            FailRunner("the view has ratio " + std::to_string(surface.Ratio()) + ", not " +
                 std::to_string(m_options.ratio));
        }
        const PixelDump dump = DumpOf(surface.Data(), surface.Width() * surface.Ratio(),
                                      surface.Height() * surface.Ratio(), surface.Stride());
        // Two snapshots alike would mean the gestures between them changed nothing, and the
        // comparison of that moment would prove nothing.
        if (dump == m_previous) {
            FailRunner("snapshot " + name + " shows what the one before it showed");
        }
        m_previous = dump;
        const std::string path = (std::filesystem::path(m_options.folder) / (name + ".pam")).string();
        if (!WritePixelDump(path, dump)) {
            FailRunner("cannot write " + path);
        }
        if (m_options.readback) {
            ShowForReadback(name);
        }
    }

    // The window system has the window's newest pixels once the toolkit has flushed them.
    static void ShowForReadback(const std::string& name) {
        QWidget& view = View();
        QTest::qWait(100);
        const QPoint origin = view.mapToGlobal(QPoint(0, 0)) * view.devicePixelRatio();
        const QSize size = view.size() * view.devicePixelRatio();
        AwaitReadback(name, origin.x(), origin.y(), size.width(), size.height());
    }

    const RunnerOptions& m_options;
    PixelDump m_previous;
};

}  // namespace

int main(int argc, char** argv) {
    const RunnerOptions options = ReadRunnerOptions(argc, argv, "qt_same_pixels", "--out");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.ratio));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    CQtPlatform platform;
    AfxSetPlatform(&platform);

    std::filesystem::create_directories(options.folder);
    const std::vector<Gesture> steps = ReadRunnerScript(options);
    {
        CPrismelApp app;
        if (!app.InitInstance()) {
            FailRunner("the program did not start");
        }
        QMainWindow& frame = *QtFrameWidget(AfxGetMainWnd()->GetPeer());
        frame.activateWindow();
        (void)QTest::qWaitForWindowExposed(&frame);
        Player player(options);
        for (const Gesture& step : steps) {
            player.Play(step);
        }
        app.ExitInstance();
    }
    AfxSetPlatform(nullptr);
    return 0;
}
