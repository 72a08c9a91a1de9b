// The frame's window as the page: its caption, the menu bar with its keys, the view and the
// status bar.
#pragma once

#include "framework/Platform.h"
#include "platform/web/WebEvent.h"

class CWebPlatform;
class CWebView;

class CWebFrame final : public CFramePeer {
public:
    CWebFrame(CWebPlatform& platform, CFrameEvents& events);
    ~CWebFrame() override;
    CWebFrame(const CWebFrame&) = delete;
    CWebFrame& operator=(const CWebFrame&) = delete;

    void SetTitle(const std::string& title) override;
    void SetIcon(UINT id) override;
    void SetMenu(const MenuResource& menu) override;
    void CheckMenuItem(UINT command, bool checked) override;
    void SetAccelerators(const AcceleratorTableResource& table) override;
    void SetStatusPanes(std::span<const CPaneLayout> panes) override;
    void SetPaneText(int index, const std::string& text) override;
    std::unique_ptr<CViewPeer> CreateView(CViewEvents& events) override;
    void FitClientArea(CSize size) override;
    void RecalcLayout() override;
    void Show() override;

    // An event of the program's own loop: a menu's, a key's or the board's.
    void Handle(const WebEvent& event);
    void OnRatioChanged();
    // The view says so as it goes.
    void ForgetView(const CWebView* view);
    CWebView* View() const { return m_pView; }

private:
    void OpenMenu(int popup);

    CWebPlatform& m_platform;
    CFrameEvents& m_events;
    const MenuResource* m_pMenu = nullptr;
    CWebView* m_pView = nullptr;
};
