// Boards written as pictures, one string per row: r b g y m c w k for the marbles, '.' for an
// empty cell and 'x' for a cell marked empty.
#pragma once

#include <string_view>
#include <vector>

#include "model/PrismelDoc.h"

inline CellCode CellFromLetter(char letter) {
    constexpr std::string_view Letters = "rbgymcwkx";
    const auto at = Letters.find(letter);
    return at == std::string_view::npos ? CellCode{EmptyCell} : static_cast<CellCode>(at);
}

// Sets the document's size to the picture's and writes it into `board` (m_HiddenBoard or
// m_GuessBoard), leaving the other board empty.
inline void LoadAsciiBoard(CPrismelDoc& doc, CellCode (&board)[MaxBoardSize][MaxBoardSize],
                           const std::vector<std::string_view>& rows) {
    doc.SetBoardSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int r = 0; r < doc.m_nRows; ++r) {
        for (int c = 0; c < doc.m_nColumns; ++c) {
            board[c][r] = CellFromLetter(rows[r][c]);
        }
    }
}
