// Scoring: the points available, the running score and the count of wrongly marked cells.
//   M marbles in play, B black marbles, D = 100 M / N the density bonus (N cells),
//   E empty HiddenBoard cells, U GuessBoard cells without a marble mark, F unfired ports.
//   maximum = 4M + 4B + D - E + 4(C + R);   score = 4M + 4B + D - U + 2F, or 0 once shown.
#include "model/PrismelDoc.h"

namespace {

// 4M + 4B + D: the part of both figures that depends only on the marble counts.
int MarblePoints(const CPrismelDoc& doc) {
    int points = 0;
    int marbles = 0;
    for (int k = 0; k < MarbleKindCount; ++k) {
        const int count = doc.m_nMarbleCount[k];
        marbles += count;
        points += 4 * count;
        if (IsAbsorber(k)) {
            points += 4 * count;
        }
    }
    // Integer division truncates toward zero, as the floating-point form would.
    return points + 100 * marbles / (doc.m_nColumns * doc.m_nRows);
}

}  // namespace

int CPrismelDoc::ComputeMaxPoints() const {
    int points = MarblePoints(*this);
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            if (m_HiddenBoard[c][r] == EmptyCell) {
                --points;
            }
        }
    }
    return points + 4 * (m_nColumns + m_nRows);
}

int CPrismelDoc::ComputeScore() const {
    if (m_bHiddenShown) {
        return 0;
    }
    int points = MarblePoints(*this);
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            if (m_GuessBoard[c][r] >= MarkedEmpty) {
                --points;
            }
        }
    }
    for (int c = 0; c < m_nColumns; ++c) {
        points += m_bFiredTop[c] ? 0 : 2;
        points += m_bFiredBottom[c] ? 0 : 2;
    }
    for (int r = 0; r < m_nRows; ++r) {
        points += m_bFiredLeft[r] ? 0 : 2;
        points += m_bFiredRight[r] ? 0 : 2;
    }
    return points;
}

int CPrismelDoc::CountWrongPositions() const {
    int wrong = 0;
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            const CellCode guess = m_GuessBoard[c][r];
            const CellCode hidden = m_HiddenBoard[c][r];
            const bool right = guess == hidden || (guess == MarkedEmpty && hidden == EmptyCell);
            if (!right) {
                ++wrong;
            }
        }
    }
    return wrong;
}
