// Where the board lies in the view's pixels: a 42-pixel margin of port strips and corners around
// 30-pixel cells. Cell (c, r) covers x 42 + 30c .. 72 + 30c and y 42 + 30r .. 72 + 30r.
//
// Positions are in view pixels (what the window system calls logical pixels); a screen with a
// device pixel ratio above 1 multiplies them all by that whole number.
#pragma once

#include <algorithm>

#include "framework/Types.h"

inline constexpr int BOARD_MARGIN = 42;
inline constexpr int CELL_SIZE = 30;

// The drawing's size in one direction for a board of that many cells.
constexpr int BoardPixels(int cells) { return CELL_SIZE * cells + 2 * BOARD_MARGIN; }

// The left edge of a column of a board of `columns` columns: any negative index gives the left
// strip, 0..columns-1 the cells, and columns or more the right strip.
constexpr int ColumnToX(int column, int columns) {
    return column < 0 ? 0 : BOARD_MARGIN + CELL_SIZE * std::min(column, columns);
}

// The top edge of a row, in the same way as ColumnToX.
constexpr int RowToY(int row, int rows) { return ColumnToX(row, rows); }

// Where the 28 x 28 fired mark sits on the port (column, row), in cell coordinates: one pixel in
// from the strip's outer corner, so it lies on the strip's outer part and leaves the chevron band
// free; the chevron band of a right or bottom strip lies first, so the mark sits 12 pixels in.
constexpr CPoint PortMarkAt(int column, int row, int columns, int rows) {
    return {ColumnToX(column, columns) + (column >= columns ? 12 : 1), RowToY(row, rows) + (row >= rows ? 12 : 1)};
}
