// The view's window as the page's canvas: the surface's pixels put on it, the pointer's presses
// taken from it.
#pragma once

#include <functional>

#include "framework/Platform.h"
#include "platform/web/WebEvent.h"

class CWebPictures;

class CWebView final : public CViewPeer {
public:
    // pictures: the artwork, which must be here for a ratio before the view draws at it. gone
    // is called as the view goes.
    CWebView(CWebPictures& pictures, CViewEvents& events, std::function<void()> gone);
    ~CWebView() override;
    CWebView(const CWebView&) = delete;
    CWebView& operator=(const CWebView&) = delete;

    CSize GetClientSize() const override { return m_client; }
    int GetDevicePixelRatio() const override { return m_nRatio; }
    void Present(const CRect& rect) override;

    void SetClientSize(CSize size);
    // Gives the view the size it was last set to, unless it has drawn itself whole at it since.
    void SettleSize();
    // The screen's ratio changed, or artwork came: once the artwork for the screen's ratio is
    // here, the view takes that ratio and redraws; until then it keeps the one it has.
    void OnScreenChanged();
    void OnMouse(const WebEvent& event);

private:
    // Sizes the canvas, when the view's size or ratio changed since it was last sized.
    void SizeCanvas();

    CWebPictures& m_pictures;
    CViewEvents& m_events;
    std::function<void()> m_gone;
    CSize m_client;
    int m_nRatio = 1;
    bool m_bCanvasStale = false;
    bool m_bSizePending = false;
};
