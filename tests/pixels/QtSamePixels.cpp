// The Qt program's side of the same-pixels comparison: plays the script of gestures on the real
// program with the toolkit's own input and writes the board's surface at every snapshot, as the
// other backends' comparisons expect it. With --readback it also waits at every snapshot while
// the window's pixels are read back from the X server (tests/pixels/x_readback.py).
//   qt_same_pixels --script FILE --ratio R --out DIR [--readback] [toolkit options]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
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
#include "tests/support/MenuPlace.h"
#include "tests/support/PixelDump.h"

namespace {

struct Options {
    std::string script;
    std::string out;
    int ratio = 1;
    bool readback = false;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "qt_same_pixels: %s\n", why.c_str());
    std::exit(1);
}

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (option == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (option == "--ratio" && hasValue) {
            options.ratio = std::atoi(argv[++i]);
        } else if (option == "--readback") {
            options.readback = true;
        }
    }
    if (options.script.empty() || options.out.empty() || options.ratio < 1 || options.ratio > 3) {
        Fail("usage: qt_same_pixels --script FILE --ratio 1|2|3 --out DIR [--readback]");
    }
    return options;
}

class Player {
public:
    explicit Player(const Options& options) : m_options(options) {}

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
            Fail("no menu item " + menu + "/" + item);
        }
    }

    void Snapshot(const std::string& name) {
        const CPixelSurface& surface = BoardView().GetSurface();
        if (surface.Ratio() != m_options.ratio) {
            Fail("the view has ratio " + std::to_string(surface.Ratio()) + ", not " +
                 std::to_string(m_options.ratio));
        }
        const PixelDump dump = DumpOf(surface.Data(), surface.Width() * surface.Ratio(),
                                      surface.Height() * surface.Ratio(), surface.Stride());
        // Two snapshots alike would mean the gestures between them changed nothing, and the
        // comparison of that moment would prove nothing.
        if (dump == m_previous) {
            Fail("snapshot " + name + " shows what the one before it showed");
        }
        m_previous = dump;
        const std::string path = (std::filesystem::path(m_options.out) / (name + ".pam")).string();
        if (!WritePixelDump(path, dump)) {
            Fail("cannot write " + path);
        }
        if (m_options.readback) {
            AwaitReadback(name);
        }
    }

    // The window system has the window's newest pixels once the toolkit has flushed them.
    static void AwaitReadback(const std::string& name) {
        QWidget& view = View();
        QTest::qWait(100);
        const QPoint origin = view.mapToGlobal(QPoint(0, 0)) * view.devicePixelRatio();
        const QSize size = view.size() * view.devicePixelRatio();
        std::cout << "readback " << name << ' ' << origin.x() << ' ' << origin.y() << ' ' << size.width() << ' '
                  << size.height() << std::endl;
        std::string answer;
        if (!std::getline(std::cin, answer)) {
            Fail("nobody read back " + name);
        }
    }

    const Options& m_options;
    PixelDump m_previous;
};

}  // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.ratio));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    CQtPlatform platform;
    AfxSetPlatform(&platform);

    std::filesystem::create_directories(options.out);
    std::vector<Gesture> steps;
    try {
        steps = ReadGestureScriptFile(options.script);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    {
        CPrismelApp app;
        if (!app.InitInstance()) {
            Fail("the program did not start");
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
