// The board view: its pictures and palette, its geometry, and drawing the board.
#include "view/PrismelView.h"

#include <string>

#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"
#include "model/PrismelDoc.h"
#include "view/BoardGeometry.h"
#include "view/ScorePanes.h"

// Its map chains to CView's, not CScrollView's: the view never scrolls.
const CRuntimeClass CPrismelView::RuntimeClass =
    DynamicRuntimeClass<CPrismelView>("CPrismelView", &CView::RuntimeClass);

CPrismelView::CPrismelView() : m_dc(Surface(), m_pBitmaps, m_palette) {
    for (int i = 0; i < BitmapCount; ++i) {
        m_pBitmaps[i] = std::make_unique<CBitmap>();
        m_pBitmaps[i]->LoadBitmap(BitmapIds[i].id);
    }
    for (int b = 0; b < ColourCount; ++b) {
        m_palette[b] = MakePixel(DisplayColours[b].red, DisplayColours[b].green, DisplayColours[b].blue);
    }
}

CPrismelView::~CPrismelView() = default;

CPrismelDoc* CPrismelView::GetGame() const {
    return dynamic_cast<CPrismelDoc*>(CScrollView::GetDocument());
}

void CPrismelView::OnInitialUpdate() {
    FitWindowToBoard();
    CScrollView::OnInitialUpdate();
}

void CPrismelView::InvalidateView() {
    CScrollView::InvalidateView();
    ShowScoreboard();
}

// While no game is in progress the panes keep what they show: after Done, the finished game's.
void CPrismelView::ShowScoreboard() {
    const CPrismelDoc* doc = GetGame();
    CStatusBar* panes = GetParentFrame() ? GetParentFrame()->GetMessageBar() : nullptr;
    if (doc && !doc->m_bGameOver && panes) {
        panes->SetPaneText(ScorePane, std::to_string(doc->ComputeScore()));
        panes->SetPaneText(MaxPointsPane, std::to_string(doc->GetMaxPoints()));
    }
}

int CPrismelView::ColumnToX(int column) const {
    const CPrismelDoc* doc = GetGame();
    return doc ? ::ColumnToX(column, doc->m_nColumns) : 0;
}

int CPrismelView::RowToY(int row) const {
    const CPrismelDoc* doc = GetGame();
    return doc ? ::RowToY(row, doc->m_nRows) : 0;
}

int CPrismelView::CellBitmapIndex(int code) { return ::CellBitmapIndex(code); }

void CPrismelView::DrawBitmap(CDC* pDC, int nBitmap, int x, int y) {
    if (pDC) {
        pDC->DrawPicture(nBitmap, {x, y});
    }
}

void CPrismelView::OnDraw(CDC* pDC) {
    if (!GetGame()) {
        return;
    }
    DrawCells(pDC);
    DrawFrame();
}

void CPrismelView::DrawCells(CDC* pDC) {
    const CPrismelDoc* doc = GetGame();
    if (!doc) {
        return;
    }
    const auto& board = doc->m_bShowHidden ? doc->m_HiddenBoard : doc->m_GuessBoard;
    const int C = doc->m_nColumns;
    const int R = doc->m_nRows;
    for (int c = 0; c < C; ++c) {
        for (int r = 0; r < R; ++r) {
            DrawBitmap(pDC, CellBitmapIndex(board[c][r]), ::ColumnToX(c, C), ::RowToY(r, R));
        }
    }
}

void CPrismelView::DrawFrame() {
    const CPrismelDoc* doc = GetGame();
    if (!doc) {
        return;
    }
    const int C = doc->m_nColumns;
    const int R = doc->m_nRows;
    const int right = ::ColumnToX(C, C);
    const int bottom = ::RowToY(R, R);
    CClientDC dc(this);
    DrawBitmap(&dc, TopLeftCornerBitmap, 0, 0);
    DrawBitmap(&dc, TopRightCornerBitmap, right, 0);
    DrawBitmap(&dc, BottomLeftCornerBitmap, 0, bottom);
    DrawBitmap(&dc, BottomRightCornerBitmap, right, bottom);
    for (int c = 0; c < C; ++c) {
        DrawBitmap(&dc, TopPortBitmap, ::ColumnToX(c, C), 0);
        if (doc->m_bFiredTop[c]) {
            DrawPortMark(c, -1);
        }
        DrawBitmap(&dc, BottomPortBitmap, ::ColumnToX(c, C), bottom);
        if (doc->m_bFiredBottom[c]) {
            DrawPortMark(c, R);
        }
    }
    for (int r = 0; r < R; ++r) {
        DrawBitmap(&dc, LeftPortBitmap, 0, ::RowToY(r, R));
        if (doc->m_bFiredLeft[r]) {
            DrawPortMark(-1, r);
        }
        DrawBitmap(&dc, RightPortBitmap, right, ::RowToY(r, R));
        if (doc->m_bFiredRight[r]) {
            DrawPortMark(C, r);
        }
    }
}

// The mark does not test the port's flag: its callers do.
void CPrismelView::DrawPortMark(int column, int row) {
    if (const CPrismelDoc* doc = GetGame()) {
        const CPoint at = PortMarkAt(column, row, doc->m_nColumns, doc->m_nRows);
        CClientDC dc(this);
        DrawBitmap(&dc, FiredMarkBitmap, at.x, at.y);
    }
}

void CPrismelView::FitWindowToBoard() {
    const CPrismelDoc* doc = GetGame();
    if (!doc) {
        return;
    }
    const CSize drawing{BoardPixels(doc->m_nColumns), BoardPixels(doc->m_nRows)};
    // One pixel larger first, then shrunk to the drawing: the frame settles on the exact size
    // whichever way it had to change.
    SetScrollSizes(MM_TEXT, {drawing.cx + 1, drawing.cy + 1});
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->RecalcLayout();
    }
    ResizeParentToFit(false);
    SetScrollSizes(MM_TEXT, drawing);
    ResizeParentToFit(true);
}

void CPrismelView::FireBeam(int column, int row, ColourMask colours, BeamMode mode) {
    if (const CPrismelDoc* doc = GetGame()) {
        CClientDC dc(this);
        TraceFromPort(*doc, dc, column, row, colours, mode);
    }
}
