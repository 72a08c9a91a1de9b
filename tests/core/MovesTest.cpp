// The player's moves on the document alone, with no view: a game in some state, one move, and
// the state after it, as the player would see it: marks, fired ports, score, whether a game is in
// progress and whether the actual board shows.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/core/BoardPicture.h"
#include "tests/core/CaseName.h"
#include "tests/core/GoldenGame.h"

namespace {

// A fired port: its side and the row or column it ends.
struct FiredPort {
    PortSide side;
    int index;
    friend bool operator==(const FiredPort&, const FiredPort&) = default;
};
using FiredPorts = std::vector<FiredPort>;  // left, right, top, bottom; each in index order

void PrintTo(const FiredPort& port, std::ostream* out) {
    *out << "LRTB"[static_cast<int>(port.side) - 1] << port.index;
}

// The state of the golden game (8 x 8, 56 points available) before and after a move.
struct GameState {
    bool gameOver;
    std::vector<std::string> marks;  // the GuessBoard, in the board alphabet
    FiredPorts fired;
    bool showsActual;                // turned on during this game: the score is forfeited
};

enum class Move { FirePort, StepForward, StepBack, ToggleActual };

struct MoveCase {
    const char* what;
    GameState before;
    Move move;
    int column, row;  // cell coordinates; unused by ToggleActual
    bool taken;
    GameState after;
    int score;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.what; }

constexpr bool InGame = false, NoGame = true;  // GameState::gameOver
constexpr bool Shown = true, Hidden = false;   // GameState::showsActual
constexpr bool Taken = true, NotTaken = false;
using enum PortSide;

const std::vector<std::string> NoMarks(8, "........");
const std::vector<std::string> RedTopLeft{"r.......", "........", "........", "........",
                                          "........", "........", "........", "........"};
const std::vector<std::string> EmptyTopLeft{"x.......", "........", "........", "........",
                                            "........", "........", "........", "........"};
const std::vector<std::string> BlackTopLeft{"k.......", "........", "........", "........",
                                            "........", "........", "........", "........"};

// The golden game starts at 48 points: every port unfired (2 each), nothing marked.
const MoveCase MoveCases[] = {
    // Firing a port sets its flag and costs 2 points the first time.
    {"left port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, -1, 2,
     Taken, {InGame, NoMarks, {{Left, 2}}, Hidden}, 46},
    {"right port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 8, 7,
     Taken, {InGame, NoMarks, {{Right, 7}}, Hidden}, 46},
    {"anything right of the board is the right port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 31, 0,
     Taken, {InGame, NoMarks, {{Right, 0}}, Hidden}, 46},
    {"top port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 0, -1,
     Taken, {InGame, NoMarks, {{Top, 0}}, Hidden}, 46},
    {"bottom port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 5, 8,
     Taken, {InGame, NoMarks, {{Bottom, 5}}, Hidden}, 46},
    {"a fired port fired again costs nothing more", {InGame, NoMarks, {{Left, 2}, {Top, 3}}, Hidden},
     Move::FirePort, -1, 2, Taken, {InGame, NoMarks, {{Left, 2}, {Top, 3}}, Hidden}, 44},
    {"a corner is no port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, -1, -1,
     NotTaken, {InGame, NoMarks, {}, Hidden}, 48},
    {"the far corner is no port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 8, 8,
     NotTaken, {InGame, NoMarks, {}, Hidden}, 48},
    {"a cell is no port", {InGame, NoMarks, {}, Hidden}, Move::FirePort, 3, 3,
     NotTaken, {InGame, NoMarks, {}, Hidden}, 48},
    {"no port is fired between games", {NoGame, NoMarks, {}, Hidden}, Move::FirePort, -1, 2,
     NotTaken, {NoGame, NoMarks, {}, Hidden}, 48},
    {"firing with the actual board shown scores nothing", {InGame, NoMarks, {}, Shown}, Move::FirePort, -1, 0,
     Taken, {InGame, NoMarks, {{Left, 0}}, Shown}, 0},

    // A mark steps through the ten codes; a marble mark is worth a point, right or wrong.
    {"forward from empty is red", {InGame, NoMarks, {}, Hidden}, Move::StepForward, 0, 0,
     Taken, {InGame, RedTopLeft, {}, Hidden}, 49},
    {"back from empty is marked empty", {InGame, NoMarks, {}, Hidden}, Move::StepBack, 0, 0,
     Taken, {InGame, EmptyTopLeft, {}, Hidden}, 48},
    {"forward from marked empty is empty", {InGame, EmptyTopLeft, {}, Hidden}, Move::StepForward, 0, 0,
     Taken, {InGame, NoMarks, {}, Hidden}, 48},
    {"back from red is empty", {InGame, RedTopLeft, {}, Hidden}, Move::StepBack, 0, 0,
     Taken, {InGame, NoMarks, {}, Hidden}, 48},
    {"back from marked empty is black", {InGame, EmptyTopLeft, {}, Hidden}, Move::StepBack, 0, 0,
     Taken, {InGame, BlackTopLeft, {}, Hidden}, 49},
    {"the far cell", {InGame, NoMarks, {}, Hidden}, Move::StepForward, 7, 7,
     Taken, {InGame, {"........", "........", "........", "........", "........", "........", "........",
                      ".......r"}, {}, Hidden}, 49},
    {"a port is no cell", {InGame, NoMarks, {}, Hidden}, Move::StepForward, -1, 0,
     NotTaken, {InGame, NoMarks, {}, Hidden}, 48},
    {"past the last column is no cell", {InGame, NoMarks, {}, Hidden}, Move::StepBack, 8, 0,
     NotTaken, {InGame, NoMarks, {}, Hidden}, 48},
    {"no mark steps between games", {NoGame, RedTopLeft, {}, Hidden}, Move::StepForward, 0, 0,
     NotTaken, {NoGame, RedTopLeft, {}, Hidden}, 49},
    {"marking brings the marks back; the score stays forfeited", {InGame, NoMarks, {}, Shown},
     Move::StepForward, 0, 0, Taken, {InGame, RedTopLeft, {}, Hidden}, 0},

    // Show actual board, in or out of a game: turning it on forfeits the score for good.
    {"show the actual board", {InGame, RedTopLeft, {{Bottom, 1}}, Hidden}, Move::ToggleActual, 0, 0,
     Taken, {InGame, RedTopLeft, {{Bottom, 1}}, Shown}, 0},
    {"hide it again", {InGame, RedTopLeft, {{Bottom, 1}}, Shown}, Move::ToggleActual, 0, 0,
     Taken, {InGame, RedTopLeft, {{Bottom, 1}}, Hidden}, 0},
    {"show it between games", {NoGame, NoMarks, {}, Hidden}, Move::ToggleActual, 0, 0,
     Taken, {NoGame, NoMarks, {}, Shown}, 0},
};

class Moves : public testing::TestWithParam<MoveCase> {
protected:
    // The golden game, brought into `state` by the document's own moves.
    void Enter(const GameState& state) {
        m_doc.SetRandomEngine(std::mt19937(GoldenSeed));
        m_doc.OnNewGame();
        ASSERT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), GoldenBoard);
        for (const FiredPort& port : state.fired) {
            const int column = port.side == Left ? -1 : port.side == Right ? 8 : port.index;
            const int row = port.side == Top ? -1 : port.side == Bottom ? 8 : port.index;
            ASSERT_TRUE(m_doc.FirePort(column, row));
        }
        DrawBoard(m_doc.m_GuessBoard, 8, 8, BoardPicture(state.marks.begin(), state.marks.end()));
        if (state.showsActual) {
            m_doc.ToggleActualBoard();
        }
        m_doc.m_bGameOver = state.gameOver;
    }

    bool Make(Move move, int column, int row) {
        switch (move) {
        case Move::FirePort: return m_doc.FirePort(column, row);
        case Move::StepForward: return m_doc.StepMark(column, row, MarkStep::Forward);
        case Move::StepBack: return m_doc.StepMark(column, row, MarkStep::Back);
        case Move::ToggleActual: m_doc.ToggleActualBoard(); return true;
        }
        return false;
    }

    // Every fired flag of the whole arrays, so that a flag set outside the board shows too.
    FiredPorts Fired() const {
        FiredPorts fired;
        const std::pair<PortSide, const bool*> flags[] = {
            {Left, m_doc.m_bFiredLeft}, {Right, m_doc.m_bFiredRight},
            {Top, m_doc.m_bFiredTop}, {Bottom, m_doc.m_bFiredBottom}};
        for (const auto& [side, flag] : flags) {
            for (int i = 0; i < MaxBoardSize; ++i) {
                if (flag[i]) {
                    fired.push_back({side, i});
                }
            }
        }
        return fired;
    }

    CPrismelDoc m_doc;
};

TEST_P(Moves, LeadFromOneStateToTheNext) {
    const MoveCase& c = GetParam();
    Enter(c.before);
    EXPECT_EQ(Make(c.move, c.column, c.row), c.taken);
    EXPECT_EQ(PictureOf(m_doc.m_GuessBoard, 8, 8), c.after.marks);
    EXPECT_EQ(Fired(), c.after.fired);
    EXPECT_EQ(m_doc.ComputeScore(), c.score);
    EXPECT_EQ(m_doc.m_bGameOver, c.after.gameOver);
    EXPECT_EQ(m_doc.m_bShowHidden, c.after.showsActual);
    EXPECT_EQ(m_doc.GetMaxPoints(), 56);
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), GoldenBoard) << "no move touches the marbles";
}

INSTANTIATE_TEST_SUITE_P(Cases, Moves, testing::ValuesIn(MoveCases), CaseName());

// Whether a port was fired, as the right button asks before it paints the real exits.
TEST(PortFired, IsThatPortsFlagAndNoneOffThePorts) {
    CPrismelDoc doc;
    doc.OnNewGame();
    ASSERT_TRUE(doc.FirePort(8, 3));
    EXPECT_TRUE(doc.IsPortFired(8, 3));
    EXPECT_TRUE(doc.IsPortFired(20, 3));
    EXPECT_FALSE(doc.IsPortFired(-1, 3));
    EXPECT_FALSE(doc.IsPortFired(3, 8));
    EXPECT_FALSE(doc.IsPortFired(8, 8));  // the corner beside it
    EXPECT_FALSE(doc.IsPortFired(3, 3));
}

}  // namespace
