// Modal windows that end after the call that showed them has returned, as on the page: the
// handler that waits goes on only then, a box from a dialog's OK nests over it, the frame takes
// nothing while any is up, and Quit ends them all without running what waited on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "framework/ModalScope.h"
#include "model/PrismelDoc.h"
#include "res/resource.h"
#include "tests/support/FakePlatform.h"
#include "view/PrismelView.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test's files, on every system the layer's tests run on.
class Folder {
public:
    Folder() : m_path(fs::temp_directory_path() / ("prismel-modal-" + std::to_string(std::random_device()()))) {
        fs::create_directories(m_path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    fs::path m_path;
};

class ModalOnFakePlatform : public ::testing::Test {
protected:
    void SetUp() override {
        platform.answerLater = true;
        // The program's own boxes and prompts, through the platform, as AfxWinMain shows them.
        ASSERT_TRUE(AfxWinInit(app));
        ASSERT_NE(platform.frame, nullptr);
    }
    void TearDown() override { AfxWinTerm(app); }

    CPrismelView& View() const { return *dynamic_cast<CPrismelView*>(app.m_pMainWnd->GetActiveView()); }
    CPrismelDoc& Doc() const { return *View().GetGame(); }
    CFrameEvents& Frame() const { return platform.frame->events; }
    // The one dialog up; null when none is.
    FakeDialogPeer* Dialog() const {
        return platform.shownDialogs.size() == 1 ? platform.shownDialogs.begin()->first : nullptr;
    }
    // Board size, three letters of columns and OK: the dialog stays up under the box that says
    // they are too many. Returns the dialog.
    FakeDialogPeer* BoardSizeWithABoxOverIt() {
        Frame().OnCommand(ID_OPTIONS_BOARDSIZE);
        FakeDialogPeer* dialog = Dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            dialog->texts[IDC_COLUMNS_TEXT] = "123";
            dialog->events.OnCommand(IDOK);
            platform.RunLoop();
        }
        EXPECT_EQ(platform.pendingBoxes.size(), 1u);
        return dialog;
    }

    FakePlatform platform;  // first: the application's windows are made on it
    CPrismelApp app;
};

TEST_F(ModalOnFakePlatform, ADialogThatEndsLaterLetsItsHandlerGoOnOnlyThen) {
    Frame().OnCommand(ID_OPTIONS_BOARDSIZE);
    FakeDialogPeer* dialog = Dialog();
    ASSERT_NE(dialog, nullptr) << "the command waited for the dialog instead of returning";
    EXPECT_TRUE(AfxIsModalUp());
    dialog->events.OnScroll(IDC_COLUMNS_SPIN, SB_LINEUP, 1);
    dialog->events.OnCommand(IDOK);
    // Ended, but its handler waits for the loop's turn: never inside the call that ended it.
    EXPECT_EQ(Doc().m_nColumns, 8);
    platform.RunLoop();
    EXPECT_EQ(Doc().m_nColumns, 9);
    EXPECT_EQ(platform.frame->view->clientSize, (CSize{30 * 9 + 84, 30 * 8 + 84}));
    EXPECT_EQ(platform.Pending(), 0u);
    EXPECT_FALSE(AfxIsModalUp());
}

// Every way into the frame, by menu, key or press, while the About box is up.
TEST_F(ModalOnFakePlatform, TheFrameTakesNoCommandKeyOrPressWhileAModalWindowIsUp) {
    Frame().OnCommand(ID_APP_ABOUT);
    ASSERT_NE(Dialog(), nullptr);
    platform.frame->view->presented.clear();

    Frame().OnCommand(ID_FILE_NEW);                                           // a menu item or its key
    Frame().OnCommand(ID_APP_ABOUT);                                          // the same box again
    platform.frame->view->events.OnMouseDown(MouseButton::Left, {100, 100});  // a cell
    platform.frame->view->events.OnMouseUp(MouseButton::Left, {100, 100});

    EXPECT_TRUE(Doc().m_bGameOver) << "a new game began behind the box";
    EXPECT_EQ(platform.shownDialogs.size(), 1u);
    EXPECT_TRUE(platform.frame->view->presented.empty()) << "the board took a press behind the box";
    Dialog()->events.OnCommand(IDOK);
    platform.RunLoop();
    Frame().OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(Doc().m_bGameOver) << "the frame stayed deaf after the box";
}

TEST_F(ModalOnFakePlatform, ABoxFromADialogsOkNestsOverItAndTheDialogGoesOnAfter) {
    FakeDialogPeer* dialog = BoardSizeWithABoxOverIt();
    ASSERT_TRUE(dialog && platform.pendingBoxes.size() == 1u);
    EXPECT_EQ(platform.boxes.back(), "Please enter no more than 2 characters.");
    EXPECT_EQ(Dialog(), dialog) << "the dialog ended under its box";
    dialog->focus = 0;
    platform.CloseBox();
    EXPECT_EQ(dialog->focus, IDC_COLUMNS_TEXT) << "the focus went back before the box had gone";
    EXPECT_EQ(Dialog(), dialog);
    dialog->texts[IDC_COLUMNS_TEXT] = "12";
    dialog->events.OnCommand(IDOK);
    platform.RunLoop();
    EXPECT_EQ(Doc().m_nColumns, 12);
    EXPECT_EQ(platform.Pending(), 0u);
}

// The reason, then Save As from the file's own name, then the write: each after the last ended.
TEST_F(ModalOnFakePlatform, SaveOfAFileThatWentSaysWhyThenAsksThenWrites) {
    Folder dir;
    Frame().OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(platform.pendingPrompts.size(), 1u);
    platform.AnswerPrompt(dir / "game");
    ASSERT_TRUE(fs::exists(dir / "game"));
    fs::remove(dir / "game");

    Frame().OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(platform.pendingBoxes.size(), 1u);
    EXPECT_EQ(platform.prompts.size(), 1u) << "Save As was asked while the reason was still up";
    platform.CloseBox();
    ASSERT_EQ(platform.prompts.size(), 2u);
    EXPECT_FALSE(platform.prompts.back().open);
    EXPECT_EQ(platform.prompts.back().proposedName, dir / "game");
    EXPECT_FALSE(fs::exists(dir / "elsewhere"));
    platform.AnswerPrompt(dir / "elsewhere");
    EXPECT_TRUE(fs::exists(dir / "elsewhere"));
    EXPECT_EQ(Doc().GetPathName(), dir / "elsewhere");
    EXPECT_EQ(platform.Pending(), 0u);
}

// A dialog with a box over it, and Open's prompt: Quit ends them all, and nothing that waited
// on them runs. Under the sanitizers, nothing of their handlers is left behind either.
TEST_F(ModalOnFakePlatform, QuitEndsEveryPendingWindowAndRunsNothingThatWaited) {
    FakeDialogPeer* dialog = BoardSizeWithABoxOverIt();
    ASSERT_TRUE(dialog && platform.pendingBoxes.size() == 1u);

    Frame().OnClose();

    EXPECT_TRUE(platform.quit);
    EXPECT_EQ(platform.Pending(), 0u);
    EXPECT_FALSE(AfxIsModalUp()) << "a window's count outlived it";
    EXPECT_EQ(Doc().m_nColumns, 8);
}

TEST_F(ModalOnFakePlatform, QuitWithOpensPromptUpOpensNothing) {
    Frame().OnCommand(ID_FILE_OPEN);
    ASSERT_EQ(platform.pendingPrompts.size(), 1u);
    const std::string title = platform.frame->title;
    platform.Quit(0);
    EXPECT_EQ(platform.Pending(), 0u);
    EXPECT_FALSE(AfxIsModalUp());
    EXPECT_EQ(Doc().GetPathName(), "");
    EXPECT_EQ(platform.frame->title, title);
}

}  // namespace
