// The beam tracer, case by case: a board, a port, light and a mode, and every fill it must paint,
// exact to the pixel and in order. Lanes: colour bit i lies 4i pixels into a stripe, red at the
// top (or left), cyan at the bottom (or right).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "tests/core/BoardPicture.h"
#include "tests/core/CaseName.h"
#include "tests/support/RecordingDC.h"
#include "view/BeamTracer.h"

namespace {

using Fills = std::vector<Fill>;

// A stripe along a horizontal beam: x from x0 to x1, lane i from y0 + 4i to y0 + 4i + 4.
Fills Horizontal(int x0, int x1, int y0, ColourMask colours) {
    Fills fills;
    for (int bit = 0; bit < ColourCount; ++bit) {
        if (colours & (1 << bit)) {
            fills.push_back({{x0, y0 + 4 * bit, x1, y0 + 4 * bit + 4}, bit});
        }
    }
    return fills;
}

// A stripe along a vertical beam: y from y0 to y1, lane i from x0 + 4i to x0 + 4i + 4.
Fills Vertical(int x0, int y0, int y1, ColourMask colours) {
    Fills fills;
    for (int bit = 0; bit < ColourCount; ++bit) {
        if (colours & (1 << bit)) {
            fills.push_back({{x0 + 4 * bit, y0, x0 + 4 * bit + 4, y1}, bit});
        }
    }
    return fills;
}

Fills Then(std::initializer_list<Fills> parts) {
    Fills all;
    for (const Fills& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

constexpr ColourMask White = 63;
constexpr ColourMask Red = 1, Blue = 2, Green = 4, Yellow = 8, Magenta = 16, Cyan = 32;

struct TraceCase {
    const char* what;
    int columns, rows;
    BoardPicture board;  // the board the mode reads; the other one is all black marbles
    int column, row;     // the port fired
    ColourMask colours;
    BeamMode mode;
    Fills fills;
};

void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.what; }

// Preview along row 0 of an empty 8 x 8 board, fired from the left: one band from 37 to 287.
const Fills EmptyRowPreview = Then({
    Horizontal(37, 47, 45, White), Horizontal(42, 77, 45, White), Horizontal(72, 107, 45, White),
    Horizontal(102, 137, 45, White), Horizontal(132, 167, 45, White), Horizontal(162, 197, 45, White),
    Horizontal(192, 227, 45, White), Horizontal(222, 257, 45, White), Horizontal(252, 287, 45, White),
});

const TraceCase TraceCases[] = {
    {"real, no marbles: one six-lane exit stripe at the opposite port", 8, 8, {}, -1, 0, White, Real,
     {{{294, 45, 321, 49}, 0}, {{294, 49, 321, 53}, 1}, {{294, 53, 321, 57}, 2},
      {{294, 57, 321, 61}, 3}, {{294, 61, 321, 65}, 4}, {{294, 65, 321, 69}, 5}}},
    {"preview, no marbles: one band across the row", 8, 8, {}, -1, 0, White, Preview, EmptyRowPreview},
    {"preview, marked-empty cells pass light like empty ones", 8, 8, {"x.x.x.xx"}, -1, 0, White, Preview,
     EmptyRowPreview},
    {"real, a red marble splits the light, straight on first", 8, 8, {"...r"}, -1, 0, White, Real,
     Then({Horizontal(294, 321, 45, Blue | Green | Cyan), Vertical(135, 5, 30, Yellow),
           Vertical(135, 294, 321, Magenta)})},
    {"preview, a red marble keeps its cell clear between two stubs", 8, 8, {"...r"}, -1, 0, White, Preview,
     Then({Horizontal(37, 47, 45, White), Horizontal(42, 77, 45, White), Horizontal(72, 107, 45, White),
           Horizontal(102, 137, 45, White),
           Horizontal(157, 167, 45, Blue | Green | Cyan), Horizontal(162, 197, 45, Blue | Green | Cyan),
           Horizontal(192, 227, 45, Blue | Green | Cyan), Horizontal(222, 257, 45, Blue | Green | Cyan),
           Horizontal(252, 287, 45, Blue | Green | Cyan),
           Vertical(135, 37, 47, Yellow),
           Vertical(135, 67, 77, Magenta), Vertical(135, 72, 107, Magenta), Vertical(135, 102, 137, Magenta),
           Vertical(135, 132, 167, Magenta), Vertical(135, 162, 197, Magenta), Vertical(135, 192, 227, Magenta),
           Vertical(135, 222, 257, Magenta), Vertical(135, 252, 287, Magenta)})},
    {"real, depth first: all that follows the straight part comes before the turned parts", 8, 8,
     {"", "..r..b"}, -1, 1, White, Real,
     Then({Horizontal(294, 321, 75, Green), Vertical(195, 294, 321, Cyan), Vertical(105, 5, 30, Yellow),
           Vertical(105, 294, 321, Magenta)})},
    {"real, top port of an empty board: exit at the bottom", 6, 10, {}, 2, -1, White, Real,
     Vertical(105, 354, 381, White)},
    {"real, right port of an empty board: exit at the left", 8, 8, {}, 8, 4, White, Real,
     Horizontal(5, 30, 165, White)},
    {"real, bottom port of an empty board: exit at the top", 8, 8, {}, 6, 8, White, Real,
     Vertical(225, 5, 30, White)},
    {"real, right exits 12 pixels beyond a 32 x 32 board", 32, 32, {}, -1, 31, White, Real,
     Horizontal(1014, 1041, 975, White)},
    {"real, bottom exits 12 pixels beyond a 32 x 32 board", 32, 32, {}, 31, -1, White, Real,
     Vertical(975, 1014, 1041, White)},
    {"real, top exits 5 pixels from the edge of a 32 x 32 board", 32, 32, {}, 31, 32, White, Real,
     Vertical(975, 5, 30, White)},
    {"real, a white marble sends all light back out of its port", 8, 8, {"", "", ".....w"}, -1, 2, White, Real,
     Horizontal(5, 30, 105, White)},
    {"real, a black marble in the first cell: nothing at all", 8, 8, {"k"}, -1, 0, White, Real, {}},
    {"preview, a black marble in the first cell: only the first piece", 8, 8, {"k"}, -1, 0, White, Preview,
     Horizontal(37, 47, 45, White)},
    {"real, red light stops in a red marble", 8, 8, {"r"}, -1, 0, Red, Real, {}},
    {"real, light turned outward at the edge leaves by the neighbouring ports", 8, 8, {"r"}, -1, 0, White,
     Real,
     Then({Horizontal(294, 321, 45, Blue | Green | Cyan), Vertical(45, 5, 30, Yellow),
           Vertical(45, 294, 321, Magenta)})},
    {"preview from the right port, lengthened over empty cells", 4, 4, {}, 4, 1, White, Preview,
     Then({Horizontal(157, 167, 75, White), Horizontal(127, 162, 75, White), Horizontal(97, 132, 75, White),
           Horizontal(67, 102, 75, White), Horizontal(37, 72, 75, White)})},
    {"preview from the top port, lengthened over empty cells", 4, 4, {}, 2, -1, White, Preview,
     Then({Vertical(105, 37, 47, White), Vertical(105, 42, 77, White), Vertical(105, 72, 107, White),
           Vertical(105, 102, 137, White), Vertical(105, 132, 167, White)})},
    {"preview from the bottom port, lengthened over empty cells", 4, 4, {}, 1, 4, White, Preview,
     Then({Vertical(75, 157, 167, White), Vertical(75, 127, 162, White), Vertical(75, 97, 132, White),
           Vertical(75, 67, 102, White), Vertical(75, 37, 72, White)})},
    {"preview, light turned back over the first cell", 4, 4, {"w"}, -1, 0, Red | Cyan, Preview,
     Then({Horizontal(37, 47, 45, Red | Cyan), Horizontal(37, 47, 45, Red | Cyan)})},
    {"mode 2 is real too", 8, 8, {"...r"}, -1, 0, White, 2,
     Then({Horizontal(294, 321, 45, Blue | Green | Cyan), Vertical(135, 5, 30, Yellow),
           Vertical(135, 294, 321, Magenta)})},
    {"mode 255 is real too", 8, 8, {}, -1, 0, White, 255, Horizontal(294, 321, 45, White)},
    {"no light: nothing in real mode", 8, 8, {"...r"}, -1, 0, 0, Real, {}},
    {"no light: nothing in preview", 8, 8, {"...r"}, -1, 0, 0, Preview, {}},
};

class BeamTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(BeamTrace, PaintsExactlyTheseFillsInThisOrder) {
    const TraceCase& c = GetParam();
    CPrismelDoc doc;
    doc.SetBoardSize(c.columns, c.rows);
    const bool real = c.mode != Preview;
    auto& read = real ? doc.m_HiddenBoard : doc.m_GuessBoard;
    auto& unread = real ? doc.m_GuessBoard : doc.m_HiddenBoard;
    DrawBoard(read, c.columns, c.rows, c.board);
    std::fill_n(&unread[0][0], MaxBoardSize * MaxBoardSize, BlackMarble);

    CRecordingDC dc;
    TraceFromPort(doc, dc, c.column, c.row, c.colours, c.mode);
    EXPECT_EQ(dc.Fills(), c.fills);
    EXPECT_TRUE(dc.Pictures().empty()) << "light is only ever filled";
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamTrace, testing::ValuesIn(TraceCases), CaseName());

TEST(BeamTracer, NothingIsTracedFromACellOrACorner) {
    CPrismelDoc doc;
    CRecordingDC dc;
    for (const CPoint at : {CPoint{0, 0}, CPoint{7, 7}, CPoint{-1, -1}, CPoint{8, -1}, CPoint{-1, 8}, CPoint{8, 8}}) {
        for (BeamMode mode : {Preview, Real}) {
            TraceFromPort(doc, dc, at.x, at.y, White, mode);
        }
    }
    EXPECT_TRUE(dc.Drawings().empty());
}

TEST(BeamTracer, ADirectionOutsideZeroToThreePaintsNothing) {
    CPrismelDoc doc;
    CRecordingDC dc;
    for (Direction direction : {Direction{4}, Direction{5}, Direction{128}, Direction{255}}) {
        for (BeamMode mode : {Preview, Real}) {
            TraceBeam(doc, dc, 0, 0, direction, White, mode);  // inside the board
            TraceBeam(doc, dc, 8, 0, direction, White, mode);  // just outside it
        }
    }
    EXPECT_TRUE(dc.Drawings().empty());
}

// Light from a port never circles, but light started inside the board can: four marbles that turn
// red the same way at the corners of a rectangle hold it for ever. Such a trace still ends, after
// no more steps than any trace from a port may take.
TEST(BeamTracer, LightStartedInsideALoopOfMarblesStillEnds) {
    // Gives up well past the bound, so that a trace that circles fails rather than hangs.
    struct CGivingUpDC : CRecordingDC {
        void FillSolidRect(const CRect& rect, int colour) override {
            CRecordingDC::FillSolidRect(rect, colour);
            if (Drawings().size() > 100000) {
                throw std::length_error("the trace does not end");
            }
        }
    };
    CPrismelDoc doc;
    DrawBoard(doc.m_GuessBoard, 8, 8, {"", "", "..y..y", "", "", "..y..y"});
    CGivingUpDC dc;
    EXPECT_NO_THROW(TraceBeam(doc, dc, 3, 2, Right, Red, Preview));
    EXPECT_GT(dc.Fills().size(), 12u);  // it went round more than once
    EXPECT_LE(dc.Fills().size(), static_cast<std::size_t>(ColourCount * (4 * 8 * 8 + 1)));
}

// Exit stripes beside the left and top ports lie 5..30 pixels from the view's edge, wherever the
// step that paints them lies off the board.
TEST(BeamTracer, LeftAndTopExitStripesAreFixedInTheMargin) {
    CPrismelDoc doc;
    CRecordingDC dc;
    TraceBeam(doc, dc, -2, 1, Left, Red, Real);
    TraceBeam(doc, dc, 2, -3, Up, Red, Real);
    EXPECT_EQ(dc.Fills(), Then({Horizontal(5, 30, 75, Red), Vertical(105, 5, 30, Red)}));
}

}  // namespace
