// The 19 pictures of the board: cell tiles, marbles, the fired mark, port strips and corner pieces.
#pragma once

#include <vector>

#include "Picture.h"
#include "framework/Types.h"

struct BoardBitmap {
    UINT id;           // the bitmap's resource id
    const char* name;  // its file name under res/bitmaps/, without scale suffix or extension
    Picture picture;
};

// In the order of the view's bitmap table, so entry i is the picture the view keeps at index i.
std::vector<BoardBitmap> BoardBitmaps();
