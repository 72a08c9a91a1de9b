// The board view's drawing onto its surface.
#include "view/ViewDC.h"

void CViewDC::FillSolidRect(const CRect& rect, int colour) {
    if (colour >= 0 && colour < ColourCount) {
        m_surface.Fill(rect, m_palette[static_cast<std::size_t>(colour)]);
    }
}

void CViewDC::DrawPicture(int picture, CPoint at) {
    if (picture >= 0 && picture < BitmapCount && m_bitmaps[static_cast<std::size_t>(picture)]) {
        m_surface.CopyPicture(m_bitmaps[static_cast<std::size_t>(picture)]->Picture(m_surface.Ratio()), at.x, at.y);
    }
}
