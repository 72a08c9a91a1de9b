// The game document: reset, placement, settings, the moves and the New and Done commands.
#include "model/PrismelDoc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "framework/MessageBox.h"
#include "model/Verdict.h"
#include "res/resource.h"

const CRuntimeClass CPrismelDoc::RuntimeClass =
    DynamicRuntimeClass<CPrismelDoc>("CPrismelDoc", &CDocument::RuntimeClass);

namespace {

constexpr std::array<MessageMapEntry<CPrismelDoc>, 4> MessageMap{{
    EnablingEntry(ID_FILE_NEW, &CPrismelDoc::OnUpdateNewGame),
    EnablingEntry(ID_GAME_DONE, &CPrismelDoc::OnUpdateGameDone),
    CommandEntry(ID_FILE_NEW, &CPrismelDoc::OnNewGame),
    CommandEntry(ID_GAME_DONE, &CPrismelDoc::OnGameDone),
}};

std::mt19937 SeededFromTheSystem() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937(seed);
}

// The fired flag of the port (column, row), or none for a cell or a corner.
template <class Doc>
auto* FiredFlag(Doc& doc, int column, int row) {
    decltype(&doc.m_bFiredLeft[0]) flag = nullptr;
    switch (PortSideOf(column, row, doc.m_nColumns, doc.m_nRows)) {
    case PortSide::Left: flag = &doc.m_bFiredLeft[row]; break;
    case PortSide::Right: flag = &doc.m_bFiredRight[row]; break;
    case PortSide::Top: flag = &doc.m_bFiredTop[column]; break;
    case PortSide::Bottom: flag = &doc.m_bFiredBottom[column]; break;
    case PortSide::None: break;
    }
    return flag;
}

}  // namespace

CPrismelDoc::CPrismelDoc()
    : m_bGameOver(true),
      m_nMaxPoints(0),
      m_nMarbleCount{1, 1, 1, 1, 1, 1, 1, 1},
      m_nColumns(8),
      m_nRows(8),
      m_bFiredLeft{},
      m_bFiredRight{},
      m_bFiredTop{},
      m_bFiredBottom{},
      m_bShowHidden(false),
      m_bHiddenShown(false),
      m_random(SeededFromTheSystem()) {
    // The whole arrays start empty, not only the part ResetBoard covers.
    std::fill_n(&m_GuessBoard[0][0], MaxBoardSize * MaxBoardSize, EmptyCell);
    std::fill_n(&m_HiddenBoard[0][0], MaxBoardSize * MaxBoardSize, EmptyCell);
    ResetBoard();
    m_bGameOver = true;
}

void CPrismelDoc::ResetBoard() {
    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            m_GuessBoard[c][r] = EmptyCell;
            m_HiddenBoard[c][r] = EmptyCell;
        }
    }
    for (int c = 0; c < m_nColumns; ++c) {
        m_bFiredTop[c] = false;
        m_bFiredBottom[c] = false;
    }
    for (int r = 0; r < m_nRows; ++r) {
        m_bFiredLeft[r] = false;
        m_bFiredRight[r] = false;
    }
    m_bHiddenShown = false;
    m_bShowHidden = false;
}

// Selection sampling: each cell in turn gets kind k with probability left[k] / remaining.
// When the counts exceed the cells, the lower codes win and the counts are lowered to what fitted.
void CPrismelDoc::PlaceMarbles() {
    int remaining = m_nColumns * m_nRows;
    int left[MarbleKindCount];
    std::copy(std::begin(m_nMarbleCount), std::end(m_nMarbleCount), left);

    for (int c = 0; c < m_nColumns; ++c) {
        for (int r = 0; r < m_nRows; ++r) {
            int pick = static_cast<int>(m_random() % static_cast<unsigned>(remaining));
            m_HiddenBoard[c][r] = EmptyCell;
            for (int k = 0; k < MarbleKindCount; ++k) {
                if (pick < left[k] && left[k] > 0) {
                    m_HiddenBoard[c][r] = static_cast<CellCode>(k);
                    --left[k];
                    break;
                }
                pick -= left[k];
            }
            --remaining;
        }
    }
    for (int k = 0; k < MarbleKindCount; ++k) {
        if (left[k] > 0) {
            m_nMarbleCount[k] = static_cast<std::int8_t>(m_nMarbleCount[k] - left[k]);
        }
    }
    m_bGameOver = false;
}

void CPrismelDoc::SetBoardSize(int columns, int rows) {
    m_nColumns = std::clamp(columns, MinBoardSize, MaxBoardSize);
    m_nRows = std::clamp(rows, MinBoardSize, MaxBoardSize);
    ResetBoard();
    UpdateAllViews(nullptr, 0, nullptr);
}

void CPrismelDoc::SetMarbleCounts(std::span<const int, MarbleKindCount> counts) {
    for (int k = 0; k < MarbleKindCount; ++k) {
        m_nMarbleCount[k] = static_cast<std::int8_t>(static_cast<std::uint8_t>(counts[k] & 0xFF));
    }
}

void CPrismelDoc::GetMarbleCounts(std::span<int, MarbleKindCount> counts) const {
    std::copy(std::begin(m_nMarbleCount), std::end(m_nMarbleCount), counts.begin());
}

void CPrismelDoc::SetShowHidden(bool show) {
    m_bShowHidden = show;
    if (show) {
        m_bHiddenShown = true;
    }
}

bool CPrismelDoc::FirePort(int column, int row) {
    bool* fired = m_bGameOver ? nullptr : FiredFlag(*this, column, row);
    if (!fired) {
        return false;
    }
    *fired = true;
    return true;
}

bool CPrismelDoc::IsPortFired(int column, int row) const {
    const bool* fired = FiredFlag(*this, column, row);
    return fired && *fired;
}

bool CPrismelDoc::StepMark(int column, int row, MarkStep step) {
    if (m_bGameOver || !IsCell(column, row, m_nColumns, m_nRows)) {
        return false;
    }
    CellCode& mark = m_GuessBoard[column][row];
    mark = static_cast<CellCode>((mark + (step == MarkStep::Forward ? 1 : CellCodeCount - 1)) % CellCodeCount);
    if (m_bShowHidden) {
        SetShowHidden(false);
    }
    return true;
}

void CPrismelDoc::OnUpdateNewGame(CCmdUI* ui) { ui->Enable(m_bGameOver); }

void CPrismelDoc::OnUpdateGameDone(CCmdUI* ui) { ui->Enable(!m_bGameOver); }

void CPrismelDoc::OnNewGame() {
    ResetBoard();
    PlaceMarbles();
    m_nMaxPoints = ComputeMaxPoints();
    UpdateAllViews(nullptr, 0, nullptr);
}

// The game ends once the player has closed the verdict: until then it is still the one in play.
CTask<> CPrismelDoc::OnGameDone() {
    const int wrong = CountWrongPositions();
    // Named before the wait: GCC 12 destroys a conditional's temporary twice inside co_await.
    std::string verdict = wrong != 0 ? FailureVerdict(wrong) : SuccessVerdict(ComputeScore(), m_nMaxPoints);
    co_await AfxMessageBox(std::move(verdict));
    m_bGameOver = true;
}

bool CPrismelDoc::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CPrismelDoc>(*this, MessageMap, id, phase, ui) ||
           CDocument::OnCmdMsg(id, phase, ui);
}

bool CPrismelDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CPrismelDoc::Serialize(CArchive&) {}
