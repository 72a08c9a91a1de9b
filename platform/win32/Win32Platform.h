// The Win32 platform: the message loop, the windows, the modal boxes and the pictures, on USER32,
// GDI32, COMCTL32 and COMDLG32.
#pragma once

#include "framework/Platform.h"

class CWin32Platform final : public CPlatform {
public:
    // Registers the common controls that the status bar and the dialogs use.
    CWin32Platform();
    ~CWin32Platform() override = default;
    CWin32Platform(const CWin32Platform&) = delete;
    CWin32Platform& operator=(const CWin32Platform&) = delete;

    int Run() override;
    void Quit(int status) override;

    std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT style) override;
    std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                              CFramePeer* owner) override;
    // Each in its own modal loop: done is called before the call returns.
    void ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text, UINT type,
                        CCompletion<int> done) override;
    void PromptFileName(CFramePeer* owner, const FileDialogRequest& request,
                        CCompletion<FileName> done) override;
    CPixels LoadBitmap(UINT id, int ratio) override;
};
