// Rectangle fills on a painter.
#include "Dc.h"

#include <QPainter>

#include "model/MarbleTable.h"

void CDC::FillSolidRect(const CRect& rect, int brush) {
    if (brush < 0 || brush >= ColourCount) {
        return;
    }
    const RgbColour& rgb = DisplayColours[static_cast<std::size_t>(brush)];
    FillSolidRect(rect, QColor(rgb.red, rgb.green, rgb.blue));
}

void CDC::FillSolidRect(const CRect& rect, const QColor& colour) {
    m_painter.fillRect(rect.left, rect.top, rect.Width(), rect.Height(), colour);
}
