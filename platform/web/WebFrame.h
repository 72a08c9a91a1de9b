// The frame's window as the page: its caption, the menu bar with its keys, the view and the
// status bar.
#pragma once

#include "framework/Platform.h"
#include "platform/web/WebEventLoop.h"

class CWebPictures;
class CWebSavedFiles;
class CWebView;

class CWebFrame final : public CFramePeer {
public:
    // The frame takes the loop's frame events while it lives; its view draws with pictures, and
    // the files saved are offered once each event has been handled.
    CWebFrame(CWebEventLoop& loop, CWebPictures& pictures, CWebSavedFiles& saved, CFrameEvents& events);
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

private:
    void OnFrameEvent(const WebEvent& event);
    void OnScreenEvent(const WebEvent& event);
    void Settle();
    void OpenMenu(int popup);

    CWebEventLoop& m_loop;
    CWebPictures& m_pictures;
    CWebSavedFiles& m_saved;
    CFrameEvents& m_events;
    const MenuResource* m_pMenu = nullptr;
    CWebView* m_pView = nullptr;  // the view the frame made, while it lives
};
