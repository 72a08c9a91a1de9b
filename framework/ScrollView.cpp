// The fixed-size view: the drawing's size and fitting the frame to it.
#include "ScrollView.h"

#include <algorithm>

#include "FrameWnd.h"

const CRuntimeClass CScrollView::RuntimeClass{"CScrollView", &CView::RuntimeClass, nullptr};

void CScrollView::SetScrollSizes(int, CSize total, CSize, CSize) {
    m_totalSize = total;
    updateGeometry();
}

void CScrollView::ResizeParentToFit(bool shrinkOnly) {
    CSize fit = m_totalSize;
    if (shrinkOnly) {
        fit.cx = std::min(fit.cx, width());
        fit.cy = std::min(fit.cy, height());
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->ResizeView(this, fit);
    } else {
        resize(fit.cx, fit.cy);
    }
}

QSize CScrollView::sizeHint() const { return {m_totalSize.cx, m_totalSize.cy}; }
