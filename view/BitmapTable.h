// The board's 19 pictures: which bitmap resource each slot of the view's picture list holds, its
// size in view pixels, and which slot draws each cell code and each piece of the frame.
#pragma once

#include <array>

#include "framework/Types.h"

struct BitmapEntry {
    UINT id;  // bitmap resource id
    int width;
    int height;
};

inline constexpr int BitmapCount = 19;

// Slot i of the view's picture list holds the bitmap BitmapIds[i].
extern const std::array<BitmapEntry, BitmapCount> BitmapIds;

// Slots of the pieces that are not cells.
enum BitmapSlot : int {
    FiredMarkBitmap = 2,
    RightPortBitmap = 4,    // chevron pointing left, at the board
    TopPortBitmap = 9,      // chevron pointing down
    TopRightCornerBitmap = 10,
    TopLeftCornerBitmap = 11,
    BottomPortBitmap = 13,  // chevron pointing up
    BottomRightCornerBitmap = 14,
    BottomLeftCornerBitmap = 15,
    LeftPortBitmap = 16,    // chevron pointing right
};

// The slot of the picture of a cell code; any code outside 0..8 shows the ring tile of an
// unmarked cell.
int CellBitmapIndex(int code);
