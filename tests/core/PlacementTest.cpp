// Placing the marbles: selection sampling cell by cell from one generator per document, seeded once.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "tests/core/DocumentFixture.h"
#include "tests/core/GoldenGame.h"
#include "tests/support/BoardAlphabet.h"
#include "tests/support/PlacementModel.h"

namespace {

using Placement = DocumentFixture;
using Counts8 = std::array<int, MarbleKindCount>;
using Picture = std::vector<std::string>;

// Golden boards for one seed: the golden game, then the next game from the same generator. They
// pin the document and the model alike, so that neither can drift along with the other.
constexpr Counts8 SecondGoldenCounts{3, 2, 2, 1, 1, 1, 2, 2};
const Picture SecondGolden{
    "..r.rm",
    ".y.kwg",
    ".k..wb",
    "..r...",
    "cg.b..",
};

TEST_F(Placement, ASeededGeneratorDealsKnownBoards) {
    m_doc.SetRandomEngine(std::mt19937(GoldenSeed));

    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), GoldenBoard);
    ASSERT_TRUE(Execute(ID_GAME_DONE));

    // The next game draws on from where the first stopped: one number per cell, 64 so far.
    m_doc.SetBoardSize(6, 5);
    m_doc.SetMarbleCounts(SecondGoldenCounts);
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 6, 5), SecondGolden);
    EXPECT_EQ(Counts(m_doc), SecondGoldenCounts);
}

TEST(PlacementModel, DealsTheGoldenBoards) {
    std::mt19937 engine(GoldenSeed);
    const ModelledDeal first = ModelPlacement(engine, 8, 8, Counts8{1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(first.picture, GoldenBoard);
    EXPECT_EQ(first.counts, (Counts8{1, 1, 1, 1, 1, 1, 1, 1}));
    const ModelledDeal second = ModelPlacement(engine, 6, 5, SecondGoldenCounts);
    EXPECT_EQ(second.picture, SecondGolden);
    EXPECT_EQ(second.counts, SecondGoldenCounts);
}

// Games dealt in a row from one seeded generator, each with the counts the one before left.
struct DealCase {
    const char* what;
    unsigned seed;
    int columns;
    int rows;
    Counts8 requested;
    Counts8 dealt;  // the counts after the first game, from the rules alone
    int games;
};

void PrintTo(const DealCase& c, std::ostream* out) { *out << c.what; }

const DealCase DealCases[] = {
    {"default settings, three games", 1, 8, 8, {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1}, 3},
    {"seed zero", 0, 8, 8, {2, 2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2, 2}, 1},
    {"largest seed", 4294967295u, 10, 6, {1, 0, 3, 0, 2, 0, 4, 1}, {1, 0, 3, 0, 2, 0, 4, 1}, 2},
    // The same seed and counts on a board and its transpose: a swap of columns and rows shows.
    {"tall narrow board", 99, 4, 32, {5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5}, 1},
    {"wide flat board", 99, 32, 4, {5, 5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5}, 1},
    {"largest board, nine of each", 7, 32, 32, {9, 9, 9, 9, 9, 9, 9, 9},
     {9, 9, 9, 9, 9, 9, 9, 9}, 2},
    {"largest board, 1016 marbles in 1024 cells", 11, 32, 32,
     {127, 127, 127, 127, 127, 127, 127, 127}, {127, 127, 127, 127, 127, 127, 127, 127}, 1},
    {"exactly as many marbles as cells", 5, 5, 7, {4, 0, 3, 9, 1, 2, 7, 9},
     {4, 0, 3, 9, 1, 2, 7, 9}, 2},
    {"more marbles than cells", 3, 4, 4, {9, 9, 9, 9, 9, 9, 9, 9}, {9, 7, 0, 0, 0, 0, 0, 0}, 2},
    {"more marbles than cells, high codes only", 8, 4, 4, {0, 0, 0, 0, 0, 0, 9, 9},
     {0, 0, 0, 0, 0, 0, 9, 7}, 2},
    {"one kind fills the board, one marble left over", 4, 4, 4, {0, 0, 0, 0, 0, 16, 1, 0},
     {0, 0, 0, 0, 0, 16, 0, 0}, 1},
    {"no marbles", 2, 6, 6, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 2},
    {"a single black marble", 12, 4, 4, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}, 3},
};

class DealsAsTheModel : public DocumentFixture, public testing::WithParamInterface<DealCase> {};

TEST_P(DealsAsTheModel, BoardAndCounts) {
    const DealCase& c = GetParam();
    m_doc.SetBoardSize(c.columns, c.rows);
    m_doc.SetMarbleCounts(c.requested);
    m_doc.SetRandomEngine(std::mt19937(c.seed));
    std::mt19937 engine(c.seed);
    Counts8 counts = c.requested;
    for (int game = 1; game <= c.games; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        m_doc.m_bGameOver = true;
        ASSERT_TRUE(Execute(ID_FILE_NEW));
        const ModelledDeal expected = ModelPlacement(engine, c.columns, c.rows, counts);
        if (game == 1) {
            EXPECT_EQ(expected.counts, c.dealt) << "the model lowers the counts against the rules";
        }
        // The model's picture holds what its counts say, and nothing it cannot hold.
        Counts8 drawn{};
        for (const std::string& row : expected.picture) {
            for (char letter : row) {
                const auto code = CellOfLetter(letter);
                ASSERT_TRUE(code && (*code < MarbleKindCount || *code == EmptyCell)) << letter;
                if (*code < MarbleKindCount) {
                    ++drawn[*code];
                }
            }
        }
        EXPECT_EQ(drawn, expected.counts);

        EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, c.columns, c.rows), expected.picture);
        EXPECT_EQ(Counts(m_doc), expected.counts);
        counts = expected.counts;
    }
}

INSTANTIATE_TEST_SUITE_P(Placement, DealsAsTheModel, testing::ValuesIn(DealCases), CaseName{});

TEST_F(Placement, TheSameSeedDealsTheSameBoard) {
    CPrismelDoc other;
    for (CPrismelDoc* doc : {&m_doc, &other}) {
        doc->SetBoardSize(32, 32);
        doc->SetMarbleCounts(Counts8{9, 9, 9, 9, 9, 9, 9, 9});
        doc->SetRandomEngine(std::mt19937(7u));
        doc->OnNewGame();
    }
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 32, 32), PictureOf(other.m_HiddenBoard, 32, 32));
}

// New, Done and New again within a second dealt the same board when the generator was reseeded
// from the clock at every placement: a player who had looked at the solution got it again.
TEST_F(Placement, NewDoneNewInQuickSuccessionDealsAFreshBoard) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    const auto first = PictureOf(m_doc.m_HiddenBoard, 8, 8);
    ASSERT_TRUE(Execute(ID_GAME_DONE));
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_NE(PictureOf(m_doc.m_HiddenBoard, 8, 8), first);

    // Nor do two documents made at the same moment deal alike.
    CPrismelDoc other;
    other.OnNewGame();
    EXPECT_NE(PictureOf(other.m_HiddenBoard, 8, 8), first);
}

// More marbles than cells: every cell gets one, the lower codes win, and the counts are lowered
// to what lies on the board, for this game and the next.
struct OverfullCase {
    Counts8 requested;
    Counts8 placed;
};

TEST_F(Placement, OverfullBoardsAreFilledInCodeOrderAndTheCountsLowered) {
    constexpr OverfullCase cases[] = {
        {{9, 9, 9, 9, 9, 9, 9, 9}, {9, 7, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 9, 9}, {0, 0, 0, 0, 0, 0, 9, 7}},
        {{5, 0, 5, 0, 5, 0, 5, 0}, {5, 0, 5, 0, 5, 0, 1, 0}},
        {{0, 0, 0, 0, 0, 16, 1, 0}, {0, 0, 0, 0, 0, 16, 0, 0}},
    };
    m_doc.SetBoardSize(4, 4);
    for (const OverfullCase& c : cases) {
        for (unsigned seed = 0; seed < 100; ++seed) {
            m_doc.m_bGameOver = true;
            m_doc.SetMarbleCounts(c.requested);
            m_doc.SetRandomEngine(std::mt19937(seed));
            m_doc.OnNewGame();
            const auto census = Census(m_doc.m_HiddenBoard, 4, 4);
            for (int k = 0; k < MarbleKindCount; ++k) {
                ASSERT_EQ(census[k], c.placed[k]) << "kind " << k << ", seed " << seed;
            }
            ASSERT_EQ(census[EmptyCell], 0) << "seed " << seed;
            ASSERT_EQ(Counts(m_doc), c.placed) << "seed " << seed;
            ASSERT_FALSE(m_doc.m_bGameOver);
        }
    }
    // The lowered counts are the settings now: the next game deals the same numbers.
    m_doc.m_bGameOver = true;
    m_doc.SetMarbleCounts(cases[0].requested);
    m_doc.OnNewGame();
    m_doc.m_bGameOver = true;
    m_doc.OnNewGame();
    EXPECT_EQ(Counts(m_doc), cases[0].placed);
}

TEST_F(Placement, EveryRequestedMarbleFindsACellWhenThereIsRoom) {
    m_doc.SetBoardSize(5, 7);
    const Counts8 requested{4, 0, 3, 9, 1, 2, 7, 9};  // 35 marbles, 35 cells
    for (unsigned seed = 0; seed < 50; ++seed) {
        m_doc.m_bGameOver = true;
        m_doc.SetMarbleCounts(requested);
        m_doc.SetRandomEngine(std::mt19937(seed));
        m_doc.OnNewGame();
        const auto census = Census(m_doc.m_HiddenBoard, 5, 7);
        for (int k = 0; k < MarbleKindCount; ++k) {
            ASSERT_EQ(census[k], requested[k]) << "kind " << k << ", seed " << seed;
        }
        ASSERT_EQ(Counts(m_doc), requested);
    }
}

}  // namespace
