// The board view's client drawing surface.
#include "view/ViewDC.h"

#include "view/PrismelView.h"

CViewDC::CViewDC(CPrismelView& view)
    : CDC(view.OpenClientDC()), m_view(view), m_surface(view.m_surface) {}

CViewDC::~CViewDC() { m_view.CloseClientDC(); }

void CViewDC::DrawBitmap(const CBitmap* bitmap, int x, int y) {
    if (bitmap) {
        m_surface.CopyPicture(bitmap->Picture(m_surface.Ratio()), x, y);
    }
}

void CViewDC::FillSolidRect(const CRect& rect, int brush) {
    if (brush >= 0 && brush < ColourCount && m_view.m_pBrushes[brush]) {
        m_surface.Fill(rect, m_view.m_pBrushes[brush]->Colour());
    }
}

void CViewDC::FillSolidRect(const CRect& rect, const QColor& colour) { m_surface.Fill(rect, colour.rgb()); }
