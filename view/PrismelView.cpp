// The board view: its pictures and brushes, its geometry, and drawing the board.
#include "view/PrismelView.h"

#include <typeinfo>

#include <QPaintEvent>

#include "app/MainFrame.h"
#include "framework/WinApp.h"
#include "model/PrismelDoc.h"
#include "res/resource.h"
#include "view/BoardGeometry.h"

// Its map chains to CView's, not CScrollView's: the view never scrolls.
const CRuntimeClass CPrismelView::RuntimeClass =
    DynamicRuntimeClass<CPrismelView>("CPrismelView", &CView::RuntimeClass);

CPrismelView::CPrismelView() {
    for (int i = 0; i < BitmapCount; ++i) {
        m_pBitmaps[i] = std::make_unique<CBitmap>();
        m_pBitmaps[i]->LoadBitmap(BitmapIds[i].id);
    }
    for (int b = 0; b < ColourCount; ++b) {
        m_pBrushes[b] = std::make_unique<CBrush>(DisplayColours[b]);
    }
    // Qt must not clear the widget before a paint: the surface covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The pictures first, then the brushes.
CPrismelView::~CPrismelView() {
    for (auto& bitmap : m_pBitmaps) {
        bitmap.reset();
    }
    for (auto& brush : m_pBrushes) {
        brush.reset();
    }
}

CPrismelDoc* CPrismelView::GetDocument() const {
    return dynamic_cast<CPrismelDoc*>(CScrollView::GetDocument());
}

void CPrismelView::OnInitialUpdate() {
    FitWindowToBoard();
    CScrollView::OnInitialUpdate();
}

// The board is drawn at the next turn of the event loop rather than inside the paint event: the
// status panes that OnDraw fills are redrawn at once, which must not happen in the middle of a
// paint. Several invalidations before then make one drawing.
void CPrismelView::InvalidateView() {
    m_bNeedsDraw = true;
    if (!m_bDrawPosted) {
        m_bDrawPosted = true;
        QMetaObject::invokeMethod(this, &CPrismelView::DrawPending, Qt::QueuedConnection);
    }
}

void CPrismelView::DrawPending() {
    m_bDrawPosted = false;
    if (m_bNeedsDraw) {
        PrepareSurface();
        DrawWhole();
        m_surface.TakeChanged();
        update();
    }
}

bool CPrismelView::OnEraseBkgnd(CDC*) { return true; }

int CPrismelView::ColumnToX(int column) const {
    const CPrismelDoc* doc = GetDocument();
    return doc ? ::ColumnToX(column, doc->m_nColumns) : 0;
}

int CPrismelView::RowToY(int row) const {
    const CPrismelDoc* doc = GetDocument();
    return doc ? ::RowToY(row, doc->m_nRows) : 0;
}

int CPrismelView::CellBitmapIndex(int code) { return ::CellBitmapIndex(code); }

void CPrismelView::DrawBitmap(CDC* pDC, const CBitmap* pBitmap, int x, int y) {
    if (!pDC || !pBitmap) {
        return;
    }
    // The view's own surface, tested by exact type: a full repaint makes over a thousand copies.
    if (typeid(*pDC) == typeid(CViewDC)) {
        static_cast<CViewDC*>(pDC)->DrawBitmap(pBitmap, x, y);
        return;
    }
    // Any other surface, such as a painter on the widget itself: the picture at its device's ratio.
    QPainter& painter = pDC->Painter();
    const int ratio = painter.device() ? std::max(1, qRound(painter.device()->devicePixelRatioF())) : 1;
    painter.drawImage(QPoint(x, y), pBitmap->Picture(ratio));
}

void CPrismelView::OnDraw(CDC* pDC) {
    const CPrismelDoc* doc = GetDocument();
    if (!doc) {
        return;
    }
    DrawCells(pDC);
    DrawFrame();
    if (!doc->m_bGameOver) {
        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd())) {
            frame->ShowScore(doc->ComputeScore());
            frame->ShowMaxPoints(doc->GetMaxPoints());
        }
    }
}

void CPrismelView::DrawCells(CDC* pDC) {
    const CPrismelDoc* doc = GetDocument();
    if (!doc) {
        return;
    }
    const auto& board = doc->m_bShowHidden ? doc->m_HiddenBoard : doc->m_GuessBoard;
    const int C = doc->m_nColumns;
    const int R = doc->m_nRows;
    for (int c = 0; c < C; ++c) {
        for (int r = 0; r < R; ++r) {
            DrawBitmap(pDC, m_pBitmaps[CellBitmapIndex(board[c][r])].get(), ::ColumnToX(c, C), ::RowToY(r, R));
        }
    }
}

void CPrismelView::DrawFrame() {
    const CPrismelDoc* doc = GetDocument();
    if (!doc) {
        return;
    }
    const int C = doc->m_nColumns;
    const int R = doc->m_nRows;
    const int right = ::ColumnToX(C, C);
    const int bottom = ::RowToY(R, R);
    CViewDC dc(*this);
    DrawBitmap(&dc, m_pBitmaps[TopLeftCornerBitmap].get(), 0, 0);
    DrawBitmap(&dc, m_pBitmaps[TopRightCornerBitmap].get(), right, 0);
    DrawBitmap(&dc, m_pBitmaps[BottomLeftCornerBitmap].get(), 0, bottom);
    DrawBitmap(&dc, m_pBitmaps[BottomRightCornerBitmap].get(), right, bottom);
    for (int c = 0; c < C; ++c) {
        DrawBitmap(&dc, m_pBitmaps[TopPortBitmap].get(), ::ColumnToX(c, C), 0);
        if (doc->m_bFiredTop[c]) {
            DrawTopMark(c);
        }
        DrawBitmap(&dc, m_pBitmaps[BottomPortBitmap].get(), ::ColumnToX(c, C), bottom);
        if (doc->m_bFiredBottom[c]) {
            DrawBottomMark(c);
        }
    }
    for (int r = 0; r < R; ++r) {
        DrawBitmap(&dc, m_pBitmaps[LeftPortBitmap].get(), 0, ::RowToY(r, R));
        if (doc->m_bFiredLeft[r]) {
            DrawLeftMark(r);
        }
        DrawBitmap(&dc, m_pBitmaps[RightPortBitmap].get(), right, ::RowToY(r, R));
        if (doc->m_bFiredRight[r]) {
            DrawRightMark(r);
        }
    }
}

// The marks do not test the port flags: their callers do.
void CPrismelView::DrawTopMark(int column) {
    if (const CPrismelDoc* doc = GetDocument()) {
        DrawMarkAt(TopMarkAt(column, doc->m_nColumns));
    }
}

void CPrismelView::DrawBottomMark(int column) {
    if (const CPrismelDoc* doc = GetDocument()) {
        DrawMarkAt(BottomMarkAt(column, doc->m_nColumns, doc->m_nRows));
    }
}

void CPrismelView::DrawLeftMark(int row) {
    if (const CPrismelDoc* doc = GetDocument()) {
        DrawMarkAt(LeftMarkAt(row, doc->m_nRows));
    }
}

void CPrismelView::DrawRightMark(int row) {
    if (const CPrismelDoc* doc = GetDocument()) {
        DrawMarkAt(RightMarkAt(row, doc->m_nColumns, doc->m_nRows));
    }
}

void CPrismelView::DrawMarkAt(CPoint at) {
    CViewDC dc(*this);
    dc.DrawBitmap(m_pBitmaps[FiredMarkBitmap].get(), at.x, at.y);
}

void CPrismelView::FitWindowToBoard() {
    const CPrismelDoc* doc = GetDocument();
    if (!doc) {
        return;
    }
    const CSize drawing{BoardPixels(doc->m_nColumns), BoardPixels(doc->m_nRows)};
    // One pixel larger first, then shrunk to the drawing: the frame settles on the exact size
    // whichever way it had to change.
    SetScrollSizes(MM_TEXT, {drawing.cx + 1, drawing.cy + 1});
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->RecalcLayout(true);
    }
    ResizeParentToFit(false);
    SetScrollSizes(MM_TEXT, drawing);
    ResizeParentToFit(true);
}

void CPrismelView::FireBeam(int column, int row, ColourMask colours, BeamMode mode) {
    const CPrismelDoc* doc = GetDocument();
    if (!doc) {
        return;
    }
    CViewDC dc(*this);
    ::FireBeam(doc, &dc, column, row, colours, mode);
}

QPainter& CPrismelView::OpenClientDC() {
    if (m_nOpenDCs++ == 0 && !m_bDrawingWhole) {
        // A board that is due for a repaint is drawn first, so the immediate drawing lands on
        // what the document holds now and not on an old picture.
        if (PrepareSurface() || m_bNeedsDraw) {
            DrawWhole();
        }
    }
    return m_surfacePainter;
}

void CPrismelView::CloseClientDC() {
    if (--m_nOpenDCs == 0 && !m_bDrawingWhole) {
        const CRect changed = m_surface.TakeChanged();
        if (!changed.IsEmpty()) {
            repaint(changed.left, changed.top, changed.Width(), changed.Height());
        }
    }
}

bool CPrismelView::PrepareSurface() {
    const int ratio = std::max(1, qRound(devicePixelRatioF()));
    // The drawing, and the client area where it is larger (never after the window was fitted).
    CSize size{width(), height()};
    if (const CPrismelDoc* doc = GetDocument()) {
        size.cx = std::max(size.cx, BoardPixels(doc->m_nColumns));
        size.cy = std::max(size.cy, BoardPixels(doc->m_nRows));
    }
    if (size.cx == m_surface.Width() && size.cy == m_surface.Height() && ratio == m_surface.Ratio()) {
        return false;
    }
    m_surface.Resize(size.cx, size.cy, ratio);
    return true;
}

void CPrismelView::DrawWhole() {
    // The status panes repaint at once, and Qt may paint this view with them: by then the
    // board is complete (the panes come last), so that paint need only show it.
    m_bNeedsDraw = false;
    m_bDrawingWhole = true;  // the drawing surfaces opened inside show nothing themselves
    {
        CViewDC dc(*this);
        OnDraw(&dc);
    }
    m_bDrawingWhole = false;
}

void CPrismelView::paintEvent(QPaintEvent* event) {
    // Normally the board is already drawn and this only shows it. A paint that comes first (the
    // window's first showing, a new screen) draws it here.
    if (!m_bDrawingWhole && (PrepareSurface() || m_bNeedsDraw)) {
        DrawWhole();
        m_surface.TakeChanged();
        if (!event->region().contains(rect())) {
            update();  // the whole surface changed, not only the part being painted
        }
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const int ratio = m_surface.Ratio();
    painter.drawImage(area, m_surface.Image(),
                      QRect(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void CPrismelView::resizeEvent(QResizeEvent* event) {
    CScrollView::resizeEvent(event);
    InvalidateView();
}
