// Placing the marbles: selection sampling cell by cell from one generator per document, seeded once.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/core/DocumentFixture.h"

namespace {

using Placement = DocumentFixture;
using Counts8 = std::array<int, MarbleKindCount>;
using Picture = std::vector<std::string>;

// Golden boards for one seed, checked against an independent model of the generator and of the
// sampling. Placement uses mt19937 and its own modulo, whose results the language fixes, so they
// hold on every platform.
TEST_F(Placement, ASeededGeneratorDealsKnownBoards) {
    m_doc.SetRandomEngine(std::mt19937(20240611u));

    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), (Picture{
                                                       "...g..y.",
                                                       ".c......",
                                                       "....b...",
                                                       "...k....",
                                                       "........",
                                                       "..r.....",
                                                       "......m.",
                                                       "......w.",
                                                   }));
    ASSERT_TRUE(Execute(ID_GAME_DONE));

    // The next game draws on from where the first stopped: one number per cell, 64 so far.
    m_doc.SetBoardSize(6, 5);
    m_doc.SetMarbleCounts(Counts8{3, 2, 2, 1, 1, 1, 2, 2});
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 6, 5), (Picture{
                                                       "..r.rm",
                                                       ".y.kwg",
                                                       ".k..wb",
                                                       "..r...",
                                                       "cg.b..",
                                                   }));
    EXPECT_EQ(Counts(m_doc), (Counts8{3, 2, 2, 1, 1, 1, 2, 2}));
}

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
