// The game document: settings, the hidden board and the player's marks, the fired ports, the
// display flags, the lifecycle of a game and the player's moves. The board view reads its members
// and makes its changes through the moves.
//
// Terminology: a board has C columns and R rows (m_nColumns, m_nRows); cells and ports are in
// the cell coordinates of model/Board.h.
#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "framework/Document.h"
#include "framework/Task.h"
#include "model/Board.h"
#include "model/MarbleTable.h"

// Which way a mark on a cell steps through the ten cell codes.
enum class MarkStep { Forward, Back };

class CPrismelDoc : public CDocument {
public:
    CPrismelDoc();

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    bool m_bGameOver;  // true while no game is in progress
    int m_nMaxPoints;  // points available in the current game; set by every New
    std::int8_t m_nMarbleCount[MarbleKindCount];
    int m_nColumns;
    int m_nRows;
    bool m_bFiredLeft[MaxBoardSize];    // per row
    bool m_bFiredRight[MaxBoardSize];   // per row
    bool m_bFiredTop[MaxBoardSize];     // per column
    bool m_bFiredBottom[MaxBoardSize];  // per column
    CellCode m_GuessBoard[MaxBoardSize][MaxBoardSize];
    CellCode m_HiddenBoard[MaxBoardSize][MaxBoardSize];
    bool m_bShowHidden;   // the view draws the HiddenBoard in place of the GuessBoard
    bool m_bHiddenShown;  // the HiddenBoard was shown since the last ResetBoard: the score is 0

    // Game operations.
    void ResetBoard();
    void PlaceMarbles();
    void SetBoardSize(int columns, int rows);  // clamps each to MinBoardSize..MaxBoardSize
    void SetMarbleCounts(std::span<const int, MarbleKindCount> counts);
    void GetMarbleCounts(std::span<int, MarbleKindCount> counts) const;
    int GetMaxPoints() const { return m_nMaxPoints; }
    void SetShowHidden(bool show);

    // The player's moves. A move on the board is taken only during a game and only where it
    // applies; each says whether it was taken, so that the caller shows what changed.
    // Fires the port (column, row): its fired flag is set. Not taken on a cell or a corner.
    bool FirePort(int column, int row);
    // The port (column, row) was fired in this game; false for a cell or a corner.
    bool IsPortFired(int column, int row) const;
    // The mark on the cell (column, row) steps to the next code, or back to the one before, round
    // the ten. A mark goes on the marks, so they come back into view if the HiddenBoard was shown;
    // the score stays forfeited.
    bool StepMark(int column, int row, MarkStep step);
    // Shows the HiddenBoard in place of the marks, or the marks again; taken in or out of a game.
    void ToggleActualBoard() { SetShowHidden(!m_bShowHidden); }

    // Scoring.
    int ComputeMaxPoints() const;
    int ComputeScore() const;
    int CountWrongPositions() const;

    // Placement draws from this generator. It is seeded once, from a non-deterministic source,
    // when the document is made; tests give it a seeded one to reproduce a board.
    void SetRandomEngine(const std::mt19937& engine) { m_random = engine; }

    // Commands.
    void OnUpdateNewGame(CCmdUI* ui);
    void OnUpdateGameDone(CCmdUI* ui);
    void OnNewGame();
    CTask<> OnGameDone();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;  // the game is never stored

private:
    std::mt19937 m_random;
};
