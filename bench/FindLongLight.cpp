// Searches for a board on which light runs long, for the press benchmark: a hill climb that
// changes one cell at a time and keeps the change unless the preview from the left port of row 0
// makes fewer fills. Prints the board as a picture. Usage: find_long_light [seed] [steps]
#include <cstdio>
#include <cstdlib>
#include <random>

#include "framework/Dc.h"
#include "model/PrismelDoc.h"
#include "view/BeamTracer.h"

namespace {

struct FillCounter : CDC {
    long fills = 0;
    void FillSolidRect(const CRect&, int) override { ++fills; }
    void DrawPicture(int, CPoint) override {}
    CRect TakeChangedRect() override { return {}; }
};

long PreviewFills(const CPrismelDoc& doc) {
    FillCounter counter;
    TraceFromPort(doc, counter, -1, 0, WhiteLight, Preview);
    return counter.fills;
}

// Only the six coloured marbles: white and black ones cut light short.
CellCode RandomCell(std::mt19937& random) {
    return random() % 3 == 0 ? CellCode{EmptyCell} : static_cast<CellCode>(random() % 6);
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 1;
    const long steps = argc > 2 ? std::atol(argv[2]) : 1200000;
    std::mt19937 random(seed);
    CPrismelDoc doc;
    doc.SetBoardSize(MaxBoardSize, MaxBoardSize);
    for (int c = 0; c < MaxBoardSize; ++c) {
        for (int r = 0; r < MaxBoardSize; ++r) {
            doc.m_GuessBoard[c][r] = random() % 4 == 0 ? static_cast<CellCode>(random() % 6) : CellCode{EmptyCell};
        }
    }
    long best = PreviewFills(doc);
    for (long step = 0; step < steps; ++step) {
        CellCode& cell = doc.m_GuessBoard[random() % MaxBoardSize][random() % MaxBoardSize];
        const CellCode before = cell;
        cell = RandomCell(random);
        const long fills = PreviewFills(doc);
        if (fills >= best) {
            best = fills;  // equal changes are kept too: they let the climb drift off a plateau
        } else {
            cell = before;
        }
    }
    std::fprintf(stderr, "%ld fills\n", best);
    for (int r = 0; r < MaxBoardSize; ++r) {
        for (int c = 0; c < MaxBoardSize; ++c) {
            std::putchar("rbgymcwkx."[doc.m_GuessBoard[c][r]]);
        }
        std::putchar('\n');
    }
}
