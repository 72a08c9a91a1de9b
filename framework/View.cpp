// The view base: its window, its surface and the client drawing surfaces.
#include "framework/View.h"

#include <algorithm>

#include "framework/FrameworkStrings.h"
#include "framework/MessageBox.h"
#include "framework/ModalScope.h"
#include "framework/Resources.h"

const CRuntimeClass CView::RuntimeClass{"CView", &CObject::RuntimeClass, nullptr};

CView::CView() = default;

CView::~CView() {
    if (CDocument* document = GetDocument()) {
        document->RemoveView(this);
    }
}

bool CView::Create(CFrameWnd& frame, CFramePeer& framePeer) {
    m_pPeer = framePeer.CreateView(*this);
    m_pFrame = &frame;
    return m_pPeer != nullptr;
}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::InvalidateView() {
    PrepareSurface();
    CClientDC dc(this);
    OnDraw(&dc);
}

void CView::OnLButtonDown(UINT, CPoint) {}
void CView::OnLButtonUp(UINT, CPoint) {}
void CView::OnRButtonDown(UINT, CPoint) {}
void CView::OnRButtonUp(UINT, CPoint) {}

CSize CView::GetClientSize() const { return m_pPeer ? m_pPeer->GetClientSize() : CSize{}; }

int CView::GetDevicePixelRatio() const { return m_pPeer ? std::max(1, m_pPeer->GetDevicePixelRatio()) : 1; }

void CView::PrepareSurface() {
    const CSize client = GetClientSize();
    const CSize drawing = GetDrawingSize();
    const int width = std::max(client.cx, drawing.cx);
    const int height = std::max(client.cy, drawing.cy);
    const SurfaceSize wanted{width, height, GetDevicePixelRatio()};
    if (wanted == m_surfaceSize) {
        return;
    }
    m_surfaceSize = wanted;
    if (!m_surface.Resize(width, height, wanted.ratio)) {
        // The view then shows nothing, and every drawing onto it does nothing.
        AfxMessageBox(AfxLoadString(AFX_IDP_OUT_OF_MEMORY));
    }
}

void CView::OnMouseDown(MouseButton button, CPoint point) {
    if (AfxIsModalUp()) {
        return;  // the window in front takes the input
    }
    if (button == MouseButton::Left) {
        OnLButtonDown(0, point);
    } else {
        OnRButtonDown(0, point);
    }
}

void CView::OnMouseUp(MouseButton button, CPoint point) {
    if (AfxIsModalUp()) {
        return;
    }
    if (button == MouseButton::Left) {
        OnLButtonUp(0, point);
    } else {
        OnRButtonUp(0, point);
    }
}

void CView::OnSize() { InvalidateView(); }

CClientDC::CClientDC(CView* pView) : m_view(*pView), m_dc(pView->SurfaceDC()) { ++m_view.m_nOpenDCs; }

CClientDC::~CClientDC() {
    // Drawing nests (a repaint draws the marks through drawing surfaces of their own): what changed
    // is shown once, when the outermost one is released.
    if (--m_view.m_nOpenDCs == 0 && m_view.m_pPeer) {
        const CRect changed = m_view.m_surface.TakeChanged();
        if (!changed.IsEmpty()) {
            m_view.m_pPeer->Present(changed);
        }
    }
}
