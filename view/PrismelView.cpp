// The board view's size and its plain grey drawing.
#include "view/PrismelView.h"

#include <QColor>

#include "framework/Dc.h"
#include "framework/FrameWnd.h"
#include "model/PrismelDoc.h"
#include "view/BoardGeometry.h"

const CRuntimeClass CPrismelView::RuntimeClass =
    DynamicRuntimeClass<CPrismelView>("CPrismelView", &CView::RuntimeClass);

CPrismelDoc* CPrismelView::GetDocument() const {
    return dynamic_cast<CPrismelDoc*>(CScrollView::GetDocument());
}

void CPrismelView::OnInitialUpdate() {
    if (const CPrismelDoc* doc = GetDocument()) {
        SetScrollSizes(MM_TEXT, {BoardPixels(doc->m_nColumns), BoardPixels(doc->m_nRows)});
        if (CFrameWnd* frame = GetParentFrame()) {
            frame->RecalcLayout();
        }
        ResizeParentToFit(false);
    }
    CScrollView::OnInitialUpdate();
}

void CPrismelView::OnDraw(CDC* pDC) {
    pDC->FillSolidRect(CRect{0, 0, width(), height()}, QColor(128, 128, 128));
}
