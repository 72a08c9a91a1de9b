// The soak test's own reckoning of a game, from the boards and the flags alone: what the running
// score, the points available and the verdict must be, worked out apart from the program's code.
//   M marbles and B black marbles on the HiddenBoard, N = C x R cells, D = 100 M / N,
//   E empty HiddenBoard cells, U GuessBoard cells without a marble mark, F ports never fired.
#pragma once

#include <array>
#include <string>

#include "model/PrismelDoc.h"

struct Reckoning {
    int marbles = 0;     // M
    int black = 0;       // B
    int empty = 0;       // E
    int unmarked = 0;    // U
    int unfired = 0;     // F
    int wrong = 0;       // cells whose mark does not match the HiddenBoard
    std::array<int, MarbleKindCount> onBoard{};  // marbles of each kind on the HiddenBoard

    int Density(const CPrismelDoc& doc) const { return 100 * marbles / (doc.m_nColumns * doc.m_nRows); }
    int Score(const CPrismelDoc& doc) const {
        return doc.m_bHiddenShown ? 0 : 4 * marbles + 4 * black + Density(doc) - unmarked + 2 * unfired;
    }
    int MaxPoints(const CPrismelDoc& doc) const {
        return 4 * marbles + 4 * black + Density(doc) - empty + 4 * (doc.m_nColumns + doc.m_nRows);
    }
};

inline Reckoning Reckon(const CPrismelDoc& doc) {
    Reckoning r;
    for (int column = 0; column < doc.m_nColumns; ++column) {
        for (int row = 0; row < doc.m_nRows; ++row) {
            const int hidden = doc.m_HiddenBoard[column][row];
            const int guess = doc.m_GuessBoard[column][row];
            if (hidden >= 0 && hidden < MarbleKindCount) {
                ++r.onBoard[hidden];
                ++r.marbles;
                r.black += hidden == BlackMarble;
            } else {
                ++r.empty;
            }
            r.unmarked += guess == MarkedEmpty || guess == EmptyCell;
            r.wrong += !(guess == hidden || (guess == MarkedEmpty && hidden == EmptyCell));
        }
    }
    for (int column = 0; column < doc.m_nColumns; ++column) {
        r.unfired += !doc.m_bFiredTop[column] + !doc.m_bFiredBottom[column];
    }
    for (int row = 0; row < doc.m_nRows; ++row) {
        r.unfired += !doc.m_bFiredLeft[row] + !doc.m_bFiredRight[row];
    }
    return r;
}

// The verdict's text up to the percentage, which its own tests pin (and which a maximum of 0
// leaves out).
inline std::string VerdictStart(const CPrismelDoc& doc) {
    const Reckoning r = Reckon(doc);
    if (r.wrong != 0) {
        return "You failed to solve the puzzle with " + std::to_string(r.wrong) + " wrong positions.";
    }
    return "You solved the puzzle with final score of " + std::to_string(r.Score(doc)) + " out of " +
           std::to_string(doc.m_nMaxPoints) + " points";
}
