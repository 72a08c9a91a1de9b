// The board view's drawing onto its pixel surface: its palette is the six display colours of
// light, by colour bit; its pictures are the view's bitmaps, by slot of the picture table.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "framework/Dc.h"
#include "framework/PixelSurface.h"
#include "view/Bitmap.h"
#include "view/BitmapTable.h"
#include "model/MarbleTable.h"

class CViewDC final : public CDC {
public:
    using Bitmaps = std::array<std::unique_ptr<CBitmap>, BitmapCount>;
    using Palette = std::array<Pixel, ColourCount>;

    CViewDC(CPixelSurface& surface, const Bitmaps& bitmaps, const Palette& palette)
        : m_surface(surface), m_bitmaps(bitmaps), m_palette(palette) {}

    // colour: a light-colour bit, 0..5.
    void FillSolidRect(const CRect& rect, int colour) override;
    // picture: a slot of the picture table, 0..BitmapCount-1.
    void DrawPicture(int picture, CPoint at) override;
    CRect TakeChangedRect() override { return m_surface.TakeChanged(); }

private:
    CPixelSurface& m_surface;
    const Bitmaps& m_bitmaps;
    const Palette& m_palette;
};
