// The board view's input: clicks on cells and ports, the button releases that wipe the light,
// and the Options commands that belong to the view.
#include <optional>

#include "framework/FrameWnd.h"
#include "framework/Menu.h"
#include "model/PrismelDoc.h"
#include "res/resource.h"
#include "view/BoardHit.h"
#include "view/PrismelView.h"

namespace {

// The view's message map; what it does not list goes on to CView's.
const std::array<MessageMapEntry<CPrismelView>, 6> MessageMap{{
    CommandEntry(ID_OPTIONS_SHOWACTUAL, &CPrismelView::OnOptionsShowActual),
    EnablingEntry(ID_OPTIONS_SHOWACTUAL, &CPrismelView::OnUpdateOptionsShowActual),
    CommandEntry(ID_OPTIONS_MARBLES, &CPrismelView::OnOptionsMarbles),
    EnablingEntry(ID_OPTIONS_MARBLES, &CPrismelView::OnUpdateOptionsSettings),
    CommandEntry(ID_OPTIONS_BOARDSIZE, &CPrismelView::OnOptionsBoardSize),
    EnablingEntry(ID_OPTIONS_BOARDSIZE, &CPrismelView::OnUpdateOptionsSettings),
}};

// The port's fired flag in the document; the hit must be a port.
bool& FiredFlag(CPrismelDoc& doc, const BoardHit& hit) {
    switch (hit.side) {
    case PortSide::Left: return doc.m_bFiredLeft[hit.row];
    case PortSide::Right: return doc.m_bFiredRight[hit.row];
    case PortSide::Top: return doc.m_bFiredTop[hit.column];
    default: return doc.m_bFiredBottom[hit.column];
    }
}

// A click that the game takes: a document, a game in progress, and not a corner.
std::optional<BoardHit> TakenClick(const CPrismelDoc* doc, CPoint point) {
    if (!doc || doc->m_bGameOver) {
        return std::nullopt;
    }
    const BoardHit hit = HitTest(point, doc->m_nColumns, doc->m_nRows);
    return hit.kind == HitKind::Corner ? std::nullopt : std::optional(hit);
}

}  // namespace

void CPrismelView::OnLButtonDown(UINT, CPoint point) {
    CPrismelDoc* doc = GetDocument();
    const std::optional<BoardHit> hit = TakenClick(doc, point);
    if (!hit) {
        return;
    }
    if (hit->kind == HitKind::Cell) {
        StepCell(hit->column, hit->row, 1);
        return;
    }
    // Flag and mark before the light, so exits through this port are painted over the mark.
    FiredFlag(*doc, *hit) = true;
    switch (hit->side) {
    case PortSide::Left: DrawLeftMark(hit->row); break;
    case PortSide::Right: DrawRightMark(hit->row); break;
    case PortSide::Top: DrawTopMark(hit->column); break;
    default: DrawBottomMark(hit->column); break;
    }
    FireBeam(hit->column, hit->row, WhiteLight, Real);
}

void CPrismelView::OnRButtonDown(UINT, CPoint point) {
    CPrismelDoc* doc = GetDocument();
    const std::optional<BoardHit> hit = TakenClick(doc, point);
    if (!hit) {
        return;
    }
    if (hit->kind == HitKind::Cell) {
        StepCell(hit->column, hit->row, CellCodeCount - 1);
        return;
    }
    FireBeam(hit->column, hit->row, WhiteLight, Preview);
    // A fired port shows its real exits over the preview.
    if (FiredFlag(*doc, *hit)) {
        FireBeam(hit->column, hit->row, WhiteLight, Real);
    }
}

void CPrismelView::StepCell(int column, int row, int step) {
    CPrismelDoc* doc = GetDocument();
    CellCode& cell = doc->m_GuessBoard[column][row];
    cell = static_cast<CellCode>((cell + step) % CellCodeCount);
    if (doc->m_bShowHidden) {
        // Marking goes on the guesses, so they come back into view; the score stays forfeited.
        doc->SetShowHidden(false);
        if (CFrameWnd* frame = GetParentFrame()) {
            if (CMenu* menu = frame->GetMenu()) {
                menu->CheckMenuItem(ID_OPTIONS_SHOWACTUAL, MF_BYCOMMAND | MF_UNCHECKED);
            }
        }
    }
    CClientDC dc(this);
    DrawBitmap(&dc, CellBitmapIndex(doc->m_GuessBoard[column][row]), ColumnToX(column), RowToY(row));
}

void CPrismelView::OnLButtonUp(UINT, CPoint) { InvalidateView(); }

void CPrismelView::OnRButtonUp(UINT, CPoint) { InvalidateView(); }

void CPrismelView::OnOptionsShowActual() {
    if (CPrismelDoc* doc = GetDocument()) {
        doc->SetShowHidden(!doc->m_bShowHidden);
        InvalidateView();
    }
}

void CPrismelView::OnUpdateOptionsShowActual(CCmdUI* pCmdUI) {
    if (const CPrismelDoc* doc = GetDocument()) {
        pCmdUI->SetCheck(doc->m_bShowHidden ? 1 : 0);
    }
}

void CPrismelView::OnUpdateOptionsSettings(CCmdUI* pCmdUI) {
    if (const CPrismelDoc* doc = GetDocument()) {
        pCmdUI->Enable(doc->m_bGameOver);
    }
}

bool CPrismelView::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CPrismelView>(*this, MessageMap, id, phase, ui) ||
           CView::OnCmdMsg(id, phase, ui);
}
