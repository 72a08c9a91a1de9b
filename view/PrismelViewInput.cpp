// The board view's input: clicks on cells and ports, the button releases that wipe the light,
// and the Options commands that belong to the view.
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

}  // namespace

void CPrismelView::OnLButtonDown(UINT, CPoint point) { OnBoardPress(MouseButton::Left, point); }

void CPrismelView::OnRButtonDown(UINT, CPoint point) { OnBoardPress(MouseButton::Right, point); }

// The left button steps a mark forward and fires a port; the right steps a mark back and previews
// the light of a port, with its real exits over the preview once the port has been fired.
void CPrismelView::OnBoardPress(MouseButton button, CPoint point) {
    CPrismelDoc* doc = GetGame();
    if (!doc || doc->m_bGameOver) {
        return;
    }
    const BoardHit hit = HitTest(point, doc->m_nColumns, doc->m_nRows);
    if (hit.kind == HitKind::Cell) {
        if (doc->StepMark(hit.column, hit.row, button == MouseButton::Left ? MarkStep::Forward : MarkStep::Back)) {
            DrawCell(hit.column, hit.row);
        }
    } else if (hit.kind == HitKind::Port && button == MouseButton::Left) {
        if (doc->FirePort(hit.column, hit.row)) {
            // The mark before the light, so exits through this port are painted over it.
            DrawPortMark(hit.column, hit.row);
            FireBeam(hit.column, hit.row, WhiteLight, Real);
        }
    } else if (hit.kind == HitKind::Port) {
        FireBeam(hit.column, hit.row, WhiteLight, Preview);
        if (doc->IsPortFired(hit.column, hit.row)) {
            FireBeam(hit.column, hit.row, WhiteLight, Real);
        }
    }
}

// Only the cell is drawn: if the HiddenBoard was showing, the others show it until the repaint
// that the button's release brings.
void CPrismelView::DrawCell(int column, int row) {
    const CPrismelDoc* doc = GetGame();
    CClientDC dc(this);
    DrawBitmap(&dc, CellBitmapIndex(doc->m_GuessBoard[column][row]), ColumnToX(column), RowToY(row));
}

void CPrismelView::OnLButtonUp(UINT, CPoint) { InvalidateView(); }

void CPrismelView::OnRButtonUp(UINT, CPoint) { InvalidateView(); }

void CPrismelView::OnOptionsShowActual() {
    if (CPrismelDoc* doc = GetGame()) {
        doc->ToggleActualBoard();
        InvalidateView();
    }
}

void CPrismelView::OnUpdateOptionsShowActual(CCmdUI* pCmdUI) {
    if (const CPrismelDoc* doc = GetGame()) {
        pCmdUI->SetCheck(doc->m_bShowHidden ? 1 : 0);
    }
}

void CPrismelView::OnUpdateOptionsSettings(CCmdUI* pCmdUI) {
    if (const CPrismelDoc* doc = GetGame()) {
        pCmdUI->Enable(doc->m_bGameOver);
    }
}

bool CPrismelView::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CPrismelView>(*this, MessageMap, id, phase, ui) ||
           CView::OnCmdMsg(id, phase, ui);
}
