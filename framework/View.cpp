// The view base.
#include "View.h"

#include <QPainter>

#include "Dc.h"
#include "FrameWnd.h"

const CRuntimeClass CView::RuntimeClass{"CView", &CObject::RuntimeClass, nullptr};

CView::CView() = default;

CView::~CView() {
    if (CDocument* document = GetDocument()) {
        document->RemoveView(this);
    }
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::InvalidateView() { update(); }

CFrameWnd* CView::GetParentFrame() const {
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(widget)) {
            return frame;
        }
    }
    return nullptr;
}

void CView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CDC dc(painter);
    OnDraw(&dc);
}
