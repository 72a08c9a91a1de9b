// libFuzzer target for the beam tracer: any board, any cell codes, any port, either mode. It checks
// that a trace ends within its step bound, paints only inside the view's drawing, and in Real mode
// lets each colour out through at most one port and paints nothing over the cells.
//
// Input layout, one byte each, missing bytes read as 0 (a code byte of 0 reads as EmptyCell):
//   0 columns (4 + b % 29)   1 rows (4 + b % 29)   2 side of the port: b % 4 is left, right, top, bottom
//   3 row or column of the port (b % its count)   4 mode (0 Preview, else Real)   5 colours (whole byte)
//   then C * R GuessBoard codes and C * R HiddenBoard codes, column by column, each b % 10.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/FillSurface.h"
#include "model/PrismelDoc.h"
#include "view/BeamTracer.h"
#include "view/BoardGeometry.h"

namespace {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

[[noreturn]] void Fault(const char* what, const CRect& rect, int brush) {
    std::fprintf(stderr, "trace fault: %s (fill %d,%d,%d,%d with brush %d)\n", what, rect.left, rect.top,
                 rect.right, rect.bottom, brush);
    std::abort();
}

// Checks every fill as it comes, so a runaway trace is stopped at its first fill past the bound.
class CheckingSurface : public CFillSurface {
public:
    CheckingSurface(const CPrismelDoc& doc, BeamMode mode)
        : m_width(BoardPixels(doc.m_nColumns)),
          m_height(BoardPixels(doc.m_nRows)),
          m_boardRight(BOARD_MARGIN + CELL_SIZE * doc.m_nColumns),
          m_boardBottom(BOARD_MARGIN + CELL_SIZE * doc.m_nRows),
          // A Preview step paints one fill per colour it carries; a colour makes at most 4CR + 1
          // steps. In Real only the step that leaves the board paints.
          m_fillsPerColour(mode == Preview ? 4 * doc.m_nColumns * doc.m_nRows + 1 : 1),
          m_real(mode != Preview) {}

    void FillSolidRect(const CRect& rect, int brush) override {
        if (brush < 0 || brush >= ColourCount) {
            Fault("brush outside the six colours", rect, brush);
        }
        if (++m_fills[static_cast<std::size_t>(brush)] > m_fillsPerColour) {
            Fault(m_real ? "a colour left through more than one port" : "a colour made more steps than 4CR + 1",
                  rect, brush);
        }
        if (rect.IsEmpty() || rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > m_height) {
            Fault("fill outside the view's drawing", rect, brush);
        }
        const bool overCells = rect.left < m_boardRight && rect.right > BOARD_MARGIN &&
                               rect.top < m_boardBottom && rect.bottom > BOARD_MARGIN;
        if (m_real && overCells) {
            Fault("Real light painted over the board", rect, brush);
        }
    }

private:
    int m_width;
    int m_height;
    int m_boardRight;
    int m_boardBottom;
    int m_fillsPerColour;
    bool m_real;
    std::array<int, ColourCount> m_fills{};
};

CellCode ToCode(std::uint8_t byte) {
    return byte == 0 ? EmptyCell : static_cast<CellCode>(byte % CellCodeCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One document for the whole run: making one seeds a generator from the system each time.
    static CPrismelDoc doc;
    Input in(data, size);

    doc.m_nColumns = MinBoardSize + in.Next() % (MaxBoardSize - MinBoardSize + 1);
    doc.m_nRows = MinBoardSize + in.Next() % (MaxBoardSize - MinBoardSize + 1);
    const int side = in.Next() % 4;
    const int index = in.Next();
    const BeamMode mode = in.Next();  // any value but 0 is Real, as callers may rely on
    const auto colours = static_cast<ColourMask>(in.Next());

    for (auto* board : {&doc.m_GuessBoard, &doc.m_HiddenBoard}) {
        for (int c = 0; c < MaxBoardSize; ++c) {
            for (int r = 0; r < MaxBoardSize; ++r) {
                (*board)[c][r] = c < doc.m_nColumns && r < doc.m_nRows ? ToCode(in.Next()) : EmptyCell;
            }
        }
    }

    int column = 0;
    int row = 0;
    if (side < 2) {  // the left or right port of a row
        column = side == 0 ? -1 : doc.m_nColumns;
        row = index % doc.m_nRows;
    } else {  // the top or bottom port of a column
        column = index % doc.m_nColumns;
        row = side == 2 ? -1 : doc.m_nRows;
    }

    // The Real path through the HiddenBoard paints only where it leaves; traced first as a Preview
    // of the same marbles it paints once per step, which puts its steps under the bound and stops
    // a runaway path at its first step too many rather than at the time-out.
    if (mode != Preview) {
        for (int c = 0; c < doc.m_nColumns; ++c) {
            for (int r = 0; r < doc.m_nRows; ++r) {
                doc.m_GuessBoard[c][r] = doc.m_HiddenBoard[c][r];
            }
        }
        CheckingSurface counting(doc, Preview);
        FireBeam(&doc, &counting, column, row, colours, Preview);
    }

    CheckingSurface surface(doc, mode);
    FireBeam(&doc, &surface, column, row, colours, mode);
    return 0;
}
