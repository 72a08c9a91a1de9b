// One whole session of play through the program's own start, for tools/memcheck.sh: start, New,
// shots and marks, Show actual board, Done, both settings dialogs, About, Open and Save, Exit.
// Exits non-zero when a step does not happen as a player would see it happen.
//   scripted_session [SAVE-PATH] [toolkit options]
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/View.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtProgramMain.h"
#include "platform/qt/QtTestAccess.h"
#include "res/resource.h"
#include "tests/abuse/Gestures.h"
#include "tests/abuse/Script.h"
#include "view/BoardGeometry.h"

namespace {

// Generous: under valgrind every step is tens of times slower.
constexpr int StepTimeoutMs = 120000;

Script* g_pScript = nullptr;  // lives as long as the widget application
std::string g_savePath;
// How the script ended, taken as the message loop ends.
bool g_bScriptIdle = false;
std::string g_failure = "the program ended before the script began";

QMainWindow* FrameWidget() { return AfxGetMainWnd() ? QtFrameWidget(AfxGetMainWnd()->GetPeer()) : nullptr; }
QMainWindow& Frame() { return *FrameWidget(); }
QWidget& View() { return *QtViewWidget(AfxGetMainWnd()->GetActiveView()->GetPeer()); }
CPrismelDoc& Doc() { return *dynamic_cast<CPrismelDoc*>(AfxGetMainWnd()->GetActiveDocument()); }

QPoint CellCentre(int column, int row) {
    return {BOARD_MARGIN + CELL_SIZE * column + CELL_SIZE / 2, BOARD_MARGIN + CELL_SIZE * row + CELL_SIZE / 2};
}
QPoint LeftPort(int row) { return {BOARD_MARGIN / 2, CellCentre(0, row).y()}; }
QPoint TopPort(int column) { return {CellCentre(column, 0).x(), BOARD_MARGIN / 2}; }

void Click(Qt::MouseButton button, QPoint at) {
    PressButton(View(), button, at);
    ReleaseButton(View(), button, at);
}

void Expect(bool condition, const char* what) {
    if (!condition) {
        g_pScript->Abandon(std::string("expected ") + what);
    }
}

void Play(Script& script) {
    script
        .Do("wait for the main window", [] { Expect(FrameWidget() && Frame().isVisible(), "a main window"); })
        .Do("New", [] { PressKey(Frame(), Qt::Key_N, Qt::ControlModifier); })
        .Do("a game is on", [] { Expect(!Doc().m_bGameOver, "a game in progress after Ctrl+N"); })
        .Do("shots and marks", [] {
            for (int i = 0; i < 8; ++i) {
                Click(Qt::LeftButton, LeftPort(i));
                Click(Qt::LeftButton, TopPort(i));
                Click(Qt::RightButton, LeftPort(i));
                Click(i % 2 ? Qt::LeftButton : Qt::RightButton, CellCentre(i, 7 - i));
            }
            Click(Qt::LeftButton, {2, 2});                                       // a corner
            Click(Qt::LeftButton, {View().width() - 1, View().height() - 1});  // the other
            DoubleClick(View(), Qt::LeftButton, CellCentre(3, 3));
        })
        .Do("Show actual board", [] { ChooseMenuItem(Frame(), ID_OPTIONS_SHOWACTUAL); })
        .Do("hide it again", [] { ChooseMenuItem(Frame(), ID_OPTIONS_SHOWACTUAL); })
        .Do("Done", [] { ChooseMenuItem(Frame(), ID_GAME_DONE); })
        .InModal("the verdict", [](QWidget* box) { PressKeyIn(*box, Qt::Key_Return); })
        .Do("the game is over", [] { Expect(Doc().m_bGameOver, "no game after Done"); })
        .Do("Board size", [] { ChooseMenuItem(Frame(), ID_OPTIONS_BOARDSIZE); })
        .InModal("larger board, OK", [](QWidget* dialog) {
            for (int i = 0; i < 3; ++i) {
                PressKeyIn(*dialog, Qt::Key_Up);
                PressKeyIn(*dialog, Qt::Key_Right);
            }
            PressKeyIn(*dialog, Qt::Key_Return);
        })
        .Do("Marble number", [] { ChooseMenuItem(Frame(), ID_OPTIONS_MARBLES); })
        .InModal("change, Cancel", [](QWidget* dialog) {
            PressKeyIn(*dialog, Qt::Key_Up);
            PressKeyIn(*dialog, Qt::Key_Escape);
        })
        .Do("Marble number again", [] { ChooseMenuItem(Frame(), ID_OPTIONS_MARBLES); })
        .InModal("more marbles, OK", [](QWidget* dialog) {
            PressKeyIn(*dialog, Qt::Key_Up);
            PressKeyIn(*dialog, Qt::Key_Return);
        })
        .Do("second game", [] {
            PressKey(Frame(), Qt::Key_N, Qt::ControlModifier);
            Expect(!Doc().m_bGameOver, "a second game");
            for (int i = 0; i < Doc().m_nRows; ++i) {
                Click(Qt::LeftButton, LeftPort(i));
            }
        })
        .Do("Done again", [] { ChooseMenuItem(Frame(), ID_GAME_DONE); })
        .InModal("the second verdict", [](QWidget* box) { PressKeyIn(*box, Qt::Key_Return); })
        .Do("About", [] { ChooseMenuItem(Frame(), ID_APP_ABOUT); })
        .InModal("close About", [](QWidget* box) { PressKeyIn(*box, Qt::Key_Return); })
        .Do("Open", [] { PressKey(Frame(), Qt::Key_O, Qt::ControlModifier); })
        .InModal("cancel Open", [](QWidget* dialog) { PressKeyIn(*dialog, Qt::Key_Escape); })
        .Do("Save", [] { PressKey(Frame(), Qt::Key_S, Qt::ControlModifier); })
        .InModal("name the file", [](QWidget* dialog) { Expect(TypeFileName(*dialog, g_savePath), "a file dialog"); })
        .Do("saved", [] { Expect(std::filesystem::exists(g_savePath), "the saved file"); })
        .Do("Exit", [] { ChooseMenuItem(Frame(), ID_APP_EXIT); });
}

// The script starts with the widget application; an earlier, plain one (for --help) has none.
void StartScript() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    QCoreApplication* application = QCoreApplication::instance();
    g_pScript = new Script(StepTimeoutMs);
    g_pScript->setParent(application);
    QObject::connect(application, &QCoreApplication::aboutToQuit, [] {
        g_bScriptIdle = g_pScript->Idle();
        g_failure = g_pScript->Failure();
    });
    Play(*g_pScript);
    g_pScript->Start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartScript)

int main(int argc, char* argv[]) {
    // The file to save is taken here, before the program reads its command line.
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs("usage: scripted_session SAVE-PATH [toolkit options]\n", stderr);
        return 2;
    }
    g_savePath = argv[1];
    for (int i = 1; i + 1 < argc; ++i) {
        argv[i] = argv[i + 1];
    }
    --argc;
    argv[argc] = nullptr;

    CPrismelApp app;
    const int status = QtProgramMain(argc, argv, app);
    if (!g_failure.empty() || !g_bScriptIdle) {
        std::fprintf(stderr, "scripted session failed: %s\n",
                     g_failure.empty() ? "the program ended before the script" : g_failure.c_str());
        return 1;
    }
    std::fputs("scripted session: every step done\n", stderr);
    return status;
}
