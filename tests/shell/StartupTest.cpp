// Start-up, the command line, a failed start, the message box and the end of the program.
#include <filesystem>

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "framework/DocTemplate.h"
#include "framework/QtSeams.h"
#include "framework/StatusBar.h"
#include "res/PrismelResources.h"
#include "res/resource.h"
#include "tests/shell/DocSnapshot.h"
#include "tests/shell/ModalDriver.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/TempDir.h"
#include "view/BoardGeometry.h"

namespace {

TEST_F(ShellTest, BareStartShowsAnEmptyEightByEightBoardWithNoGame) {
    ASSERT_TRUE(Start());
    const CMainFrame& frame = Frame();
    const CPrismelDoc& doc = Doc();

    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), "Prismel");
    EXPECT_TRUE(doc.m_bGameOver);
    EXPECT_EQ(doc.m_nColumns, 8);
    EXPECT_EQ(doc.m_nRows, 8);
    EXPECT_EQ(Snapshot(doc), Snapshot(CPrismelDoc()));

    const CStatusBar& status = frame.GetStatusBar();
    ASSERT_EQ(status.GetCount(), 3);
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    EXPECT_EQ(status.GetPaneText(1), "");
    EXPECT_EQ(status.GetPaneText(2), "");
    EXPECT_EQ(status.GetPane(1)->width(), 64);
    EXPECT_EQ(status.GetPane(2)->width(), 64);
    EXPECT_FALSE(status.GetBar()->isSizeGripEnabled());
    EXPECT_TRUE(frame.findChildren<QToolBar*>().isEmpty());
}

// The view fills the client area, which is exactly as large as the drawing; the frame has no
// sizing border and no maximize box, so its size is the view's business alone.
TEST_F(ShellTest, MainWindowIsFixedToTheViewsSizeWithCaptionSystemMenuAndMinimizeBox) {
    ASSERT_TRUE(Start());
    const CMainFrame& frame = Frame();
    const QWidget* client = frame.centralWidget();

    EXPECT_EQ(View().size(), QSize(BoardPixels(8), BoardPixels(8)));
    EXPECT_EQ(client->contentsRect().size(), View().size());
    EXPECT_EQ(View().mapTo(client, QPoint(0, 0)), client->contentsRect().topLeft());
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_EQ(frame.size(), frame.minimumSize());

    const Qt::WindowFlags flags = frame.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(ShellTest, ExistingFileOnTheCommandLineStartsAsABareStartAndIsNotTouched) {
    TempDir dir;
    const std::string path = dir / "game.prisme";
    WriteFile(path, "whatever was here");

    ASSERT_TRUE(Start({path}));

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Snapshot(Doc()), Snapshot(CPrismelDoc()));
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(Frame().windowTitle(), "Prismel");
    EXPECT_EQ(View().size(), QSize(BoardPixels(8), BoardPixels(8)));
    EXPECT_EQ(ReadFile(path), "whatever was here");
}

struct RefusedStart {
    const char* name;
    friend void PrintTo(const RefusedStart& c, std::ostream* os) { *os << c.name; }
    void (*make)(const std::string& path);
    const char* reason;
};

class RefusedStartTest : public ShellTest, public ::testing::WithParamInterface<RefusedStart> {};

// The message comes first, then the program ends with a failure status and leaves no window.
TEST_P(RefusedStartTest, FileThatCannotBeOpenedIsReportedAndTheProgramFails) {
    TempDir dir;
    const std::string path = dir / "argument";
    GetParam().make(path);
    app = std::make_unique<CPrismelApp>();
    app->SetCommandLine({path});

    EXPECT_NE(AfxWinMain(*app), 0);

    EXPECT_EQ(messages, std::vector<std::string>{"Cannot open \"" + path + "\".\n" + GetParam().reason});
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedStartTest,
    ::testing::Values(
        RefusedStart{"Missing", [](const std::string&) {}, "The file does not exist."},
        RefusedStart{"Directory", [](const std::string& p) { std::filesystem::create_directory(p); },
                     "It is not a regular file."},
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

TEST_F(ShellTest, FailedFrameCreationSaysFailedToCreateEmptyDocumentAndEndsTheProgram) {
    CAppWithoutView failing;

    EXPECT_NE(AfxWinMain(failing), 0);

    EXPECT_EQ(messages, std::vector<std::string>{"Failed to create empty document."});
    EXPECT_EQ(failing.m_pMainWnd, nullptr);
    EXPECT_EQ(failing.GetDocTemplate(), nullptr);  // ExitInstance has run
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

struct Ending {
    const char* name;
    friend void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }
    void (*end)(ShellTest& test, CMainFrame& frame);
};

class EndingTest : public ShellTest, public ::testing::WithParamInterface<Ending> {};

// During a game, and without a question: the document never has unsaved changes.
TEST_P(EndingTest, EndsTheMessageLoopAtOnceDuringAGame) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Doc().m_bGameOver);
    ModalDriver noQuestions;
    noQuestions.ForbidOthers();
    QTimer::singleShot(0, &Frame(), [this] { GetParam().end(*this, Frame()); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });

    EXPECT_EQ(app->Run(), 0);

    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Exit, EndingTest,
    ::testing::Values(Ending{"FileExit",
                             [](ShellTest& test, CMainFrame&) {
                                 QMenu* file = test.OpenMenu(0, Qt::Key_F);
                                 QTest::keyClick(file, Qt::Key_X);
                             }},
                      Ending{"CloseBox", [](ShellTest&, CMainFrame& frame) { frame.close(); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShellTest, MessageBoxIsModalWithAWarningIconAnOkButtonAndTheProgramsName) {
    ASSERT_TRUE(Start());
    ModalDriver driver;
    driver.Then([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Prismel");
        EXPECT_EQ(box->text(), "Three <b>wrong</b> positions.");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->parentWidget(), AfxGetMainWnd());
        QTest::keyClick(box, Qt::Key_Return);
    });

    EXPECT_EQ(ShowModalMessageBox("Three <b>wrong</b> positions.", MB_OK), IDOK);
}

}  // namespace
