// The parts of the beam walk that run once a walk, not once a step: the board's frame and the
// first step. The walk itself is a template in the header.
#include "view/BeamWalk.h"

namespace beam_walk {

namespace {

// Every row of the light table splits light into disjoint parts, so the step being taken and the
// steps waiting hold disjoint sets of colours, none of them empty: fewer than six wait at once.
constexpr bool RowsAreDisjoint() {
    for (const auto& row : MarbleTable) {
        for (int a = 0; a < BeamOutcomeCount; ++a) {
            for (int b = a + 1; b < BeamOutcomeCount; ++b) {
                if (row[a] & row[b]) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(RowsAreDisjoint(), "the walk's stack bound needs disjoint light-table rows");

CellCode CodeAt(const BeamBoard& board, int column, int row) {
    const CellCode code = board.cells[column][row];
    return code >= 0 && code < CellCodeCount ? code : CellCode{EmptyCell};
}

bool HoldsNoMarble(const BeamBoard& board, int column, int row) {
    return Contains(board, column, row) && CodeAt(board, column, row) >= MarkedEmpty;
}

bool Leaves(const BeamBoard& board, int column, int row, Direction direction) {
    switch (direction) {
    case Down: return row >= board.rows;
    case Up: return row < 0;
    case Right: return column >= board.columns;
    default: return column < 0;
    }
}

}  // namespace

bool Contains(const BeamBoard& board, int column, int row) {
    return column >= 0 && column < board.columns && row >= 0 && row < board.rows;
}

CBeamFrame::CBeamFrame(const BeamBoard& board) {
    for (auto& frameColumn : m_cells) {
        for (CellCode& cell : frameColumn) {
            cell = OffBoard;
        }
    }
    for (int c = 0; c < board.columns; ++c) {
        for (int r = 0; r < board.rows; ++r) {
            m_cells[c + 1][r + 1] = CodeAt(board, c, r);
        }
    }
}

BeamStep FirstStep(const BeamBoard& board, int column, int row, Direction direction, ColourMask colours) {
    const bool behindHoldsNoMarble =
        HoldsNoMarble(board, column - Headings[direction].columnStep, row - Headings[direction].rowStep);
    return {column, row, direction, colours, Leaves(board, column, row, direction), behindHoldsNoMarble};
}

}  // namespace beam_walk
