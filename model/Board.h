// A board's cells and the ports around it, in cell coordinates: a board has C columns and R rows
// (4..32 each); cell (c, r) is column c from the left and row r from the top, and cells are held
// [column][row]. A port is one end of a row or column: column -1 (left) or C (right) of a row,
// row -1 (top) or R (bottom) of a column.
#pragma once

#include "model/MarbleTable.h"

inline constexpr int MinBoardSize = 4;
inline constexpr int MaxBoardSize = 32;

// Cells for the largest board; a smaller board uses the first C columns and R rows.
using BoardCells = CellCode[MaxBoardSize][MaxBoardSize];

// The four rows of ports.
enum class PortSide { None, Left, Right, Top, Bottom };

// Whether (column, row) is a cell of a board of `columns` x `rows`.
constexpr bool IsCell(int column, int row, int columns, int rows) {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

// The side of the port at (column, row) on a board of `columns` x `rows`, where a position left
// of or above the board is -1 and one right of or below it is C (R) or more. A cell, or a corner
// (outside the board both ways), is no port.
constexpr PortSide PortSideOf(int column, int row, int columns, int rows) {
    const bool columnInside = column >= 0 && column < columns;
    const bool rowInside = row >= 0 && row < rows;
    if (columnInside == rowInside) {
        return PortSide::None;
    }
    if (column < 0) {
        return PortSide::Left;
    }
    if (column >= columns) {
        return PortSide::Right;
    }
    return row < 0 ? PortSide::Top : PortSide::Bottom;
}
