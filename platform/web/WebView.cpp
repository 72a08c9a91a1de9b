// The board's canvas: its size in device pixels, presenting, and the presses on it.
#include "platform/web/WebView.h"

#include <algorithm>
#include <utility>

#include "framework/PixelSurface.h"
#include "platform/web/WebPictures.h"

extern "C" {
int prismel_device_ratio();
void prismel_view_size(int width, int height, int ratio);
void prismel_present(const Pixel* surface, int stride, int ratio, int surfaceWidth, int surfaceHeight, int left,
                     int top, int width, int height);
}

CWebView::CWebView(CWebPictures& pictures, CViewEvents& events, std::function<void()> gone)
    : m_pictures(pictures), m_events(events), m_gone(std::move(gone)) {
    const int ratio = prismel_device_ratio();
    m_nRatio = m_pictures.Has(ratio) ? ratio : 1;
    m_pictures.Fetch(ratio);
}

CWebView::~CWebView() {
    if (m_gone) {
        m_gone();
    }
}

// As a desktop window's resizes come as one message once the program is idle, the view hears
// of its new size once the event that changed it has been handled; by then the program has
// often drawn the whole view at that size itself, and it is not drawn again.
void CWebView::SetClientSize(CSize size) {
    const CSize client{std::max(size.cx, 0), std::max(size.cy, 0)};
    if (client != m_client) {
        m_client = client;
        m_bCanvasStale = m_bSizePending = true;
    }
}

void CWebView::OnScreenChanged() {
    const int ratio = prismel_device_ratio();
    if (!m_pictures.Has(ratio)) {
        m_pictures.Fetch(ratio);
        return;
    }
    m_nRatio = ratio;
    // The canvas keeps its device pixels: its size on the page follows the new ratio too.
    m_bCanvasStale = m_bSizePending = true;
}

void CWebView::SettleSize() {
    if (m_bSizePending) {
        SizeCanvas();
        m_events.OnSize();
        m_bSizePending = false;
    }
}

void CWebView::SizeCanvas() {
    if (m_bCanvasStale) {
        prismel_view_size(m_client.cx, m_client.cy, m_nRatio);
        m_bCanvasStale = false;
    }
}

void CWebView::Present(const CRect& rect) {
    const CPixelSurface& surface = m_events.Pixels();
    if (!surface.Data() || surface.Ratio() != m_nRatio) {
        return;
    }
    SizeCanvas();
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= m_client.cx && rect.bottom >= m_client.cy) {
        m_bSizePending = false;
    }
    const int right = std::min({rect.right, surface.Width(), m_client.cx});
    const int bottom = std::min({rect.bottom, surface.Height(), m_client.cy});
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    if (right > left && bottom > top) {
        // The surface holds its pixels in the canvas's byte order (PRISMEL_PIXELS_RGBA): the
        // page puts the rectangle straight from it.
        const int r = m_nRatio;
        prismel_present(surface.Data(), surface.Stride(), r, surface.Width(), surface.Height(), left * r, top * r,
                        (right - left) * r, (bottom - top) * r);
    }
}

void CWebView::OnMouse(const WebEvent& event) {
    const MouseButton button = event.a == 1 ? MouseButton::Right : MouseButton::Left;
    const CPoint point{event.b, event.c};
    if (event.kind == WebEventKind::MouseDown) {
        m_events.OnMouseDown(button, point);
    } else {
        m_events.OnMouseUp(button, point);
    }
}
