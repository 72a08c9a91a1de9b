// A solid colour the beam tracer fills with: one per light colour, made once by the view.
#pragma once

#include "framework/PixelSurface.h"
#include "model/MarbleTable.h"

class CBrush {
public:
    explicit CBrush(RgbColour colour) : m_colour(MakePixel(colour.red, colour.green, colour.blue)) {}
    Pixel Colour() const { return m_colour; }

private:
    Pixel m_colour;
};
