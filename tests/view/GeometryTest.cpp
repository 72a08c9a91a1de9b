// Board geometry and the hit test: where columns, rows and marks lie, and what a click hits.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/core/CaseName.h"

#include "view/BoardGeometry.h"
#include "view/BoardHit.h"

namespace {

CRect MarkRect(CPoint at) { return {at.x, at.y, at.x + 28, at.y + 28}; }

bool Contains(const CRect& outer, const CRect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

class GeometryBySize : public testing::TestWithParam<int> {};

TEST_P(GeometryBySize, IndexesBeyondTheBoardClampToTheStrips) {
    const int n = GetParam();
    EXPECT_EQ(ColumnToX(-1, n), 0);
    EXPECT_EQ(ColumnToX(-40, n), 0);
    EXPECT_EQ(ColumnToX(0, n), 42);
    EXPECT_EQ(ColumnToX(n - 1, n), 30 * n + 12);
    EXPECT_EQ(ColumnToX(n, n), 30 * n + 42);
    EXPECT_EQ(ColumnToX(n + 5, n), 30 * n + 42);
    EXPECT_EQ(RowToY(-1, n), 0);
    EXPECT_EQ(RowToY(n + 5, n), 30 * n + 42);
    EXPECT_EQ(BoardPixels(n), 30 * n + 84);
}

TEST_P(GeometryBySize, MarksLieOnTheOuterPartOfTheirStrips) {
    // A strip is 42 deep; its 10-pixel band next to the board carries the chevron, which a mark
    // must leave visible. Checked on a board of n columns and 2n rows so the two never mix.
    const int c = GetParam();
    const int r = 2 * c;
    for (int i = 0; i < c; ++i) {
        const int x = 42 + 30 * i;
        EXPECT_EQ(MarkRect(PortMarkAt(i, -1, c, r)), (CRect{x + 1, 1, x + 29, 29}));
        EXPECT_TRUE(Contains({x, 0, x + 30, 32}, MarkRect(PortMarkAt(i, -1, c, r))));
        const int bottom = 42 + 30 * r;
        EXPECT_EQ(MarkRect(PortMarkAt(i, r, c, r)), (CRect{x + 1, bottom + 12, x + 29, bottom + 40}));
        EXPECT_TRUE(Contains({x, bottom + 10, x + 30, bottom + 42}, MarkRect(PortMarkAt(i, r, c, r))));
    }
    for (int i = 0; i < r; ++i) {
        const int y = 42 + 30 * i;
        EXPECT_EQ(MarkRect(PortMarkAt(-1, i, c, r)), (CRect{1, y + 1, 29, y + 29}));
        const int right = 42 + 30 * c;
        EXPECT_EQ(MarkRect(PortMarkAt(c, i, c, r)), (CRect{right + 12, y + 1, right + 40, y + 29}));
        EXPECT_TRUE(Contains({right + 10, y, right + 42, y + 30}, MarkRect(PortMarkAt(c, i, c, r))));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeometryBySize, testing::Values(4, 8, 16), PrintedName());

struct HitCase {
    int x;
    int y;
    int columns;
    int rows;
    BoardHit expected;
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << "at " << c.x << ", " << c.y << " on " << c.columns << "x" << c.rows;
}

class HitTestCases : public testing::TestWithParam<HitCase> {};

TEST_P(HitTestCases, FindsWhatThePointFallsOn) {
    const HitCase& hit = GetParam();
    EXPECT_EQ(HitTest({hit.x, hit.y}, hit.columns, hit.rows), hit.expected)
        << "at (" << hit.x << ", " << hit.y << ") on " << hit.columns << " x " << hit.rows;
}

constexpr auto Cell = HitKind::Cell;
constexpr auto Port = HitKind::Port;
constexpr auto Corner = HitKind::Corner;
using enum PortSide;

INSTANTIATE_TEST_SUITE_P(
    Board, HitTestCases,
    testing::Values(
        // Columns at the cell edges, in row 1 of an 8 x 8 board.
        HitCase{41, 100, 8, 8, {-1, 1, Port, Left}}, HitCase{42, 100, 8, 8, {0, 1, Cell, None}},
        HitCase{71, 100, 8, 8, {0, 1, Cell, None}}, HitCase{72, 100, 8, 8, {1, 1, Cell, None}},
        HitCase{0, 100, 8, 8, {-1, 1, Port, Left}}, HitCase{281, 100, 8, 8, {7, 1, Cell, None}},
        // Right of the board: the right strip and anything beyond it.
        HitCase{282, 100, 8, 8, {8, 1, Port, Right}}, HitCase{323, 100, 8, 8, {9, 1, Port, Right}},
        HitCase{2000, 100, 8, 8, {65, 1, Port, Right}},
        // Rows in the same way, in column 2.
        HitCase{110, 41, 8, 8, {2, -1, Port, Top}}, HitCase{110, 42, 8, 8, {2, 0, Cell, None}},
        HitCase{110, 71, 8, 8, {2, 0, Cell, None}}, HitCase{110, 72, 8, 8, {2, 1, Cell, None}},
        HitCase{110, 282, 8, 8, {2, 8, Port, Bottom}}, HitCase{110, 5000, 8, 8, {2, 165, Port, Bottom}},
        // The four corners, at their extremes.
        HitCase{0, 0, 8, 8, {-1, -1, Corner, None}}, HitCase{41, 41, 8, 8, {-1, -1, Corner, None}},
        HitCase{282, 41, 8, 8, {8, -1, Corner, None}}, HitCase{41, 282, 8, 8, {-1, 8, Corner, None}},
        HitCase{282, 282, 8, 8, {8, 8, Corner, None}}, HitCase{900, 900, 8, 8, {28, 28, Corner, None}},
        // A narrow, tall board: columns and rows must not be mixed up.
        HitCase{161, 1001, 4, 32, {3, 31, Cell, None}}, HitCase{162, 500, 4, 32, {4, 15, Port, Right}},
        HitCase{100, 1002, 4, 32, {1, 32, Port, Bottom}}, HitCase{162, 1002, 4, 32, {4, 32, Corner, None}},
        HitCase{500, 161, 32, 4, {15, 3, Cell, None}}, HitCase{500, 162, 32, 4, {15, 4, Port, Bottom}}),
    PrintedName());
