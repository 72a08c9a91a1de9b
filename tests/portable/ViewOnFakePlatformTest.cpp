// The board view's drawing as its window receives it: what is presented, when, and the score.
#include "tests/portable/FakeProgram.h"

#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "res/resource.h"
#include "tests/support/RecordingDC.h"
#include "view/BoardGeometry.h"

namespace {

using ViewOnFakePlatform = FakeProgramTest;

void StartGame(CPrismelDoc& doc) { doc.OnCmdMsg(ID_FILE_NEW, CommandPhase::Execute, nullptr); }

TEST_F(ViewOnFakePlatform, TheClientAreaFitsTheBoardAndAFullRepaintIsPresentedOnceWhole) {
    EXPECT_EQ(ViewPeer().clientSize, (CSize{324, 324}));
    ViewPeer().presented.clear();
    View().InvalidateView();
    // The marks and the frame are drawn through nested drawing surfaces: one present for all.
    EXPECT_EQ(ViewPeer().presented, (std::vector<CRect>{{0, 0, 324, 324}}));
}

TEST_F(ViewOnFakePlatform, AClickOnACellPresentsThatCellAloneAndTheReleaseTheWhole) {
    StartGame(Doc());
    ViewPeer().presented.clear();
    ViewPeer().events.OnMouseDown(MouseButton::Left, {100, 100});  // cell (1, 1)
    EXPECT_EQ(ViewPeer().presented, (std::vector<CRect>{{72, 72, 102, 102}}));
    ViewPeer().events.OnMouseUp(MouseButton::Left, {100, 100});
    ASSERT_EQ(ViewPeer().presented.size(), 2u);
    EXPECT_EQ(ViewPeer().presented[1], (CRect{0, 0, 324, 324}));
}

// The panes follow each full repaint of a game, and keep the finished game's numbers after Done.
TEST_F(ViewOnFakePlatform, ScorePanesFollowTheRepaintsOfAGameOnly) {
    EXPECT_EQ(FramePeer().paneTexts[1], "");
    StartGame(Doc());
    EXPECT_EQ(FramePeer().paneTexts[1], "48");
    EXPECT_EQ(FramePeer().paneTexts[2], "56");
    ViewPeer().events.OnMouseDown(MouseButton::Left, {20, 57});  // the left port of row 0
    EXPECT_EQ(FramePeer().paneTexts[1], "48");  // the mark and the light show; the score waits
    ViewPeer().events.OnMouseUp(MouseButton::Left, {20, 57});
    EXPECT_EQ(FramePeer().paneTexts[1], "46");
    Doc().OnCmdMsg(ID_GAME_DONE, CommandPhase::Execute, nullptr);
    Doc().SetBoardSize(4, 4);
    EXPECT_EQ(FramePeer().paneTexts[1], "46");
    EXPECT_EQ(FramePeer().paneTexts[2], "56");
}

// What a repaint draws: the cells, in order, onto the surface it is handed (here one that
// records); the frame onto the view's own surface through a drawing surface of its own, every
// fired mark over its strip. The fake platform's pictures are each one colour, from their id.
TEST_F(ViewOnFakePlatform, ARepaintDrawsTheCellsInOrderAndTheFrameWithItsMarksOnTheView) {
    Doc().SetBoardSize(4, 5);
    Doc().m_GuessBoard[1][2] = RedMarble;
    Doc().m_GuessBoard[3][0] = MarkedEmpty;
    Doc().m_bFiredTop[2] = Doc().m_bFiredRight[4] = true;
    CRecordingDC dc;
    View().OnDraw(&dc);

    std::vector<Picture> cells;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 5; ++r) {
            const int slot = c == 1 && r == 2 ? 12 : c == 3 && r == 0 ? 6 : 5;  // red, plain, ring
            cells.push_back({slot, {42 + 30 * c, 42 + 30 * r}});
        }
    }
    EXPECT_EQ(dc.Pictures(), cells);
    EXPECT_TRUE(dc.Fills().empty());

    const CPixelSurface& surface = View().GetSurface();
    const auto shows = [&](CPoint at, UINT id) {
        return surface.PixelAt(at.x, at.y) == MakePixel(static_cast<int>(id & 0xff), 1, 0);
    };
    const int right = 42 + 30 * 4;
    const int bottom = 42 + 30 * 5;
    EXPECT_TRUE(shows({0, 0}, IDB_CORNER_TOP_LEFT));
    EXPECT_TRUE(shows({right + 41, 0}, IDB_CORNER_TOP_RIGHT));
    EXPECT_TRUE(shows({0, bottom + 41}, IDB_CORNER_BOTTOM_LEFT));
    EXPECT_TRUE(shows({right + 41, bottom + 41}, IDB_CORNER_BOTTOM_RIGHT));
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(shows({42 + 30 * c + 10, 10}, c == 2 ? IDB_FIRED_MARK : IDB_PORT_TOP)) << c;
        EXPECT_TRUE(shows({42 + 30 * c, 0}, IDB_PORT_TOP)) << "the mark leaves the strip's edge " << c;
        EXPECT_TRUE(shows({42 + 30 * c + 10, bottom + 20}, IDB_PORT_BOTTOM)) << c;
    }
    for (int r = 0; r < 5; ++r) {
        EXPECT_TRUE(shows({10, 42 + 30 * r + 10}, IDB_PORT_LEFT)) << r;
        EXPECT_TRUE(shows({right + 20, 42 + 30 * r + 10}, r == 4 ? IDB_FIRED_MARK : IDB_PORT_RIGHT)) << r;
    }
}

// A board too large for the screen: the view gets what the screen leaves, and the surface still
// holds the whole drawing.
TEST_F(ViewOnFakePlatform, ABoardLargerThanTheScreenIsDrawnWholeButShownInPart) {
    FramePeer().screen = {800, 600};
    Doc().SetBoardSize(32, 32);
    View().FitWindowToBoard();
    EXPECT_EQ(ViewPeer().clientSize, (CSize{800, 600}));
    EXPECT_EQ(View().GetSurface().Width(), BoardPixels(32));
    EXPECT_EQ(View().GetSurface().Height(), BoardPixels(32));
}

// A surface whose memory cannot be had: the player is told, and nothing is drawn through it.
TEST_F(ViewOnFakePlatform, ASurfaceThatCannotBeAllocatedIsReportedAndDrawsNothing) {
    StartGame(Doc());
    ViewPeer().ratio = 1 << 20;
    ViewPeer().events.OnSize();
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{AfxLoadString(AFX_IDP_OUT_OF_MEMORY)}));
    EXPECT_EQ(View().GetSurface().Width(), 0);
    ViewPeer().presented.clear();
    ViewPeer().events.OnMouseDown(MouseButton::Left, {20, 57});
    ViewPeer().events.OnMouseDown(MouseButton::Right, {100, 100});
    ViewPeer().events.OnMouseUp(MouseButton::Right, {100, 100});
    EXPECT_TRUE(ViewPeer().presented.empty());
    EXPECT_EQ(messages.Texts().size(), 1u);  // said once, not at every repaint
    EXPECT_TRUE(Doc().m_bFiredLeft[0]);      // the game itself goes on
}

}  // namespace
