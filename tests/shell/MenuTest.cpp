// The menu bar as the player sees it, the prompts in the status bar, the items' enabling across
// New and Done, and the accelerator keys reaching their commands or being dropped.
#include <array>
#include <vector>

#include <QAction>
#include <QLabel>

#include "model/Verdict.h"
#include "res/resource.h"
#include "tests/shell/DocSnapshot.h"
#include "tests/shell/ModalDriver.h"
#include "tests/shell/ShellFixture.h"

namespace {

struct ShownItem {
    const char* text;  // empty for a separator
    const char* prompt;
};

TEST_F(ShellTest, MenuBarShowsEveryItemWithItsPrompt) {
    ASSERT_TRUE(Start());
    const std::vector<std::pair<QString, std::vector<ShownItem>>> expected{
        {"&File",
         {{"&New\tCtrl+N", "Create a new document"}, {"&Done", "Finish Game"}, {"", ""},
          {"E&xit", "Quit game"}}},
        {"Options",
         {{"&Board size", "Set board size"}, {"&Marble number", "Set number of marbles"}, {"", ""},
          {"&Show actual board", "Show hidden marbles"}}},
        {"&Help", {{"&About Prismel...", "Display program information, version number and copyright"}}},
    };

    const QList<QAction*> titles = Frame().menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(titles[static_cast<qsizetype>(m)]->text(), expected[m].first);
        const QList<QAction*> items = titles[static_cast<qsizetype>(m)]->menu()->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size()));
        for (std::size_t i = 0; i < expected[m].second.size(); ++i) {
            const ShownItem& want = expected[m].second[i];
            const QAction* item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item->isSeparator(), *want.text == '\0') << want.text;
            EXPECT_EQ(item->text(), want.text);
            EXPECT_EQ(item->statusTip(), want.prompt);
            EXPECT_FALSE(item->isChecked()) << want.text;
            // Keys belong to the frame's accelerators alone.
            EXPECT_TRUE(item->shortcut().isEmpty()) << want.text;
        }
    }
}

TEST_F(ShellTest, PaneZeroShowsThePromptOfTheHighlightedItemAndReadyOtherwise) {
    ASSERT_TRUE(Start());
    QMenu* file = OpenMenu(0, Qt::Key_F);
    const CStatusBar& status = Frame().GetStatusBar();
    const QList<QAction*> items = file->actions();

    QTest::mouseMove(file, file->actionGeometry(items[3]).center());
    EXPECT_EQ(status.GetPaneText(0), "Quit game");
    QTest::mouseMove(file, file->actionGeometry(items[0]).center());
    EXPECT_EQ(status.GetPaneText(0), "Create a new document");
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(Frame().menuBar(), Qt::Key_Escape);

    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(status.GetPaneText(0), "Ready");
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(ShellTest, ScorePanesAreRedrawnBeforeTheCallReturnsWhenTheirNumberChanges) {
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    const CStatusBar& status = Frame().GetStatusBar();
    PaintCounter score(status.GetPane(1));
    PaintCounter points(status.GetPane(2));

    Frame().ShowScore(-12);
    Frame().ShowMaxPoints(56);
    EXPECT_EQ(status.GetPaneText(1), "-12");
    EXPECT_EQ(status.GetPaneText(2), "56");
    EXPECT_EQ(score.paints, 1);
    EXPECT_EQ(points.paints, 1);

    // Every repaint of the board during a game writes the panes again; the same number is
    // already on the screen.
    Frame().ShowScore(-12);
    Frame().ShowMaxPoints(56);
    EXPECT_EQ(score.paints, 1);
    EXPECT_EQ(points.paints, 1);

    Frame().ShowScore(3);
    EXPECT_EQ(status.GetPaneText(1), "3");
    EXPECT_EQ(score.paints, 2);
    EXPECT_EQ(points.paints, 1);
}

// The state of each File item, read when the menu opens.
std::array<bool, 3> FileItemsEnabled(ShellTest& test) {
    QMenu* file = test.OpenMenu(0, Qt::Key_F);
    const QList<QAction*> items = file->actions();
    const std::array<bool, 3> enabled{items[0]->isEnabled(), items[1]->isEnabled(),
                                      items[3]->isEnabled()};
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(test.Frame().menuBar(), Qt::Key_Escape);
    return enabled;
}

TEST_F(ShellTest, NewAndDoneFollowTheGameAndDoneShowsTheVerdict) {
    ASSERT_TRUE(Start());
    using Enabled = std::array<bool, 3>;  // New, Done, Exit
    EXPECT_EQ(FileItemsEnabled(*this), (Enabled{true, false, true}));

    QMenu* file = OpenMenu(0, Qt::Key_F);
    QTest::keyClick(file, Qt::Key_N);
    ASSERT_FALSE(Doc().m_bGameOver);
    EXPECT_EQ(FileItemsEnabled(*this), (Enabled{false, true, true}));

    const std::string verdict = FailureVerdict(Doc().CountWrongPositions());
    file = OpenMenu(0, Qt::Key_F);
    QTest::keyClick(file, Qt::Key_D);

    EXPECT_EQ(messages, std::vector<std::string>{verdict});
    EXPECT_TRUE(Doc().m_bGameOver);
    EXPECT_EQ(FileItemsEnabled(*this), (Enabled{true, false, true}));
}

TEST_F(ShellTest, CtrlNStartsAGameAndDoesNothingDuringOne) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Doc().m_bGameOver);
    const std::string game = Snapshot(Doc());

    Press(Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(Snapshot(Doc()), game);
    EXPECT_TRUE(messages.empty());
}

// Records the commands that no one else answers, as if it had handlers for them.
class CRecordingApp : public CPrismelApp {
public:
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override {
        if (CPrismelApp::OnCmdMsg(id, phase, ui)) {
            return true;
        }
        if (phase == CommandPhase::Execute) {
            received.push_back(id);
        }
        return phase != CommandPhase::Update;
    }
    std::vector<UINT> received;
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(ShellTest, EditingAndPaneKeysReachTheirCommandsThroughTheWholeRoute) {
    auto recording = std::make_unique<CRecordingApp>();
    CRecordingApp& recorder = *recording;
    app = std::move(recording);
    ASSERT_TRUE(app->InitInstance());
    const std::vector<Key> keys{
        {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},     {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_F6, Qt::NoModifier},         {Qt::Key_F6, Qt::ShiftModifier},
    };

    for (const Key& key : keys) {
        Press(key.key, key.modifiers);
    }

    EXPECT_EQ(recorder.received,
              (std::vector<UINT>{ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_UNDO,
                                 ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE}));
}

TEST_F(ShellTest, KeysWithoutAHandlerDoNothing) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_N, Qt::ControlModifier);
    const std::string game = Snapshot(Doc());
    ModalDriver nothing;
    nothing.ForbidOthers();

    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V}) {
        Press(key, Qt::ControlModifier);
    }
    Press(Qt::Key_F6);

    EXPECT_EQ(Snapshot(Doc()), game);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
