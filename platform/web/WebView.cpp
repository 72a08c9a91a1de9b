// The board's canvas: its size in device pixels, presenting, and the presses on it.
#include "platform/web/WebView.h"

#include <algorithm>

#include "framework/PixelSurface.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebPlatform.h"

extern "C" {
int prismel_device_ratio();
void prismel_view_size(int width, int height, int ratio);
void prismel_present(const Pixel* pixels, int stride, int ratio, int left, int top, int width, int height,
                     int surfaceWidth, int surfaceHeight);
}

CWebView::CWebView(CWebFrame& frame, CViewEvents& events)
    : m_frame(frame), m_events(events), m_nRatio(prismel_device_ratio()) {}

CWebView::~CWebView() { m_frame.ForgetView(this); }

void CWebView::SetClientSize(CSize size) {
    m_client = {std::max(size.cx, 0), std::max(size.cy, 0)};
    SizeCanvas();
    m_events.OnSize();
}

void CWebView::OnRatioChanged() {
    const int ratio = prismel_device_ratio();
    static_cast<CWebPlatform&>(AfxGetPlatform()).Pictures().EnsureRatio(ratio);
    m_nRatio = ratio;
    // The canvas keeps its device pixels: its size on the page follows the new ratio too.
    SizeCanvas();
    m_events.OnSize();
}

void CWebView::SizeCanvas() { prismel_view_size(m_client.cx, m_client.cy, m_nRatio); }

void CWebView::Present(const CRect& rect) {
    const CPixelSurface& surface = m_events.Pixels();
    if (!surface.Data() || surface.Ratio() != m_nRatio) {
        return;
    }
    const int right = std::min({rect.right, surface.Width(), m_client.cx});
    const int bottom = std::min({rect.bottom, surface.Height(), m_client.cy});
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    if (right > left && bottom > top) {
        prismel_present(surface.Data(), surface.Stride(), m_nRatio, left, top, right - left, bottom - top,
                        surface.Width(), surface.Height());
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
