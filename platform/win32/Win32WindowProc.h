// The window procedure shared by the backend's window classes: it finds the peer that made the
// window, answers through its OnMessage, and forgets the window as it goes.
#pragma once

#include "platform/win32/Win32Api.h"

// Peer makes its window with itself as the creation parameter, keeps it in m_hWnd, answers in
// OnMessage while m_pEvents is set, and names this function its friend.
template <class Peer>
LRESULT CALLBACK PeerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* peer = static_cast<Peer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        peer->m_hWnd = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
    }
    auto* peer = reinterpret_cast<Peer*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        if (peer) {
            peer->m_hWnd = nullptr;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    if (!peer || !peer->m_pEvents) {
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    return peer->OnMessage(message, wParam, lParam);
}
