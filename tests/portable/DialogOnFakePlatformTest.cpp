// Dialogs as the layer runs them: their owner, the first tab stop, and scroll notifications
// reflected to the spinner attached to the control that sent them.
#include "tests/portable/FakeProgram.h"

#include "res/resource.h"

namespace {

using DialogOnFakePlatform = FakeProgramTest;

TEST_F(DialogOnFakePlatform, BoardSizeArrowsStepTheirOwnNumberAndOkTakesThem) {
    platform.whileDialogOpen = [](FakeDialogPeer& dialog) {
        EXPECT_EQ(dialog.focus, IDOK);
        EXPECT_EQ(dialog.texts[IDC_COLUMNS_TEXT], "8");
        EXPECT_EQ(dialog.texts[IDC_ROWS_TEXT], "8");
        dialog.events.OnScroll(IDC_COLUMNS_SPIN, SB_LINEUP, 1);
        dialog.events.OnScroll(IDC_ROWS_SPIN, SB_LINEDOWN, 1);
        dialog.events.OnScroll(IDC_ROWS_SPIN, SB_PAGEDOWN, 1);  // not a step
        EXPECT_EQ(dialog.texts[IDC_COLUMNS_TEXT], "9");
        EXPECT_EQ(dialog.texts[IDC_ROWS_TEXT], "7");
        dialog.events.OnCommand(IDOK);
    };
    FramePeer().events.OnCommand(ID_OPTIONS_BOARDSIZE);
    EXPECT_EQ(platform.dialogOwner, &FramePeer());
    EXPECT_EQ(Doc().m_nColumns, 9);
    EXPECT_EQ(Doc().m_nRows, 7);
    EXPECT_EQ(ViewPeer().clientSize, (CSize{30 * 9 + 84, 30 * 7 + 84}));
}

TEST_F(DialogOnFakePlatform, CancelAfterStepsChangesNothing) {
    platform.whileDialogOpen = [](FakeDialogPeer& dialog) {
        for (int i = 0; i < 3; ++i) {
            dialog.events.OnScroll(IDC_RED_SPIN, SB_LINEUP, 1);
        }
        EXPECT_EQ(dialog.texts[IDC_RED_COUNT], "4");
        dialog.events.OnCommand(IDCANCEL);
    };
    FramePeer().events.OnCommand(ID_OPTIONS_MARBLES);
    EXPECT_EQ(Doc().m_nMarbleCount[RedMarble], 1);
}

}  // namespace
