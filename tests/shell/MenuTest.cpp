// The menu bar as the player sees it, the prompts in the status bar (a greyed item's too), the
// items' enabling across New and Done, and the accelerator keys reaching their commands or
// being dropped.
#include <array>
#include <vector>

#include <QAction>
#include <QLabel>

#include "model/Verdict.h"
#include "res/resource.h"
#include "tests/support/DocSnapshot.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtProgram.h"

namespace {

struct ShownItem {
    const char* text;  // empty for a separator
    const char* prompt;
};

void CloseMenu(QtProgramTest& test, QMenu* menu) {
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::keyClick(test.FrameWidget()->menuBar(), Qt::Key_Escape);
}

// Each item's prompt is read where the player reads it: in pane 0, with the item highlighted.
// A separator has none, and the pane says "Ready" over it.
TEST_F(QtProgramTest, MenuBarShowsEveryItemWithItsPrompt) {
    ASSERT_TRUE(Start());
    const std::vector<std::pair<QString, std::vector<ShownItem>>> expected{
        {"&File",
         {{"&New\tCtrl+N", "Create a new document"}, {"&Done", "Finish Game"}, {"", "Ready"},
          {"E&xit", "Quit game"}}},
        {"Options",
         {{"&Board size", "Set board size"}, {"&Marble number", "Set number of marbles"}, {"", "Ready"},
          {"&Show actual board", "Show hidden marbles"}}},
        {"&Help", {{"&About Prismel...", "Display program information, version number and copyright"}}},
    };

    const QList<QAction*> titles = FrameWidget()->menuBar()->actions();
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(titles[static_cast<qsizetype>(m)]->text(), expected[m].first);
        QMenu* menu = ClickMenu(static_cast<int>(m));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].second.size()));
        for (std::size_t i = 0; i < expected[m].second.size(); ++i) {
            const ShownItem& want = expected[m].second[i];
            QAction* item = items[static_cast<qsizetype>(i)];
            EXPECT_EQ(item->isSeparator(), *want.text == '\0') << want.text;
            EXPECT_EQ(item->text(), want.text);
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            EXPECT_EQ(PaneText(0), want.prompt) << want.text;
            EXPECT_FALSE(item->isChecked()) << want.text;
            // Keys belong to the frame's accelerators alone.
            EXPECT_TRUE(item->shortcut().isEmpty()) << want.text;
        }
        CloseMenu(*this, menu);
    }
}

TEST_F(QtProgramTest, PaneZeroShowsThePromptOfTheHighlightedItemAndReadyOtherwise) {
    ASSERT_TRUE(Start());
    QMenu* file = OpenMenu(0, Qt::Key_F);
    const CStatusBar& status = Frame().GetStatusBar();
    const QList<QAction*> items = file->actions();

    QTest::mouseMove(file, file->actionGeometry(items[3]).center());
    EXPECT_EQ(status.GetPaneText(0), "Quit game");
    EXPECT_EQ(PaneText(0), "Quit game");
    QTest::mouseMove(file, file->actionGeometry(items[0]).center());
    EXPECT_EQ(status.GetPaneText(0), "Create a new document");
    EXPECT_EQ(PaneText(0), "Create a new document");
    CloseMenu(*this, file);

    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    EXPECT_EQ(PaneText(0), "Ready");
}

struct Highlight {
    const char* name;
    friend void PrintTo(const Highlight& c, std::ostream* os) { *os << c.name; }
    // Moves the highlight of the open File menu onto Done.
    void (*onDone)(QMenu* file);
};

class GreyedItemTest : public QtProgramTest, public ::testing::WithParamInterface<Highlight> {};

// With no game in progress Done is greyed, yet highlighting it still says what it would do.
TEST_P(GreyedItemTest, GreyedDoneShowsItsPromptWhileHighlightedAndReadyOnceTheMenuCloses) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Doc().m_bGameOver);
    QMenu* file = OpenMenu(0, Qt::Key_F);
    QAction* done = file->actions().at(1);
    ASSERT_EQ(done->text(), "&Done");
    ASSERT_FALSE(done->isEnabled());

    GetParam().onDone(file);

    EXPECT_EQ(file->activeAction(), done);
    EXPECT_EQ(PaneText(0), "Finish Game");
    EXPECT_EQ(Frame().GetStatusBar().GetPaneText(0), "Finish Game");

    CloseMenu(*this, file);

    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(PaneText(0), "Ready");
    EXPECT_TRUE(Doc().m_bGameOver) << "a greyed item was carried out";
    EXPECT_TRUE(messages.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Highlighting, GreyedItemTest,
    ::testing::Values(Highlight{"ArrowKey",
                                // The keyboard opens the menu on its first item, New.
                                [](QMenu* file) { QTest::keyClick(file, Qt::Key_Down); }},
                      Highlight{"MouseOver",
                                [](QMenu* file) {
                                    QTest::mouseMove(file, file->actionGeometry(file->actions().at(1)).center());
                                }}),
    [](const auto& test) { return std::string(test.param.name); });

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

TEST_F(QtProgramTest, ScorePanesAreRedrawnBeforeTheCallReturnsWhenTheirNumberChanges) {
    ASSERT_TRUE(Start());
    QApplication::processEvents();
    const CStatusBar& status = Frame().GetStatusBar();
    PaintCounter score(QtStatusPane(Frame().GetPeer(), 1));
    PaintCounter points(QtStatusPane(Frame().GetPeer(), 2));

    Frame().GetMessageBar()->SetPaneText(1, "-12");
    Frame().GetMessageBar()->SetPaneText(2, "56");
    EXPECT_EQ(status.GetPaneText(1), "-12");
    EXPECT_EQ(status.GetPaneText(2), "56");
    EXPECT_EQ(PaneText(1), "-12");
    EXPECT_EQ(PaneText(2), "56");
    EXPECT_EQ(score.paints, 1);
    EXPECT_EQ(points.paints, 1);

    // Every full repaint of the board during a game writes the panes again; the same number is
    // already on the screen.
    Frame().GetMessageBar()->SetPaneText(1, "-12");
    Frame().GetMessageBar()->SetPaneText(2, "56");
    EXPECT_EQ(score.paints, 1);
    EXPECT_EQ(points.paints, 1);

    Frame().GetMessageBar()->SetPaneText(1, "3");
    EXPECT_EQ(status.GetPaneText(1), "3");
    EXPECT_EQ(PaneText(1), "3");
    EXPECT_EQ(score.paints, 2);
    EXPECT_EQ(points.paints, 1);
}

// The state of each File item, read when the menu opens.
std::array<bool, 3> FileItemsEnabled(QtProgramTest& test) {
    QMenu* file = test.OpenMenu(0, Qt::Key_F);
    const QList<QAction*> items = file->actions();
    const std::array<bool, 3> enabled{items[0]->isEnabled(), items[1]->isEnabled(), items[3]->isEnabled()};
    CloseMenu(test, file);
    return enabled;
}

TEST_F(QtProgramTest, NewAndDoneFollowTheGameAndDoneShowsTheVerdict) {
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

    EXPECT_EQ(messages.Texts(), std::vector<std::string>{verdict});
    EXPECT_TRUE(Doc().m_bGameOver);
    EXPECT_EQ(FileItemsEnabled(*this), (Enabled{true, false, true}));
}

TEST_F(QtProgramTest, CtrlNStartsAGameAndDoesNothingDuringOne) {
    ASSERT_TRUE(Start());
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(Doc().m_bGameOver);
    const std::string game = Snapshot(Doc());

    Press(Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(Snapshot(Doc()), game);
    EXPECT_TRUE(messages.Empty());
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

TEST_F(QtProgramTest, EditingAndPaneKeysReachTheirCommandsThroughTheWholeRoute) {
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

TEST_F(QtProgramTest, KeysWithoutAHandlerDoNothing) {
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
    EXPECT_TRUE(messages.Empty());
}

}  // namespace
