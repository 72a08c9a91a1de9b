// The frame's window: an overlapped window with the menu and accelerators of the resource script,
// the common-controls status bar and the one view as its client area, sized to the view as far
// as the work area allows.
#pragma once

#include <optional>
#include <vector>

#include "framework/Platform.h"
#include "platform/win32/Win32Api.h"

class CWin32View;

class CWin32Frame final : public CFramePeer {
public:
    CWin32Frame(CFrameEvents& events, UINT style);
    ~CWin32Frame() override;
    CWin32Frame(const CWin32Frame&) = delete;
    CWin32Frame& operator=(const CWin32Frame&) = delete;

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

    HWND Window() const { return m_hWnd; }
    HWND StatusBar() const { return m_hStatusBar; }
    HMENU Menu() const { return m_hMenu; }
    // The accelerator table's answer to a key message for this frame or a window inside it.
    bool TranslateAccelerator(MSG& msg) const;

private:
    template <class Peer>
    friend LRESULT CALLBACK PeerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void UpdatePopup(HMENU popup);
    void NoteHighlight(UINT command);
    void LayOutPanes();
    void Fit();
    int Ratio() const;
    int StatusBarHeight() const;

    CFrameEvents* m_pEvents;  // null while the window goes
    HWND m_hWnd = nullptr;
    HMENU m_hMenu = nullptr;
    HACCEL m_hAccelerators = nullptr;
    HICON m_hBigIcon = nullptr;
    HICON m_hSmallIcon = nullptr;
    HWND m_hStatusBar = nullptr;
    std::vector<CPaneLayout> m_panes;
    std::vector<std::wstring> m_paneTexts;
    HWND m_hView = nullptr;  // owned by the view peer
    std::optional<CSize> m_wanted;  // the view's client area that FitClientArea asked for
    UINT m_nHighlighted = 0;
};

// The accelerators of whichever frame the key message is for; false when none takes it.
bool TranslateFrameAccelerators(MSG& msg);
