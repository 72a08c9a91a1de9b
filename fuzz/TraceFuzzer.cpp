// libFuzzer target for the beam tracer: any board, any cell codes, any port, either mode. It checks
// that a trace ends within its step bound, paints only inside the view's drawing, draws no
// picture, in Real mode lets each colour out through at most one port and paints nothing over the
// cells, and paints fill for fill, in order, what the recursive reference tracing paints.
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
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/ReferenceTrace.h"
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

[[noreturn]] void Fault(const char* what, const CRect& rect, int colour) {
    std::fprintf(stderr, "trace fault: %s (fill %d,%d,%d,%d with colour %d)\n", what, rect.left, rect.top,
                 rect.right, rect.bottom, colour);
    std::abort();
}

// Checks every fill as it comes, so a runaway trace is stopped at its first fill past the bound,
// and records it for the comparison with the reference.
class CCheckingDC : public CRecordingDC {
public:
    CCheckingDC(const CPrismelDoc& doc, BeamMode mode)
        : m_width(BoardPixels(doc.m_nColumns)),
          m_height(BoardPixels(doc.m_nRows)),
          m_boardRight(BOARD_MARGIN + CELL_SIZE * doc.m_nColumns),
          m_boardBottom(BOARD_MARGIN + CELL_SIZE * doc.m_nRows),
          // A Preview step paints one fill per colour it carries; a colour makes at most 4CR + 1
          // steps. In Real only the step that leaves the board paints.
          m_fillsPerColour(mode == Preview ? 4 * doc.m_nColumns * doc.m_nRows + 1 : 1),
          m_real(mode != Preview) {}

    void FillSolidRect(const CRect& rect, int colour) override {
        CRecordingDC::FillSolidRect(rect, colour);
        if (colour < 0 || colour >= ColourCount) {
            Fault("a colour outside the six", rect, colour);
        }
        if (++m_fillsOfColour[static_cast<std::size_t>(colour)] > m_fillsPerColour) {
            Fault(m_real ? "a colour left through more than one port" : "a colour made more steps than 4CR + 1",
                  rect, colour);
        }
        if (rect.IsEmpty() || rect.left < 0 || rect.top < 0 || rect.right > m_width || rect.bottom > m_height) {
            Fault("fill outside the view's drawing", rect, colour);
        }
        const bool overCells = rect.left < m_boardRight && rect.right > BOARD_MARGIN &&
                               rect.top < m_boardBottom && rect.bottom > BOARD_MARGIN;
        if (m_real && overCells) {
            Fault("Real light painted over the board", rect, colour);
        }
    }

    void DrawPicture(int picture, CPoint at) override {
        std::fprintf(stderr, "trace fault: the trace drew picture %d at %d,%d\n", picture, at.x, at.y);
        std::abort();
    }

private:
    int m_width;
    int m_height;
    int m_boardRight;
    int m_boardBottom;
    int m_fillsPerColour;
    bool m_real;
    std::array<int, ColourCount> m_fillsOfColour{};
};

CellCode ToCode(std::uint8_t byte) {
    return byte == 0 ? EmptyCell : static_cast<CellCode>(byte % CellCodeCount);
}

// Fires the light through dc and holds its fills against the reference tracing's, one by one.
void FireAndCompare(const CPrismelDoc& doc, int column, int row, ColourMask colours, BeamMode mode) {
    CCheckingDC dc(doc, mode);
    TraceFromPort(doc, dc, column, row, colours, mode);
    const std::vector<Fill> fills = dc.Fills();
    const std::vector<ReferenceFill> expected = ReferenceShot(doc.m_HiddenBoard, doc.m_GuessBoard, doc.m_nColumns,
                                                              doc.m_nRows, column, row, mode != Preview, colours);
    for (std::size_t i = 0; i < fills.size() || i < expected.size(); ++i) {
        if (i >= expected.size()) {
            Fault("a fill the reference does not make", fills[i].rect, fills[i].colour);
        }
        if (i >= fills.size()) {
            Fault("a fill the reference makes is missing", expected[i].rect, expected[i].colour);
        }
        if (fills[i].rect != expected[i].rect || fills[i].colour != expected[i].colour) {
            std::fprintf(stderr, "fill %zu: the reference makes %d,%d,%d,%d with colour %d\n", i, expected[i].rect.left,
                         expected[i].rect.top, expected[i].rect.right, expected[i].rect.bottom, expected[i].colour);
            Fault("a fill unlike the reference's", fills[i].rect, fills[i].colour);
        }
    }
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
        FireAndCompare(doc, column, row, colours, Preview);
    }
    FireAndCompare(doc, column, row, colours, mode);
    return 0;
}
