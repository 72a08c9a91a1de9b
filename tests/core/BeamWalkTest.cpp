// The walk alone, case by case: every step it hands over, in order, with the facts the painter
// relies on (where the light has just left the board, what the cell behind holds), which the fills
// show only in one mode or not at all.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "tests/core/BoardPicture.h"
#include "tests/core/CaseName.h"
#include "model/BeamWalk.h"

namespace {

using Steps = std::vector<BeamStep>;

class CRecordingSink : public CBeamStepSink {
public:
    void OnStep(const BeamStep& step) override { m_steps.push_back(step); }
    Steps m_steps;
};

constexpr ColourMask White = 63;
constexpr ColourMask Red = 1, Blue = 2, Green = 4, Yellow = 8, Magenta = 16, Cyan = 32;
constexpr bool Leaves = true, Stays = false;         // BeamStep::leaves
constexpr bool NoMarble = true, MarbleOrEdge = false;  // BeamStep::behindHoldsNoMarble

struct WalkCase {
    const char* what;
    BoardPicture board;  // on a 4 x 4 board
    int column, row;
    Direction direction;
    ColourMask colours;
    Steps steps;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.what; }

const WalkCase WalkCases[] = {
    {"across an empty row: the cell behind holds no marble but for the first step", {}, 0, 1, Right, Red,
     {{0, 1, Right, Red, Stays, MarbleOrEdge},
      {1, 1, Right, Red, Stays, NoMarble},
      {2, 1, Right, Red, Stays, NoMarble},
      {3, 1, Right, Red, Stays, NoMarble},
      {4, 1, Right, Red, Leaves, NoMarble}}},
    {"a marble passed straight on is behind the next step; a marked-empty cell is not", {".xr."}, 0, 0, Right, Blue,
     {{0, 0, Right, Blue, Stays, MarbleOrEdge},
      {1, 0, Right, Blue, Stays, NoMarble},
      {2, 0, Right, Blue, Stays, NoMarble},
      {3, 0, Right, Blue, Stays, MarbleOrEdge},
      {4, 0, Right, Blue, Leaves, NoMarble}}},
    {"upward along a column, leaving by the top", {}, 2, 3, Up, Green,
     {{2, 3, Up, Green, Stays, MarbleOrEdge},
      {2, 2, Up, Green, Stays, NoMarble},
      {2, 1, Up, Green, Stays, NoMarble},
      {2, 0, Up, Green, Stays, NoMarble},
      {2, -1, Up, Green, Leaves, NoMarble}}},
    {"a split: straight on to its end first, then turned up, then turned down; red stops", {".r"}, 0, 0, Right,
     White,
     {{0, 0, Right, White, Stays, MarbleOrEdge},
      {1, 0, Right, White, Stays, NoMarble},
      {2, 0, Right, Blue | Green | Cyan, Stays, MarbleOrEdge},
      {3, 0, Right, Blue | Green | Cyan, Stays, NoMarble},
      {4, 0, Right, Blue | Green | Cyan, Leaves, NoMarble},
      {1, -1, Up, Yellow, Leaves, MarbleOrEdge},
      {1, 1, Down, Magenta, Stays, MarbleOrEdge},
      {1, 2, Down, Magenta, Stays, NoMarble},
      {1, 3, Down, Magenta, Stays, NoMarble},
      {1, 4, Down, Magenta, Leaves, NoMarble}}},
    {"on a vertical beam light turned right comes before light turned left", {"", ".r"}, 1, 0, Down, Yellow | Magenta,
     {{1, 0, Down, Yellow | Magenta, Stays, MarbleOrEdge},
      {1, 1, Down, Yellow | Magenta, Stays, NoMarble},
      {2, 1, Right, Yellow, Stays, MarbleOrEdge},
      {3, 1, Right, Yellow, Stays, NoMarble},
      {4, 1, Right, Yellow, Leaves, NoMarble},
      {0, 1, Left, Magenta, Stays, MarbleOrEdge},
      {-1, 1, Left, Magenta, Leaves, NoMarble}}},
    {"a white marble sends light back last, the way it came", {"w"}, 0, 0, Right, Cyan,
     {{0, 0, Right, Cyan, Stays, MarbleOrEdge}, {-1, 0, Left, Cyan, Leaves, MarbleOrEdge}}},
    {"a black marble stops everything", {"k"}, 0, 0, Down, White, {{0, 0, Down, White, Stays, MarbleOrEdge}}},
    {"a start off the board toward it is one step", {}, -2, 0, Right, Red, {{-2, 0, Right, Red, Stays, MarbleOrEdge}}},
    {"a start off the board away from it has left", {}, 1, 5, Down, Red, {{1, 5, Down, Red, Leaves, MarbleOrEdge}}},
    {"a start off the board just past an empty cell has it behind", {}, 4, 2, Right, Red,
     {{4, 2, Right, Red, Leaves, NoMarble}}},
    {"colour bits above the six are dropped", {}, 3, 0, Right, 64 | 128 | Green,
     {{3, 0, Right, Green, Stays, NoMarble}, {4, 0, Right, Green, Leaves, NoMarble}}},
    {"no light: no step", {}, 0, 0, Right, 64, {}},
    {"a direction outside 0..3: no step", {}, 0, 0, Direction{4}, White, {}},
};

class BeamWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(BeamWalk, HandsOverExactlyTheseSteps) {
    const WalkCase& c = GetParam();
    BoardCells cells;
    DrawBoard(cells, 4, 4, c.board);
    CRecordingSink sink;
    WalkBeam({cells, 4, 4}, c.column, c.row, c.direction, c.colours, sink);
    EXPECT_EQ(sink.m_steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamWalk, testing::ValuesIn(WalkCases), CaseName());

// Light fired into a port first steps into the cell beside it, moving inward, on a board of 5
// columns and 3 rows; anywhere else is no port.
TEST(BeamEntry, IsTheCellBesideThePortMovingInward) {
    EXPECT_EQ(EntryAtPort(-1, 2, 5, 3), (BeamEntry{0, 2, Right}));
    EXPECT_EQ(EntryAtPort(5, 1, 5, 3), (BeamEntry{4, 1, Left}));
    EXPECT_EQ(EntryAtPort(9, 0, 5, 3), (BeamEntry{4, 0, Left}));  // anything right of the board
    EXPECT_EQ(EntryAtPort(4, -1, 5, 3), (BeamEntry{4, 0, Down}));
    EXPECT_EQ(EntryAtPort(0, 3, 5, 3), (BeamEntry{0, 2, Up}));
    for (const auto& [column, row] : {std::pair{0, 0}, {4, 2}, {-1, -1}, {5, -1}, {-1, 3}, {5, 3}}) {
        EXPECT_EQ(EntryAtPort(column, row, 5, 3), std::nullopt) << column << ", " << row;
    }
}

}  // namespace

void PrintTo(const BeamStep& step, std::ostream* out) {
    *out << "{(" << step.column << ", " << step.row << ") direction " << int{step.direction} << " colours "
         << int{step.colours} << (step.leaves ? " leaves" : "") << (step.behindHoldsNoMarble ? " behind empty" : "")
         << "}";
}
