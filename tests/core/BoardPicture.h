// Boards for tests, drawn as pictures: one string per row, top row first, one character per cell,
// in the letters of tests/support/BoardAlphabet.h.
// A picture may be smaller than the board; the cells it does not cover are empty.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/support/BoardAlphabet.h"

using BoardPicture = std::vector<std::string_view>;

inline CellCode CellFromPicture(char cell) {
    const auto code = CellOfLetter(cell);
    if (!code) {
        ADD_FAILURE() << "no cell is drawn as '" << cell << "'";
        return EmptyCell;
    }
    return *code;
}

inline void DrawBoard(CellCode (&board)[MaxBoardSize][MaxBoardSize], int columns, int rows,
                      const BoardPicture& picture) {
    EXPECT_LE(static_cast<int>(picture.size()), rows) << "picture taller than the board";
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const bool drawn = r < static_cast<int>(picture.size()) &&
                               c < static_cast<int>(picture[r].size());
            board[c][r] = drawn ? CellFromPicture(picture[r][c]) : CellCode{EmptyCell};
        }
    }
    for (std::string_view line : picture) {
        EXPECT_LE(static_cast<int>(line.size()), columns) << "picture wider than the board: " << line;
    }
}

// The picture of the first columns x rows cells of a board, in the same alphabet.
inline std::vector<std::string> PictureOf(const CellCode (&board)[MaxBoardSize][MaxBoardSize],
                                          int columns, int rows) {
    std::vector<std::string> picture(rows, std::string(columns, '?'));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            picture[r][c] = LetterOfCell(board[c][r]);
        }
    }
    return picture;
}
