// A drawing surface over a QPainter, handed to a view's OnDraw. It also serves the beam tracer,
// whose fills name their colour by light-colour bit.
#pragma once

#include <QColor>

#include "FillSurface.h"

class QPainter;

class CDC : public CFillSurface {
public:
    explicit CDC(QPainter& painter) : m_painter(painter) {}

    // Fills with the display colour of colour bit brush; a bit outside 0..5 draws nothing.
    void FillSolidRect(const CRect& rect, int brush) override;
    void FillSolidRect(const CRect& rect, const QColor& colour);

    QPainter& Painter() const { return m_painter; }

private:
    QPainter& m_painter;
};
