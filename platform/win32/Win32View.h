// The view's window: a child of the frame with a sunken edge that shows the view's pixel surface
// with SetDIBitsToDevice and reports the mouse, in view pixels, and its own size.
#pragma once

#include "framework/Platform.h"
#include "platform/win32/Win32Api.h"

class CWin32View final : public CViewPeer {
public:
    CWin32View(CViewEvents& events, HWND frame);
    ~CWin32View() override;
    CWin32View(const CWin32View&) = delete;
    CWin32View& operator=(const CWin32View&) = delete;

    CSize GetClientSize() const override;
    int GetDevicePixelRatio() const override;
    void Present(const CRect& rect) override;

    HWND Window() const { return m_hWnd; }

private:
    template <class Peer>
    friend LRESULT CALLBACK PeerWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Device pixels of rect (client coordinates) from the surface, the rest the board's grey.
    void Paint(HDC dc, const RECT& rect) const;
    void Mouse(MouseButton button, bool down, LPARAM lParam);

    CViewEvents* m_pEvents;  // null while the window goes
    HWND m_hWnd = nullptr;
    int m_nReportedRatio = 0;
};
