// The picture table against the resource numbers and the board geometry it must fit.
#include <gtest/gtest.h>

#include <set>

#include "res/resource.h"
#include "view/BitmapTable.h"
#include "view/BoardGeometry.h"

TEST(BitmapTable, EveryCellCodeShowsItsOwnPicture) {
    // The marble bitmaps as the Marble setup dialog shows them above each kind's column.
    struct Case {
        int code;
        UINT id;
    };
    const Case cases[] = {{0, 143}, {1, 148}, {2, 138}, {3, 132}, {4, 139}, {5, 134}, {6, 152},
                          {7, 131}, {8, IDB_PLAIN_TILE}, {9, IDB_RING_TILE},
                          // Codes that never occur on a board still get the unmarked picture.
                          {10, IDB_RING_TILE}, {-1, IDB_RING_TILE}, {127, IDB_RING_TILE}, {-128, IDB_RING_TILE}};
    for (const Case& c : cases) {
        const int slot = CellBitmapIndex(c.code);
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, BitmapCount);
        EXPECT_EQ(BitmapIds[slot].id, c.id) << "code " << c.code;
        EXPECT_EQ(BitmapIds[slot].width, CELL_SIZE) << "code " << c.code;
        EXPECT_EQ(BitmapIds[slot].height, CELL_SIZE) << "code " << c.code;
    }
}

TEST(BitmapTable, FramePiecesFitTheMargin) {
    struct Case {
        int slot;
        UINT id;
        int width;
        int height;
    };
    const Case cases[] = {
        {FiredMarkBitmap, IDB_FIRED_MARK, 28, 28},
        {LeftPortBitmap, IDB_PORT_LEFT, BOARD_MARGIN, CELL_SIZE},
        {RightPortBitmap, IDB_PORT_RIGHT, BOARD_MARGIN, CELL_SIZE},
        {TopPortBitmap, IDB_PORT_TOP, CELL_SIZE, BOARD_MARGIN},
        {BottomPortBitmap, IDB_PORT_BOTTOM, CELL_SIZE, BOARD_MARGIN},
        {TopLeftCornerBitmap, IDB_CORNER_TOP_LEFT, BOARD_MARGIN, BOARD_MARGIN},
        {TopRightCornerBitmap, IDB_CORNER_TOP_RIGHT, BOARD_MARGIN, BOARD_MARGIN},
        {BottomLeftCornerBitmap, IDB_CORNER_BOTTOM_LEFT, BOARD_MARGIN, BOARD_MARGIN},
        {BottomRightCornerBitmap, IDB_CORNER_BOTTOM_RIGHT, BOARD_MARGIN, BOARD_MARGIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitmapIds[c.slot].id, c.id) << "slot " << c.slot;
        EXPECT_EQ(BitmapIds[c.slot].width, c.width) << "slot " << c.slot;
        EXPECT_EQ(BitmapIds[c.slot].height, c.height) << "slot " << c.slot;
    }
}

TEST(BitmapTable, HoldsEachBoardBitmapOnce) {
    std::set<UINT> ids;
    for (const BitmapEntry& entry : BitmapIds) {
        ids.insert(entry.id);
    }
    EXPECT_EQ(ids.size(), BitmapIds.size());
    const std::set<UINT> expected{131, 132, 133, 134, 135, 136, 137, 138, 139, 140,
                                  141, 142, 143, 144, 145, 146, 147, 148, 152};
    EXPECT_EQ(ids, expected);
}
