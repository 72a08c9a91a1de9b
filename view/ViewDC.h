// The board view's drawing onto its pixel surface: its palette is the six light colours of the
// view's brushes, its pictures the view's bitmaps by slot of the picture table.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "framework/Dc.h"
#include "framework/PixelSurface.h"
#include "view/Bitmap.h"
#include "view/BitmapTable.h"
#include "view/Brush.h"

class CViewDC final : public CDC {
public:
    using Bitmaps = std::array<std::unique_ptr<CBitmap>, BitmapCount>;
    using Brushes = std::array<std::unique_ptr<CBrush>, ColourCount>;

    CViewDC(CPixelSurface& surface, const Bitmaps& bitmaps, const Brushes& brushes)
        : m_surface(surface), m_bitmaps(bitmaps), m_brushes(brushes) {}

    // colour: a light-colour bit, 0..5.
    void FillSolidRect(const CRect& rect, int colour) override;
    // picture: a slot of the picture table, 0..BitmapCount-1.
    void DrawPicture(int picture, CPoint at) override;
    CRect TakeChangedRect() override { return m_surface.TakeChanged(); }

private:
    CPixelSurface& m_surface;
    const Bitmaps& m_bitmaps;
    const Brushes& m_brushes;
};
