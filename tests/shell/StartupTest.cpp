// Start-up, the command line, a failed start, the message box and the end of the program.
#include <filesystem>

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "framework/DocTemplate.h"
#include "framework/StatusBar.h"
#include "res/PrismelResources.h"
#include "res/resource.h"
#include "tests/support/Completions.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtProgram.h"
#include "view/BoardGeometry.h"

namespace {

TEST_F(QtProgramTest, BareStartShowsAnEmptyEightByEightBoardWithNoGame) {
    ASSERT_TRUE(Start());
    const CMainFrame& frame = Frame();
    const CPrismelDoc& doc = Doc();

    EXPECT_TRUE(FrameWidget()->isVisible());
    EXPECT_EQ(FrameWidget()->windowTitle(), "Prismel");
    EXPECT_TRUE(doc.m_bGameOver);
    EXPECT_EQ(doc.m_nColumns, 8);
    EXPECT_EQ(doc.m_nRows, 8);
    EXPECT_EQ(Snapshot(doc), Snapshot(CPrismelDoc()));

    const CStatusBar& status = frame.GetStatusBar();
    ASSERT_EQ(status.GetCount(), 3);
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    EXPECT_EQ(status.GetPaneText(1), "");
    EXPECT_EQ(status.GetPaneText(2), "");
    // What the window shows, not only what the bar was told.
    EXPECT_EQ(PaneText(0), "Ready");
    EXPECT_EQ(PaneText(1), "");
    EXPECT_EQ(PaneText(2), "");
    EXPECT_EQ(QtStatusPane(frame.GetPeer(), 1)->width(), 64);
    EXPECT_EQ(QtStatusPane(frame.GetPeer(), 2)->width(), 64);
    const auto* bar = FrameWidget()->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isSizeGripEnabled());
    EXPECT_TRUE(FrameWidget()->findChildren<QToolBar*>().isEmpty());
}

// The view fills the client area, which is exactly as large as the drawing; the frame has no
// sizing border and no maximize box, so its size is the view's business alone.
TEST_F(QtProgramTest, MainWindowIsFixedToTheViewsSizeWithCaptionSystemMenuAndMinimizeBox) {
    ASSERT_TRUE(Start());
    const QMainWindow* frame = FrameWidget();
    const QWidget* client = frame->centralWidget();
    const QWidget* view = ViewWidget();

    EXPECT_EQ(view->size(), QSize(BoardPixels(8), BoardPixels(8)));
    EXPECT_EQ(client->contentsRect().size(), view->size());
    EXPECT_EQ(view->mapTo(client, QPoint(0, 0)), client->contentsRect().topLeft());
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_EQ(frame->size(), frame->minimumSize());

    const Qt::WindowFlags flags = frame->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(QtProgramTest, ExistingFileOnTheCommandLineStartsAsABareStartAndIsNotTouched) {
    TempDir dir;
    const std::string path = dir / "game.prisme";
    WriteFile(path, "whatever was here");

    ASSERT_TRUE(Start({path}));

    EXPECT_TRUE(messages.Empty());
    EXPECT_EQ(Snapshot(Doc()), Snapshot(CPrismelDoc()));
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(FrameWidget()->windowTitle(), "Prismel");
    EXPECT_EQ(ViewWidget()->size(), QSize(BoardPixels(8), BoardPixels(8)));
    EXPECT_EQ(ReadFile(path), "whatever was here");
}

struct RefusedStart {
    const char* name;
    friend void PrintTo(const RefusedStart& c, std::ostream* os) { *os << c.name; }
    void (*make)(const std::string& path);
    const char* reason;
};

class RefusedStartTest : public QtProgramTest, public ::testing::WithParamInterface<RefusedStart> {};

// The message comes first, then the program ends with a failure status and leaves no window.
TEST_P(RefusedStartTest, FileThatCannotBeOpenedIsReportedAndTheProgramFails) {
    TempDir dir;
    const std::string path = dir / "argument";
    GetParam().make(path);
    app = std::make_unique<CPrismelApp>();
    app->SetCommandLine({path});
    std::vector<std::string> shown;
    ModalDriver driver;
    driver.Then(ReadBoxAndPressOk(shown)).ForbidOthers();

    EXPECT_NE(AfxWinMain(*app), 0);

    EXPECT_EQ(shown, std::vector<std::string>{"Cannot open \"" + path + "\".\n" + GetParam().reason});
    EXPECT_TRUE(messages.Empty()) << "the box went past the platform";
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedStartTest,
    ::testing::Values(
        RefusedStart{"Missing", [](const std::string&) {}, "The file does not exist."},
        RefusedStart{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                     "It is a folder, not a file."},
        RefusedStart{"NamedPipe", MakePipe, "It is not a regular file."}),
    [](const auto& test) { return std::string(test.param.name); });

// An application whose view cannot be made: the main frame's creation fails in its first step.
class CAppWithoutView : public CWinApp {
public:
    CAppWithoutView() : CWinApp(PrismelResources()) {}
    bool InitInstance() override {
        static const CRuntimeClass NoView{"CNoView", &CView::RuntimeClass, nullptr};
        AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, &CPrismelDoc::RuntimeClass,
                                                            &CMainFrame::RuntimeClass, &NoView));
        CCommandLineInfo commandLine;
        ParseCommandLine(commandLine);
        return ProcessShellCommand(commandLine);
    }
};

TEST_F(QtProgramTest, FailedFrameCreationSaysFailedToCreateEmptyDocumentAndEndsTheProgram) {
    CAppWithoutView failing;
    std::vector<std::string> shown;
    ModalDriver driver;
    driver.Then(ReadBoxAndPressOk(shown)).ForbidOthers();

    EXPECT_NE(AfxWinMain(failing), 0);

    EXPECT_EQ(shown, std::vector<std::string>{"Failed to create empty document."});
    EXPECT_TRUE(messages.Empty()) << "the box went past the platform";
    EXPECT_EQ(failing.m_pMainWnd, nullptr);
    EXPECT_EQ(failing.GetDocTemplate(), nullptr);  // ExitInstance has run
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

struct Ending {
    const char* name;
    friend void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }
    void (*end)(QtProgramTest& test);
};

class EndingTest : public QtProgramTest, public ::testing::WithParamInterface<Ending> {};

// During a game, and without a question: the document never has unsaved changes. The command
// only ends the loop; the windows go with ExitInstance, once Run has returned.
TEST_P(EndingTest, EndsTheMessageLoopAtOnceDuringAGameAndExitInstanceLeavesNoWindow) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Doc().m_bGameOver);
    ModalDriver noQuestions;
    noQuestions.ForbidOthers();
    QTimer::singleShot(0, FrameWidget(), [this] { GetParam().end(*this); });
    // A loop that the ending failed to end gives up with another status, and only while this
    // test runs.
    QObject giveUp;
    QTimer::singleShot(5000, &giveUp, [] { QCoreApplication::exit(99); });

    EXPECT_EQ(app->Run(), 0);

    EXPECT_NE(app->m_pMainWnd, nullptr) << "the window went inside the command";
    EXPECT_TRUE(messages.Empty());
    app->ExitInstance();
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " still shows";
        EXPECT_EQ(qobject_cast<const QMainWindow*>(window), nullptr) << "the frame's window is still there";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exit, EndingTest,
    ::testing::Values(Ending{"FileExit",
                             [](QtProgramTest& test) {
                                 QMenu* file = test.OpenMenu(0, Qt::Key_F);
                                 QTest::keyClick(file, Qt::Key_X);
                             }},
                      Ending{"CloseBox", [](QtProgramTest& test) { test.FrameWidget()->close(); }}),
    [](const auto& test) { return std::string(test.param.name); });

// The program's own box, as AfxWinMain installs it: over the main window, whose caption it
// takes from the program's name, and its text as it stands, never read as markup.
TEST_F(QtProgramTest, MessageBoxIsModalWithAWarningIconAnOkButtonAndTheProgramsName) {
    app = std::make_unique<CPrismelApp>();
    ModalDriver driver;
    driver
        .Then([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Prismel");
            EXPECT_EQ(box->text(), "Three <b>wrong</b> positions.");
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            const CFrameWnd* main = AfxGetMainWnd();
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(box->parentWidget(), QtFrameWidget(main->GetPeer()));
            QTest::keyClick(box, Qt::Key_Return);
        })
        .ForbidOthers();
    int answer = 0;
    QObject whileThisTestRuns;
    QTimer::singleShot(0, &whileThisTestRuns, [&answer] {
        answer = Finished(AfxMessageBox("Three <b>wrong</b> positions.", MB_OK));
        AfxGetPlatform().Quit(0);
    });

    EXPECT_EQ(AfxWinMain(*app), 0);

    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(messages.Empty()) << "the box went past the platform";
}

}  // namespace
