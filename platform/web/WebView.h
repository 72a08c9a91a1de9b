// The view's window as the page's canvas: the surface's pixels put on it, the pointer's presses
// taken from it.
#pragma once

#include "framework/Platform.h"
#include "platform/web/WebEvent.h"

class CWebFrame;

class CWebView final : public CViewPeer {
public:
    CWebView(CWebFrame& frame, CViewEvents& events);
    ~CWebView() override;
    CWebView(const CWebView&) = delete;
    CWebView& operator=(const CWebView&) = delete;

    CSize GetClientSize() const override { return m_client; }
    int GetDevicePixelRatio() const override { return m_nRatio; }
    void Present(const CRect& rect) override;

    void SetClientSize(CSize size);
    // Gives the view the size it was last set to, unless it has drawn itself whole at it since.
    void SettleSize();
    // The screen's ratio changed: the artwork for it comes first, then the view redraws.
    void OnRatioChanged();
    void OnMouse(const WebEvent& event);
    const CPixelSurface& Surface() const { return m_events.Pixels(); }

private:
    // Sizes the canvas, when the view's size or ratio changed since it was last sized.
    void SizeCanvas();

    CWebFrame& m_frame;
    CViewEvents& m_events;
    CSize m_client;
    int m_nRatio = 1;
    bool m_bCanvasStale = false;
    bool m_bSizePending = false;
};
