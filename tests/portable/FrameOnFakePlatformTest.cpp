// The main frame's decisions: what its window is told, and pane 0 following the menus.
#include "tests/portable/FakeProgram.h"

#include "framework/WindowStyles.h"
#include "res/resource.h"

namespace {

using FrameOnFakePlatform = FakeProgramTest;

TEST_F(FrameOnFakePlatform, TheWindowIsMadeFromResource128WithThreePanesAndReady) {
    EXPECT_EQ(platform.style, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(FramePeer().title, "Prismel");
    EXPECT_EQ(FramePeer().icon, IDR_MAINFRAME);
    ASSERT_NE(FramePeer().menu, nullptr);
    EXPECT_EQ(FramePeer().menu->id, IDR_MAINFRAME);
    ASSERT_NE(FramePeer().keys, nullptr);
    EXPECT_EQ(FramePeer().keys->entries.size(), 13u);
    ASSERT_EQ(FramePeer().panes.size(), 3u);
    EXPECT_EQ(FramePeer().panes[0].style, SBPS_STRETCH | SBPS_NOBORDERS);
    EXPECT_EQ(FramePeer().panes[1].width, 64);
    EXPECT_EQ(FramePeer().panes[2].width, 64);
    EXPECT_EQ(FramePeer().paneTexts, (std::vector<std::string>{"Ready", "", ""}));
    EXPECT_TRUE(FramePeer().shown);
}

// A greyed item shows its prompt when highlighted, as an enabled one does.
TEST_F(FrameOnFakePlatform, PaneZeroShowsTheHighlightedItemsPromptEnabledOrNot) {
    CFrameEvents& events = FramePeer().events;
    ASSERT_FALSE(events.OnUpdateMenuItem(ID_GAME_DONE).enabled);
    events.OnMenuSelect(ID_GAME_DONE);
    EXPECT_EQ(FramePeer().paneTexts[0], "Finish Game");
    events.OnMenuSelect(ID_OPTIONS_BOARDSIZE);
    EXPECT_EQ(FramePeer().paneTexts[0], "Set board size");
    events.OnMenuSelect(0);
    EXPECT_EQ(FramePeer().paneTexts[0], "Ready");
}

TEST_F(FrameOnFakePlatform, MenuStatesFollowTheGameAndADisabledKeyIsDropped) {
    CFrameEvents& events = FramePeer().events;
    events.OnCommand(ID_GAME_DONE);  // disabled: no verdict
    EXPECT_TRUE(messages.Empty());
    events.OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(Doc().m_bGameOver);
    EXPECT_FALSE(events.OnUpdateMenuItem(ID_FILE_NEW).enabled);
    EXPECT_TRUE(events.OnUpdateMenuItem(ID_GAME_DONE).enabled);
    EXPECT_FALSE(events.OnUpdateMenuItem(ID_OPTIONS_MARBLES).enabled);
    EXPECT_FALSE(events.OnUpdateMenuItem(ID_OPTIONS_SHOWACTUAL).checked);
    events.OnCommand(ID_OPTIONS_SHOWACTUAL);
    EXPECT_TRUE(events.OnUpdateMenuItem(ID_OPTIONS_SHOWACTUAL).checked);
    events.OnCommand(ID_FILE_NEW);  // disabled during a game: the game goes on
    EXPECT_TRUE(Doc().m_bShowHidden);
}

TEST_F(FrameOnFakePlatform, CloseBoxAndExitEndTheLoop) {
    FramePeer().events.OnClose();
    EXPECT_TRUE(platform.quit);
    EXPECT_EQ(platform.quitStatus, 0);
}

}  // namespace
