// A drawing surface, the one way anything paints a view: fill a rectangle with a colour of the
// view's palette, copy a picture of the view's picture list, and say which rectangle changed.
// The view's pixel surface implements it, and recording surfaces in tests do too.
#pragma once

#include "framework/Types.h"

class CDC {
public:
    virtual ~CDC() = default;
    // Fills rect (right and bottom exclusive) with palette colour `colour`; an index outside the
    // palette fills nothing. Drawing is immediate and in call order: later covers earlier.
    virtual void FillSolidRect(const CRect& rect, int colour) = 0;
    // Copies picture number `picture` whole, its top-left corner at `at`; a missing one draws nothing.
    virtual void DrawPicture(int picture, CPoint at) = 0;
    // The bounding rectangle of everything drawn since the last call; empty when nothing was.
    virtual CRect TakeChangedRect() = 0;
};
