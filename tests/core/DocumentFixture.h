// A game document with a view attached and the message box captured, routed to as the shell routes
// a menu command (the view and frame have no say here).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/MessageBox.h"
#include "model/PrismelDoc.h"
#include "tests/core/BoardPicture.h"
#include "tests/core/FakeView.h"

class DocumentFixture : public testing::Test {
protected:
    struct Message {
        std::string text;
        UINT type;
    };

    void SetUp() override {
        m_previousHandler = SetMessageBoxHandler([this](const std::string& text, UINT type, CCompletion<int> done) {
            m_messages.push_back({text, type});
            done(IDOK);
        });
        m_doc.AddView(&m_view);
    }
    void TearDown() override { SetMessageBoxHandler(m_previousHandler); }

    bool Enabled(UINT id) {
        CCmdUI ui(id);
        UpdateCommandUI(Chain(), ui);
        return ui.m_bEnabled;
    }
    bool Execute(UINT id) { return ExecuteCommand(Chain(), id); }

    std::array<CCmdTarget*, 1> Chain() { return {&m_doc}; }

    CPrismelDoc m_doc;
    CFakeView m_view;
    std::vector<Message> m_messages;

private:
    MessageBoxHandler m_previousHandler;
};

// Every cell of a whole 32 x 32 array, not only the board in use.
inline bool AllCellsAre(const CellCode (&board)[MaxBoardSize][MaxBoardSize], CellCode code) {
    for (const auto& column : board) {
        for (CellCode cell : column) {
            if (cell != code) {
                return false;
            }
        }
    }
    return true;
}

inline std::array<int, MarbleKindCount> Counts(const CPrismelDoc& doc) {
    std::array<int, MarbleKindCount> counts{};
    doc.GetMarbleCounts(counts);
    return counts;
}

// How many cells of the board in use hold each code.
inline std::array<int, CellCodeCount> Census(const CellCode (&board)[MaxBoardSize][MaxBoardSize],
                                             int columns, int rows) {
    std::array<int, CellCodeCount> census{};
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            ++census.at(board[c][r]);
        }
    }
    return census;
}
