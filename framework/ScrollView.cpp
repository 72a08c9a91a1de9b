// The fixed-size view: the drawing's size and fitting the frame to it.
#include "framework/ScrollView.h"

#include <algorithm>

#include "framework/FrameWnd.h"

const CRuntimeClass CScrollView::RuntimeClass{"CScrollView", &CView::RuntimeClass, nullptr};

void CScrollView::SetScrollSizes(int, CSize total) { m_totalSize = total; }

void CScrollView::ResizeParentToFit(bool shrinkOnly) {
    CSize fit = m_totalSize;
    if (shrinkOnly) {
        const CSize client = GetClientSize();
        fit.cx = std::min(fit.cx, client.cx);
        fit.cy = std::min(fit.cy, client.cy);
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->ResizeView(fit);
    }
}
