// The game document: its initial state, the settings, the New and Done commands and their enabling.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <sstream>

#include "framework/Archive.h"
#include "res/resource.h"
#include "tests/core/DocumentFixture.h"

namespace {

using Document = DocumentFixture;
using Counts8 = std::array<int, MarbleKindCount>;

TEST_F(Document, StartsAsAnEmptyEightByEightBoardWithNoGame) {
    EXPECT_TRUE(m_doc.m_bGameOver);
    EXPECT_EQ(m_doc.m_nColumns, 8);
    EXPECT_EQ(m_doc.m_nRows, 8);
    EXPECT_EQ(Counts(m_doc), (Counts8{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(AllCellsAre(m_doc.m_GuessBoard, EmptyCell));
    EXPECT_TRUE(AllCellsAre(m_doc.m_HiddenBoard, EmptyCell));
    for (int i = 0; i < MaxBoardSize; ++i) {
        EXPECT_FALSE(m_doc.m_bFiredLeft[i] || m_doc.m_bFiredRight[i] || m_doc.m_bFiredTop[i] ||
                     m_doc.m_bFiredBottom[i])
            << i;
    }
    EXPECT_FALSE(m_doc.m_bShowHidden);
    EXPECT_FALSE(m_doc.m_bHiddenShown);
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    EXPECT_FALSE(Enabled(ID_GAME_DONE));
}

TEST_F(Document, TheFrameworkCreatesItByClassName) {
    EXPECT_STREQ(CPrismelDoc::RuntimeClass.m_lpszClassName, "CPrismelDoc");
    const std::unique_ptr<CObject> made(CPrismelDoc::RuntimeClass.CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(&CDocument::RuntimeClass));
    EXPECT_EQ(made->GetRuntimeClass(), &CPrismelDoc::RuntimeClass);
}

TEST_F(Document, NewWithTheDefaultsPlacesOneMarbleOfEachKind) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));

    const auto census = Census(m_doc.m_HiddenBoard, 8, 8);
    for (int k = 0; k < MarbleKindCount; ++k) {
        EXPECT_EQ(census[k], 1) << "kind " << k;
    }
    EXPECT_EQ(census[EmptyCell], 56);
    EXPECT_TRUE(AllCellsAre(m_doc.m_GuessBoard, EmptyCell));
    EXPECT_EQ(Counts(m_doc), (Counts8{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(m_doc.m_bGameOver);
    EXPECT_EQ(m_doc.GetMaxPoints(), 56);
    // One full redraw, from nobody in particular.
    ASSERT_EQ(m_view.m_updates.size(), 1u);
    EXPECT_EQ(m_view.m_updates[0].sender, nullptr);
    EXPECT_EQ(m_view.m_updates[0].hint, 0);
    EXPECT_EQ(m_view.m_updates[0].hintObject, nullptr);
    EXPECT_EQ(m_view.m_nInvalidated, 1);
}

TEST_F(Document, NewWithNoMarblesStillStartsAGame) {
    m_doc.SetMarbleCounts(std::array<int, MarbleKindCount>{});
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_TRUE(AllCellsAre(m_doc.m_HiddenBoard, EmptyCell));
    EXPECT_FALSE(m_doc.m_bGameOver);
    EXPECT_TRUE(Enabled(ID_GAME_DONE));
}

TEST_F(Document, NewAndDoneAreEachAvailableInOneStateOnly) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_FALSE(Enabled(ID_FILE_NEW));
    EXPECT_TRUE(Enabled(ID_GAME_DONE));

    // New during a game is dropped: the hidden board stays as dealt.
    const auto dealt = PictureOf(m_doc.m_HiddenBoard, 8, 8);
    m_doc.m_GuessBoard[0][0] = RedMarble;
    EXPECT_FALSE(Execute(ID_FILE_NEW));
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), dealt);
    EXPECT_EQ(m_doc.m_GuessBoard[0][0], RedMarble);

    ASSERT_TRUE(Execute(ID_GAME_DONE));
    EXPECT_TRUE(Enabled(ID_FILE_NEW));
    EXPECT_FALSE(Enabled(ID_GAME_DONE));
    EXPECT_FALSE(Execute(ID_GAME_DONE));
    EXPECT_EQ(m_messages.size(), 1u);
}

// Save is the document base's, not the game's; everything else belongs to other targets.
TEST_F(Document, TheMessageMapAnswersForNewDoneAndTheBasesSave) {
    for (UINT id : {ID_FILE_NEW, ID_GAME_DONE}) {
        CCmdUI ui(id);
        EXPECT_TRUE(m_doc.OnCmdMsg(id, CommandPhase::Update, &ui)) << id;
        EXPECT_TRUE(m_doc.OnCmdMsg(id, CommandPhase::Probe, nullptr)) << id;
    }
    EXPECT_TRUE(m_doc.OnCmdMsg(ID_FILE_SAVE, CommandPhase::Probe, nullptr));
    for (UINT id : {ID_FILE_OPEN, ID_APP_ABOUT, ID_OPTIONS_BOARDSIZE, ID_OPTIONS_SHOWACTUAL}) {
        CCmdUI ui(id);
        EXPECT_FALSE(m_doc.OnCmdMsg(id, CommandPhase::Update, &ui)) << id;
        EXPECT_FALSE(m_doc.OnCmdMsg(id, CommandPhase::Probe, nullptr)) << id;
    }
}

TEST_F(Document, DoneShowsTheVerdictAndKeepsTheBoardsInView) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    std::copy(&m_doc.m_HiddenBoard[0][0], &m_doc.m_HiddenBoard[0][0] + MaxBoardSize * MaxBoardSize,
              &m_doc.m_GuessBoard[0][0]);
    m_doc.m_bFiredLeft[3] = true;
    m_view.m_updates.clear();

    ASSERT_TRUE(Execute(ID_GAME_DONE));

    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "You solved the puzzle with final score of 54 out of 56 points (96.43%).");
    EXPECT_EQ(m_messages[0].type, MB_OK);
    EXPECT_TRUE(m_doc.m_bGameOver);
    EXPECT_TRUE(m_view.m_updates.empty());
    EXPECT_EQ(PictureOf(m_doc.m_GuessBoard, 8, 8), PictureOf(m_doc.m_HiddenBoard, 8, 8));
    EXPECT_TRUE(m_doc.m_bFiredLeft[3]);
}

TEST_F(Document, TheNextNewStartsFromEmptyBoardsAndUnfiredPorts) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    m_doc.m_GuessBoard[2][3] = BlackMarble;
    m_doc.m_bFiredTop[1] = m_doc.m_bFiredBottom[7] = m_doc.m_bFiredLeft[0] = m_doc.m_bFiredRight[5] = true;
    m_doc.SetShowHidden(true);
    ASSERT_TRUE(Execute(ID_GAME_DONE));
    // The game's end leaves everything in view until the next New.
    EXPECT_TRUE(m_doc.m_bShowHidden);
    EXPECT_EQ(m_doc.m_GuessBoard[2][3], BlackMarble);

    ASSERT_TRUE(Execute(ID_FILE_NEW));
    EXPECT_TRUE(AllCellsAre(m_doc.m_GuessBoard, EmptyCell));
    EXPECT_FALSE(m_doc.m_bFiredTop[1] || m_doc.m_bFiredBottom[7] || m_doc.m_bFiredLeft[0] ||
                 m_doc.m_bFiredRight[5]);
    EXPECT_FALSE(m_doc.m_bShowHidden);
    EXPECT_FALSE(m_doc.m_bHiddenShown);
    EXPECT_EQ(Census(m_doc.m_HiddenBoard, 8, 8)[EmptyCell], 56);
}

struct SizeCase {
    int columns, rows;
    int expectedColumns, expectedRows;
};

TEST_F(Document, SetBoardSizeClampsEachSideResetsAndRedraws) {
    constexpr SizeCase cases[] = {
        {2, 40, 4, 32}, {33, 3, 32, 4}, {4, 32, 4, 32}, {32, 4, 32, 4}, {17, 9, 17, 9},
        {0, -5, 4, 4}, {INT_MIN, INT_MAX, 4, 32}, {INT_MAX, INT_MIN, 32, 4},
    };
    for (const SizeCase& c : cases) {
        // Leave something behind on the widest board, so a reset that misses cells shows.
        m_doc.SetBoardSize(32, 32);
        m_doc.m_GuessBoard[31][31] = m_doc.m_HiddenBoard[0][31] = BlackMarble;
        m_doc.m_GuessBoard[3][3] = m_doc.m_HiddenBoard[3][3] = RedMarble;
        m_doc.m_bFiredRight[3] = m_doc.m_bFiredBottom[3] = true;
        m_doc.SetShowHidden(true);
        m_view.m_updates.clear();

        m_doc.SetBoardSize(c.columns, c.rows);

        EXPECT_EQ(m_doc.m_nColumns, c.expectedColumns) << c.columns << " x " << c.rows;
        EXPECT_EQ(m_doc.m_nRows, c.expectedRows) << c.columns << " x " << c.rows;
        EXPECT_EQ(Census(m_doc.m_GuessBoard, m_doc.m_nColumns, m_doc.m_nRows)[EmptyCell],
                  m_doc.m_nColumns * m_doc.m_nRows);
        EXPECT_EQ(Census(m_doc.m_HiddenBoard, m_doc.m_nColumns, m_doc.m_nRows)[EmptyCell],
                  m_doc.m_nColumns * m_doc.m_nRows);
        EXPECT_FALSE(m_doc.m_bFiredRight[3] || m_doc.m_bFiredBottom[3]);
        EXPECT_FALSE(m_doc.m_bShowHidden || m_doc.m_bHiddenShown);
        ASSERT_EQ(m_view.m_updates.size(), 1u);
        EXPECT_EQ(m_view.m_updates[0].sender, nullptr);
        EXPECT_EQ(m_view.m_updates[0].hint, 0);
    }
    EXPECT_TRUE(m_doc.m_bGameOver);
}

TEST_F(Document, SetMarbleCountsKeepsTheLowEightBitsAsASignedCount) {
    m_doc.m_GuessBoard[1][1] = RedMarble;
    m_view.m_updates.clear();

    m_doc.SetMarbleCounts(Counts8{0, 9, 127, 128, 255, 256, 300, -1});
    EXPECT_EQ(Counts(m_doc), (Counts8{0, 9, 127, -128, -1, 0, 44, -1}));
    m_doc.SetMarbleCounts(Counts8{-128, -129, -256, 511, 2, 3, 4, 5});
    EXPECT_EQ(Counts(m_doc), (Counts8{-128, 127, 0, -1, 2, 3, 4, 5}));

    // No reset and no redraw: the counts take effect at the next New.
    EXPECT_EQ(m_doc.m_GuessBoard[1][1], RedMarble);
    EXPECT_TRUE(m_view.m_updates.empty());
}

TEST_F(Document, ShowingTheHiddenBoardOnceForfeitsUntilTheNextReset) {
    m_doc.SetShowHidden(true);
    EXPECT_TRUE(m_doc.m_bShowHidden);
    EXPECT_TRUE(m_doc.m_bHiddenShown);
    m_doc.SetShowHidden(false);
    EXPECT_FALSE(m_doc.m_bShowHidden);
    EXPECT_TRUE(m_doc.m_bHiddenShown);
    m_doc.ResetBoard();
    EXPECT_FALSE(m_doc.m_bHiddenShown);
    m_doc.SetShowHidden(false);
    EXPECT_FALSE(m_doc.m_bHiddenShown);
}

TEST_F(Document, ResetBoardLeavesTheGameStateAndSettingsAlone) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    m_doc.SetMarbleCounts(Counts8{2, 0, 0, 0, 0, 0, 0, 3});
    m_doc.ResetBoard();
    EXPECT_FALSE(m_doc.m_bGameOver);
    EXPECT_EQ(m_doc.GetMaxPoints(), 56);
    EXPECT_EQ(Counts(m_doc), (Counts8{2, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_TRUE(AllCellsAre(m_doc.m_HiddenBoard, EmptyCell));
}

TEST_F(Document, NeitherNewDocumentNorSerializeTouchTheGame) {
    ASSERT_TRUE(Execute(ID_FILE_NEW));
    const auto dealt = PictureOf(m_doc.m_HiddenBoard, 8, 8);
    EXPECT_TRUE(m_doc.OnNewDocument());
    EXPECT_FALSE(m_doc.m_bGameOver);
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), dealt);

    std::ostringstream stored;
    CArchive storing(stored);
    m_doc.Serialize(storing);
    EXPECT_TRUE(stored.str().empty());
    EXPECT_EQ(PictureOf(m_doc.m_HiddenBoard, 8, 8), dealt);
}

}  // namespace

// The title is the path's last part, byte for byte: a UTF-8 name must not come back re-encoded
// from the narrow code page that Windows' file-system library reads a narrow string in.
TEST_F(Document, ItsTitleIsTheLastPartOfItsPathAsWritten) {
    const char* const cyrillicAndHan = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb7\xd0\xbc\xd0\xb0-\xe6\xa3\x8b.txt";
    struct Case {
        std::string path;
        std::string title;
    };
    const Case cases[] = {
        {"notes.txt", "notes.txt"},
        {"/home/player/games/notes.txt", "notes.txt"},
        {std::string("/tmp/") + cyrillicAndHan, cyrillicAndHan},
    };
    for (const Case& c : cases) {
        m_doc.SetPathName(c.path);
        EXPECT_EQ(m_doc.GetTitle(), c.title) << c.path;
    }
#ifdef _WIN32
    m_doc.SetPathName(std::string("C:\\users\\player\\") + cyrillicAndHan);
    EXPECT_EQ(m_doc.GetTitle(), cyrillicAndHan);
#endif
}
