// Scoring: the points available, the running score, the wrong positions and the verdict texts.
#include <gtest/gtest.h>

#include <string>

#include "model/Verdict.h"
#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "tests/core/DocumentFixture.h"
#include "tests/core/GoldenGame.h"

namespace {

// The default game: one marble of each kind on 8 x 8, as the golden seed deals it.
const BoardPicture DefaultGame(GoldenBoard.begin(), GoldenBoard.end());

struct ScoreCase {
    const char* what;
    int columns, rows;
    BoardPicture hidden;
    BoardPicture guess;
    int portsFired;  // the first ports of: every top, every bottom, every left, every right port
    bool shown;      // Show actual board was turned on (and off again) during the game
    int maxPoints;
    int score;
    int wrong;
    const char* verdict;
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.what; }

const ScoreCase ScoreCases[] = {
    {"default game right after New", 8, 8, DefaultGame, {}, 0, false, 56, 48, 8,
     "You failed to solve the puzzle with 8 wrong positions."},
    {"default game solved without a shot", 8, 8, DefaultGame, DefaultGame, 0, false, 56, 56, 0,
     "You solved the puzzle with final score of 56 out of 56 points (100.00%)."},
    {"default game solved after ten shots", 8, 8, DefaultGame, DefaultGame, 10, false, 56, 36, 0,
     "You solved the puzzle with final score of 36 out of 56 points (64.29%)."},
    {"empty cells marked empty count as left alone", 8, 8, DefaultGame,
     {"xxxgxxyx", "xcxxxxxx", "xxxxbxxx", "xxxkxxxx", "xxxxxxxx", "..r.....", "......m.", "......w."},
     0, false, 56, 56, 0, "You solved the puzzle with final score of 56 out of 56 points (100.00%)."},
    {"one marble marked with a wrong kind", 8, 8, DefaultGame,
     {"...y..y.", ".c......", "....b...", "...k....", "........", "..r.....", "......m.", "......w."},
     0, false, 56, 56, 1, "You failed to solve the puzzle with 1 wrong positions."},
    {"a marble marked empty", 8, 8, DefaultGame,
     {"...x..y.", ".c......", "....b...", "...k....", "........", "..r.....", "......m.", "......w."},
     0, false, 56, 55, 1, "You failed to solve the puzzle with 1 wrong positions."},
    {"a marble mark on an empty cell lifts the score above the maximum", 8, 8, DefaultGame,
     {"...g..y.", ".c......", "....b...", "...k....", "........", "..r.....", "......m.", "k.....w."},
     0, false, 56, 57, 1, "You failed to solve the puzzle with 1 wrong positions."},
    {"three wrong positions", 8, 8, DefaultGame,
     {"...gy.y.", ".c......", "....b...", "...x....", "........", "..r.....", "......m.", "......g."},
     0, false, 56, 56, 3, "You failed to solve the puzzle with 3 wrong positions."},
    {"the hidden board was shown", 8, 8, DefaultGame, DefaultGame, 3, true, 56, 0, 0,
     "You solved the puzzle with final score of 0 out of 56 points (0.00%)."},
    {"black marbles count twice", 4, 4, {"k...", "...k"}, {"k...", "...k"}, 0, false, 46, 46, 0,
     "You solved the puzzle with final score of 46 out of 46 points (100.00%)."},
    {"32 x 32 with a single marble, no shot", 32, 32, {"r"}, {"r"}, 0, false, -763, -763, 0,
     "You solved the puzzle with final score of -763 out of -763 points (100.00%)."},
    {"32 x 32 with a single marble, one shot", 32, 32, {"r"}, {"r"}, 1, false, -763, -765, 0,
     "You solved the puzzle with final score of -765 out of -763 points (100.26%)."},
    // Nothing to score: the percentage would divide by 0, so the text leaves it out.
    {"no marbles at all", 8, 8, {}, {}, 0, false, 0, 0, 0,
     "You solved the puzzle with final score of 0 out of 0 points."},
    {"no marbles at all, one shot", 8, 8, {}, {}, 1, false, 0, -2, 0,
     "You solved the puzzle with final score of -2 out of 0 points."},
};

class Scoring : public DocumentFixture, public testing::WithParamInterface<ScoreCase> {
protected:
    // Starts a game on this hidden board, with the counts that placement would have left.
    void StartGame(const ScoreCase& c) {
        m_doc.SetBoardSize(c.columns, c.rows);
        DrawBoard(m_doc.m_HiddenBoard, c.columns, c.rows, c.hidden);
        const auto census = Census(m_doc.m_HiddenBoard, c.columns, c.rows);
        m_doc.SetMarbleCounts(std::span<const int, MarbleKindCount>(census.data(), MarbleKindCount));
        m_doc.m_nMaxPoints = m_doc.ComputeMaxPoints();
        m_doc.m_bGameOver = false;
    }

    void FirePorts(int count) {
        const int columns = m_doc.m_nColumns;
        const int rows = m_doc.m_nRows;
        for (int i = 0; i < count; ++i) {
            int port = i;
            bool* fired = port < columns                ? &m_doc.m_bFiredTop[port]
                          : (port -= columns) < columns ? &m_doc.m_bFiredBottom[port]
                          : (port -= columns) < rows    ? &m_doc.m_bFiredLeft[port]
                                                        : &m_doc.m_bFiredRight[port - rows];
            ASSERT_FALSE(*fired) << "port " << i << " fired twice";
            *fired = true;
        }
    }
};

TEST_P(Scoring, ComputesThePointsAndTheVerdict) {
    const ScoreCase& c = GetParam();
    StartGame(c);
    EXPECT_EQ(m_doc.GetMaxPoints(), c.maxPoints);
    DrawBoard(m_doc.m_GuessBoard, c.columns, c.rows, c.guess);
    FirePorts(c.portsFired);
    if (c.shown) {
        m_doc.SetShowHidden(true);
        m_doc.SetShowHidden(false);
    }

    EXPECT_EQ(m_doc.ComputeMaxPoints(), c.maxPoints);
    EXPECT_EQ(m_doc.ComputeScore(), c.score);
    EXPECT_EQ(m_doc.CountWrongPositions(), c.wrong);

    ASSERT_TRUE(Execute(ID_GAME_DONE));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Games, Scoring, testing::ValuesIn(ScoreCases), CaseName());

using RunningScore = DocumentFixture;

TEST_F(RunningScore, FollowsMarksAndFirstShotsOnly) {
    m_doc.SetBoardSize(8, 8);
    DrawBoard(m_doc.m_HiddenBoard, 8, 8, DefaultGame);
    const int start = m_doc.ComputeScore();
    EXPECT_EQ(start, 48);

    m_doc.m_GuessBoard[5][5] = WhiteMarble;  // any marble mark, right or wrong
    EXPECT_EQ(m_doc.ComputeScore(), start + 1);
    m_doc.m_GuessBoard[5][5] = MarkedEmpty;
    EXPECT_EQ(m_doc.ComputeScore(), start);

    m_doc.m_bFiredBottom[7] = true;
    EXPECT_EQ(m_doc.ComputeScore(), start - 2);
    m_doc.m_bFiredRight[0] = true;
    EXPECT_EQ(m_doc.ComputeScore(), start - 4);
    // Flags beyond the board in use are not ports.
    m_doc.m_bFiredTop[8] = m_doc.m_bFiredLeft[31] = true;
    EXPECT_EQ(m_doc.ComputeScore(), start - 4);
}

struct PercentCase {
    int score, maxPoints;
    const char* text;
};

// Halves of a hundredth round away from zero; printf's "%.2f" would round 3.125 to even, "3.12".
TEST(Percentage, RoundsHalfwayValuesAwayFromZero) {
    constexpr PercentCase cases[] = {
        {1, 32, "3.13"},       {-1, 32, "-3.13"},     {1, -32, "-3.13"},     {7, 32, "21.88"},
        {1, 160, "0.63"},      {3, 64, "4.69"},       {1, 64, "1.56"},       {1, 8, "12.50"},
        {36, 56, "64.29"},     {2, 3, "66.67"},       {1, 3, "33.33"},       {-765, -763, "100.26"},
        {-763, -763, "100.00"}, {0, 56, "0.00"},      {0, -763, "0.00"},     {1, 80000, "0.00"},
        {57, 56, "101.79"},    {123456, 1, "12345600.00"},
    };
    for (const PercentCase& c : cases) {
        EXPECT_EQ(FormatPercentage(c.score, c.maxPoints), c.text) << c.score << " of " << c.maxPoints;
    }
}

TEST(Percentage, OneOfThirtyTwoInTheVerdict) {
    EXPECT_EQ(SuccessVerdict(1, 32), "You solved the puzzle with final score of 1 out of 32 points (3.13%).");
}

}  // namespace
