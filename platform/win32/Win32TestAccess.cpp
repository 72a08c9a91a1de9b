// The windows behind the peers.
#include "platform/win32/Win32TestAccess.h"

#include "platform/win32/Win32Dialog.h"
#include "platform/win32/Win32Frame.h"
#include "platform/win32/Win32View.h"

HWND Win32FrameWindow(CFramePeer* frame) {
    const auto* peer = dynamic_cast<CWin32Frame*>(frame);
    return peer ? peer->Window() : nullptr;
}

HWND Win32StatusBar(CFramePeer* frame) {
    const auto* peer = dynamic_cast<CWin32Frame*>(frame);
    return peer ? peer->StatusBar() : nullptr;
}

HWND Win32ViewWindow(CViewPeer* view) {
    const auto* peer = dynamic_cast<CWin32View*>(view);
    return peer ? peer->Window() : nullptr;
}

HWND Win32DialogWindow(CDialogPeer* dialog) {
    const auto* peer = dynamic_cast<CWin32Dialog*>(dialog);
    return peer ? peer->Window() : nullptr;
}
