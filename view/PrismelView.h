// The board view: draws the board of the one game document (cells, port strips, corners, fired
// marks), sizes the main window to it, and turns mouse clicks into moves and shots.
//
// Everything is drawn onto the view's own pixel surface in view coordinates; a paint only
// presents it. Immediate feedback (a fired mark, a changed cell, beam stripes) is drawn onto the
// surface through a client drawing surface and shown before the handler returns; it stays until
// the next full repaint.
#pragma once

#include <array>
#include <memory>

#include <QPainter>

#include "framework/ScrollView.h"
#include "view/BeamTracer.h"
#include "view/Bitmap.h"
#include "view/BitmapTable.h"
#include "view/Brush.h"
#include "view/ViewDC.h"
#include "view/ViewSurface.h"

class CCmdUI;
class CPrismelDoc;

class CPrismelView : public CScrollView {
public:
    CPrismelView();
    ~CPrismelView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    CPrismelDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void InvalidateView() override;
    // The view never erases its background: every pixel is covered at each repaint.
    bool OnEraseBkgnd(CDC* pDC);

    // Pixel edges of a column or row in cell coordinates: any negative index gives the left or
    // top strip, C or more (R or more) the right or bottom strip.
    int ColumnToX(int column) const;
    int RowToY(int row) const;
    static int CellBitmapIndex(int code);

    // Copies a whole bitmap with its top-left corner at (x, y); null draws nothing.
    void DrawBitmap(CDC* pDC, const CBitmap* pBitmap, int x, int y);
    void DrawCells(CDC* pDC);
    void DrawFrame();
    // The fired mark on one port (0 <= column < C, 0 <= row < R); the callers test the flags.
    void DrawTopMark(int column);
    void DrawBottomMark(int column);
    void DrawLeftMark(int row);
    void DrawRightMark(int row);
    // The client area becomes exactly the drawing's size; the window keeps its position.
    void FitWindowToBoard();

    // Light into the port (column, row), in cell coordinates as the hit test gives them.
    void FireBeam(int column, int row, ColourMask colours, BeamMode mode);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);

    void OnOptionsShowActual();
    void OnUpdateOptionsShowActual(CCmdUI* pCmdUI);
    void OnUpdateOptionsSettings(CCmdUI* pCmdUI);
    void OnOptionsBoardSize();
    void OnOptionsMarbles();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

    // What the view shows, for tests and benchmarks: the surface as it is now.
    const CViewSurface& Surface() const { return m_surface; }

    std::array<std::unique_ptr<CBitmap>, BitmapCount> m_pBitmaps;
    CViewDC::Brushes m_pBrushes;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class CViewDC;
    // A client drawing surface's start and end: the first one open makes sure the surface holds
    // the current board; the last one to close shows what changed. The painter a drawing surface
    // must carry is never begun: the view draws only through CViewDC's own operations.
    QPainter& OpenClientDC();
    void CloseClientDC();
    // Sizes the surface to the client area and the drawing at the screen's pixel ratio;
    // returns true when it had to be made anew, and so holds nothing drawn.
    bool PrepareSurface();
    // OnDraw onto the surface, without showing it.
    void DrawWhole();
    void DrawPending();
    CPoint PointOf(const QMouseEvent* event) const;
    // The fired mark at a port's mark position, at once.
    void DrawMarkAt(CPoint at);
    // A click on a cell: its guess steps forward by step (mod 10), then shows at once.
    void StepCell(int column, int row, int step);

    CViewSurface m_surface;
    QPainter m_surfacePainter;
    int m_nOpenDCs = 0;
    bool m_bNeedsDraw = true;      // the surface no longer shows the board as the document has it
    bool m_bDrawPosted = false;    // DrawPending is on its way
    bool m_bDrawingWhole = false;  // inside DrawWhole, whose caller shows the result
};
