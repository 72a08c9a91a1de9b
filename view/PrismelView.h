// The board view: draws the board of the one game document (cells, port strips, corners, fired
// marks), sizes the main window to it, and turns mouse clicks into moves and shots.
//
// Everything is drawn onto the view's own pixel surface in view coordinates, and each drawing
// is shown as soon as its drawing surface is released: a full repaint when the board changed,
// and the immediate feedback (a fired mark, a changed cell, beam stripes), which stays until the
// next full repaint.
#pragma once

#include "framework/ScrollView.h"
#include "view/BeamTracer.h"
#include "view/ViewDC.h"

class CCmdUI;
class CPrismelDoc;

class CPrismelView : public CScrollView {
public:
    CPrismelView();
    ~CPrismelView() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // The game this view shows: its document, as the game's own type. A name of its own, so
    // that the framework's GetDocument never reaches down into the view.
    CPrismelDoc* GetGame() const;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    // The whole board again, and the score of a game in progress.
    void InvalidateView() override;

    // Pixel edges of a column or row in cell coordinates: any negative index gives the left or
    // top strip, C or more (R or more) the right or bottom strip.
    int ColumnToX(int column) const;
    int RowToY(int row) const;
    static int CellBitmapIndex(int code);

    // Copies picture slot nBitmap whole with its top-left corner at (x, y).
    static void DrawBitmap(CDC* pDC, int nBitmap, int x, int y);
    void DrawCells(CDC* pDC);
    void DrawFrame();
    // The fired mark on the port (column, row), in cell coordinates, at once; the callers test
    // the flags.
    void DrawPortMark(int column, int row);
    // The client area becomes exactly the drawing's size, as far as the screen allows; the
    // window keeps its position.
    void FitWindowToBoard();

    // Light into the port (column, row), in cell coordinates as the hit test gives them.
    void FireBeam(int column, int row, ColourMask colours, BeamMode mode);

    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;

    void OnOptionsShowActual();
    void OnUpdateOptionsShowActual(CCmdUI* pCmdUI);
    void OnUpdateOptionsSettings(CCmdUI* pCmdUI);
    CTask<> OnOptionsBoardSize();
    CTask<> OnOptionsMarbles();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

    CViewDC::Bitmaps m_pBitmaps;
    // The six display colours of light, by colour bit: what the beam tracer paints with.
    CViewDC::Palette m_palette;

protected:
    CDC& SurfaceDC() override { return m_dc; }

private:
    // A press on the board, turned into the move of that button there.
    void OnBoardPress(MouseButton button, CPoint point);
    // The cell's mark, at once.
    void DrawCell(int column, int row);
    void ShowScoreboard();

    CViewDC m_dc;
};
