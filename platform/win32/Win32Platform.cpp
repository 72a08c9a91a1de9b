// The platform's calls, each handed to the part of the backend that does it.
#include "platform/win32/Win32Platform.h"

#include "platform/win32/Win32Bitmaps.h"
#include "platform/win32/Win32Dialog.h"
#include "platform/win32/Win32FileDialog.h"
#include "platform/win32/Win32Frame.h"
#include "platform/win32/Win32MessageLoop.h"
#include "platform/win32/Win32Text.h"

namespace {

HWND OwnerWindow(CFramePeer* owner) {
    const auto* frame = dynamic_cast<CWin32Frame*>(owner);
    return frame ? frame->Window() : nullptr;
}

}  // namespace

CWin32Platform::CWin32Platform() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
}

int CWin32Platform::Run() { return PumpMessages(nullptr, [] { return false; }).value_or(0); }

// Ends every loop running, a modal one's too. Outside the loop there is nothing to end: a quit
// left in the queue would end the next loop the moment it started.
void CWin32Platform::Quit(int status) {
    if (InsideMessageLoop()) {
        ::PostQuitMessage(status);
    }
}

std::unique_ptr<CFramePeer> CWin32Platform::CreateFrame(CFrameEvents& events, UINT style) {
    auto frame = std::make_unique<CWin32Frame>(events, style);
    return frame->Window() ? std::move(frame) : nullptr;
}

std::unique_ptr<CDialogPeer> CWin32Platform::CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                                          CFramePeer* owner) {
    return std::make_unique<CWin32Dialog>(events, dialog, OwnerWindow(owner));
}

// The program's boxes only ever warn: every type shows the warning icon and OK.
void CWin32Platform::ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text, UINT,
                                    CCompletion<int> done) {
    ::MessageBoxW(OwnerWindow(owner), Widen(text).c_str(), Widen(caption).c_str(), MB_OK | MB_ICONWARNING);
    done(IDOK);
}

void CWin32Platform::PromptFileName(CFramePeer* owner, const FileDialogRequest& request, CCompletion<FileName> done) {
    done(PromptWin32FileName(OwnerWindow(owner), request));
}

CPixels CWin32Platform::LoadBitmap(UINT id, int ratio) { return LoadBitmapResource(id, ratio); }
