// An independent, plainly recursive tracing of light, written straight from the rules of the
// game: the oracle for the tracer's fills (tests, fuzzer) and for the view's pixels.
#pragma once

#include <vector>

#include "framework/Types.h"
#include "model/MarbleTable.h"

struct ReferenceFill {
    CRect rect;
    int colour;
    friend bool operator==(const ReferenceFill&, const ReferenceFill&) = default;
};

// board[c][r] for 0 <= c < columns, 0 <= r < rows; `real` traces only the exits.
// (column, row) is a port as the hit test gives it; `colours` is the light fired, white unless
// said, bits above the six ignored.
template <class Board>
std::vector<ReferenceFill> ReferenceShot(const Board& board, const Board& guess, int columns, int rows,
                                         int column, int row, bool real, int colours = 63) {
    std::vector<ReferenceFill> fills;
    struct Tracer {
        const Board& board;
        const Board& guess;
        int columns;
        int rows;
        bool real;
        std::vector<ReferenceFill>& fills;

        bool Inside(int c, int r) const { return c >= 0 && c < columns && r >= 0 && r < rows; }
        bool NoMarble(int c, int r) const { return Inside(c, r) && guess[c][r] >= 8; }

        void Paint(bool horizontal, int lineIndex, int from, int to, int mask) {
            for (int bit = 0; bit < 6; ++bit) {
                if (mask & (1 << bit)) {
                    const int a = 30 * lineIndex + 45 + 4 * bit;
                    fills.push_back({horizontal ? CRect{from, a, to, a + 4} : CRect{a, from, a + 4, to}, bit});
                }
            }
        }

        // d: 0 down, 1 up, 2 right, 3 left.
        void Step(int c, int r, int d, int mask) {
            if (mask == 0) {
                return;
            }
            if (d == 2) {  // right
                if (real) {
                    if (c >= columns) Paint(true, r, 30 * c + 54, 30 * c + 81, mask);
                } else {
                    Paint(true, r, NoMarble(c - 1, r) ? 30 * c + 12 : 30 * c + 37, 30 * c + 47, mask);
                }
            } else if (d == 3) {  // left
                if (real) {
                    if (c < 0) Paint(true, r, 5, 30, mask);
                } else {
                    Paint(true, r, 30 * c + 67, NoMarble(c + 1, r) ? 30 * c + 102 : 30 * c + 77, mask);
                }
            } else if (d == 0) {  // down
                if (real) {
                    if (r >= rows) Paint(false, c, 30 * r + 54, 30 * r + 81, mask);
                } else {
                    Paint(false, c, NoMarble(c, r - 1) ? 30 * r + 12 : 30 * r + 37, 30 * r + 47, mask);
                }
            } else {  // up
                if (real) {
                    if (r < 0) Paint(false, c, 5, 30, mask);
                } else {
                    Paint(false, c, 30 * r + 67, NoMarble(c, r + 1) ? 30 * r + 102 : 30 * r + 77, mask);
                }
            }
            if (!Inside(c, r)) {
                return;
            }
            const auto& t = MarbleTable[(real ? board : guess)[c][r]];
            const int straight = mask & t[1], left = mask & t[2], right = mask & t[3], back = mask & t[4];
            switch (d) {
            case 0: Step(c, r + 1, 0, straight); Step(c + 1, r, 2, left); Step(c - 1, r, 3, right); Step(c, r - 1, 1, back); break;
            case 1: Step(c, r - 1, 1, straight); Step(c + 1, r, 2, right); Step(c - 1, r, 3, left); Step(c, r + 1, 0, back); break;
            case 2: Step(c + 1, r, 2, straight); Step(c, r - 1, 1, left); Step(c, r + 1, 0, right); Step(c - 1, r, 3, back); break;
            default: Step(c - 1, r, 3, straight); Step(c, r - 1, 1, right); Step(c, r + 1, 0, left); Step(c + 1, r, 2, back); break;
            }
        }
    } tracer{board, guess, columns, rows, real, fills};
    const int light = colours & 63;
    if (column < 0) {
        tracer.Step(0, row, 2, light);
    } else if (column >= columns) {
        tracer.Step(columns - 1, row, 3, light);
    } else if (row < 0) {
        tracer.Step(column, 0, 0, light);
    } else {
        tracer.Step(column, rows - 1, 1, light);
    }
    return fills;
}
