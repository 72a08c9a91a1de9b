// Turns a click position in view pixels into what it falls on: a cell, a port or a corner.
//
// Terminology: positions are given in cell coordinates, where the ports around a board of C
// columns and R rows have the index -1 on the left and top and C or more (R or more) on the right
// and bottom, so that anything right of or below the last cell counts as the right or bottom port.
#pragma once

#include "framework/Types.h"
#include "model/Board.h"

enum class HitKind { Cell, Port, Corner };

struct BoardHit {
    int column;
    int row;
    HitKind kind;
    PortSide side;  // None unless kind is Port
    friend bool operator==(const BoardHit&, const BoardHit&) = default;
};

// Which cell coordinate a view pixel coordinate lies in: -1 in the margin before the board,
// else (pixel - 42) / 30, so anything past the board's far edge gives `cells` or more.
int PixelToCell(int pixel);

// What the point (in view pixels) hits on a board of `columns` x `rows` cells.
BoardHit HitTest(CPoint point, int columns, int rows);
