// A solid colour the beam tracer fills with: one per light colour, made once by the view.
#pragma once

#include <QRgb>

#include "model/MarbleTable.h"

class CBrush {
public:
    explicit CBrush(RgbColour colour) : m_colour(qRgb(colour.red, colour.green, colour.blue)) {}
    QRgb Colour() const { return m_colour; }

private:
    QRgb m_colour;
};
