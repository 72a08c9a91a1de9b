// The game document: settings, the hidden board and the player's marks, the fired ports, the
// display flags and the lifecycle of a game. The board view reads and writes its members directly.
//
// Terminology: a board has C columns and R rows (m_nColumns, m_nRows, 4..32); cell (c, r) is
// column c from the left and row r from the top; boards are indexed [column][row]. A port is one
// end of a row or column: column -1 (left), column C (right), row -1 (top) or row R (bottom).
#pragma once

#include <cstdint>
#include <random>
#include <span>

#include "framework/Document.h"
#include "model/Board.h"
#include "model/MarbleTable.h"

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
    void OnGameDone();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

    bool OnNewDocument() override;
    void Serialize(CArchive& archive) override;  // the game is never stored

private:
    std::mt19937 m_random;
};
