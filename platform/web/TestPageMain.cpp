// The entry point of the test page: the program as the page has it, plus what the page's test
// hook asks of it (page/testhook.js): seeding the next New, and setting a board up.
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "model/PrismelDoc.h"
#include "platform/web/WebProgramMain.h"
#include "tests/support/BoardAlphabet.h"
#include "view/PrismelView.h"

extern "C" {
char* prismel_test_board_rows();
void prismel_test_board_loaded();
}

namespace {

constexpr int SeedRequest = 1;       // b: the seed
constexpr int LoadBoardRequest = 2;  // the rows: prismel_test_board_rows; answered when drawn

std::vector<std::string> BoardRows() {
    std::vector<std::string> rows;
    if (char* text = prismel_test_board_rows()) {
        std::istringstream lines(text);
        std::free(text);
        for (std::string row; std::getline(lines, row);) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The rows on the hidden board and on the marks alike, every port fired, a game on: the board
// the slowest presses are measured on.
void LoadBoard(CPrismelDoc& doc, CPrismelView& view, const std::vector<std::string>& rows) {
    if (rows.empty()) {
        return;
    }
    doc.SetBoardSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int r = 0; r < doc.m_nRows; ++r) {
        for (int c = 0; c < doc.m_nColumns; ++c) {
            const std::string& row = rows[static_cast<std::size_t>(r)];
            const char letter = static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : '.';
            doc.m_HiddenBoard[c][r] = doc.m_GuessBoard[c][r] = CellOfLetter(letter).value_or(CellCode{EmptyCell});
        }
    }
    for (int i = 0; i < MaxBoardSize; ++i) {
        doc.m_bFiredTop[i] = doc.m_bFiredBottom[i] = doc.m_bFiredLeft[i] = doc.m_bFiredRight[i] = true;
    }
    view.FitWindowToBoard();
    doc.m_bGameOver = false;
    doc.m_nMaxPoints = doc.ComputeMaxPoints();
    view.InvalidateView();
}

void HandleTestEvent(const WebEvent& event) {
    CFrameWnd* frame = AfxGetMainWnd();
    auto* doc = frame ? dynamic_cast<CPrismelDoc*>(frame->GetActiveDocument()) : nullptr;
    auto* view = frame ? dynamic_cast<CPrismelView*>(frame->GetActiveView()) : nullptr;
    if (event.a == SeedRequest && doc) {
        doc->SetRandomEngine(std::mt19937(static_cast<std::mt19937::result_type>(static_cast<unsigned>(event.b))));
    } else if (event.a == LoadBoardRequest && doc && view) {
        LoadBoard(*doc, *view, BoardRows());
        prismel_test_board_loaded();
    }
}

}  // namespace

int main() {
    return WebProgramMain([] { return std::make_unique<CPrismelApp>(); }, HandleTestEvent);
}
