// A view with a drawing of a given size. It never scrolls: the size serves to fit the frame
// around the view, so that the client area shows exactly the drawing.
#pragma once

#include "framework/View.h"

inline constexpr int MM_TEXT = 1;  // one logical unit is one pixel; the only mapping mode

class CScrollView : public CView {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Sets the drawing's size (mapMode is always MM_TEXT).
    void SetScrollSizes(int mapMode, CSize total);

    // Sizes the frame so that the view's client area is the drawing's size. With shrinkOnly, a
    // side that is already smaller than the drawing keeps its length.
    void ResizeParentToFit(bool shrinkOnly = true);

protected:
    CSize GetDrawingSize() const override { return m_totalSize; }

private:
    CSize m_totalSize;
};
