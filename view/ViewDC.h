// A drawing surface for the board view's client area, obtained for one operation: it draws onto
// the view's pixel surface, fills with the view's brushes, and when the last one open is released
// shows what changed on the screen at once.
#pragma once

#include <array>
#include <memory>

#include <QColor>

#include "framework/Dc.h"
#include "view/Bitmap.h"
#include "view/Brush.h"

class CPrismelView;
class CViewSurface;

class CViewDC final : public CDC {
public:
    using Brushes = std::array<std::unique_ptr<CBrush>, ColourCount>;

    explicit CViewDC(CPrismelView& view);
    ~CViewDC() override;
    CViewDC(const CViewDC&) = delete;
    CViewDC& operator=(const CViewDC&) = delete;

    // Copies the whole picture with its top-left corner at (x, y); a missing one draws nothing.
    void DrawBitmap(const CBitmap* bitmap, int x, int y);
    // Fills with the view's brush `brush` (0..5, a light colour bit); any other fills nothing.
    void FillSolidRect(const CRect& rect, int brush) override;
    void FillSolidRect(const CRect& rect, const QColor& colour);

private:
    CPrismelView& m_view;
    CViewSurface& m_surface;
};
