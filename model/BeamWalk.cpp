// The parts of the beam walk that run once a walk, not once a step: the entry at a port, the
// board's frame and the first step. The walk itself is a template in the header.
#include "model/BeamWalk.h"

std::optional<BeamEntry> EntryAtPort(int column, int row, int columns, int rows) {
    switch (PortSideOf(column, row, columns, rows)) {
    case PortSide::Left: return BeamEntry{0, row, Right};
    case PortSide::Right: return BeamEntry{columns - 1, row, Left};
    case PortSide::Top: return BeamEntry{column, 0, Down};
    case PortSide::Bottom: return BeamEntry{column, rows - 1, Up};
    default: return std::nullopt;
    }
}

namespace beam_walk {

namespace {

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
