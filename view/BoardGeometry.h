// Where the board lies in the view's pixels: a 42-pixel margin of port strips and corners around
// 30-pixel cells. Cell (c, r) covers x 42 + 30c .. 72 + 30c and y 42 + 30r .. 72 + 30r.
#pragma once

inline constexpr int BOARD_MARGIN = 42;
inline constexpr int CELL_SIZE = 30;

// The drawing's size in one direction for a board of that many cells.
constexpr int BoardPixels(int cells) { return CELL_SIZE * cells + 2 * BOARD_MARGIN; }
