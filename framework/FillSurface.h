// The one drawing operation the beam tracer needs: fill a rectangle with a solid colour, named by
// its light-colour bit. The board view's pixel surface and recording surfaces in tests implement it.
#pragma once

#include "Types.h"

class CFillSurface {
public:
    virtual ~CFillSurface() = default;
    // Fills rect (right and bottom exclusive) with the display colour of colour bit brush (0..5).
    // Fills are immediate and in call order: a later fill covers an earlier one.
    virtual void FillSolidRect(const CRect& rect, int brush) = 0;
};
