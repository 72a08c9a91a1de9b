// Boards written as pictures, one string per row, in the letters of tests/support/BoardAlphabet.h.
#pragma once

#include <string_view>
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/support/BoardAlphabet.h"

// A character outside the alphabet reads as an empty cell.
inline CellCode CellFromLetter(char letter) {
    return CellOfLetter(letter).value_or(CellCode{EmptyCell});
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
