// The Qt platform: the message loop, the windows, the modal boxes and the pictures.
#pragma once

#include <optional>

#include "framework/Platform.h"
#include "platform/qt/QtFileDialog.h"

class QWidget;

class CQtPlatform final : public CPlatform {
public:
    // The application object (QApplication) must exist for as long as the platform does.
    CQtPlatform() = default;
    ~CQtPlatform() override = default;
    CQtPlatform(const CQtPlatform&) = delete;
    CQtPlatform& operator=(const CQtPlatform&) = delete;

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

    const CQtFileDialog& FileDialog() const { return m_fileDialog; }

private:
    CQtFileDialog m_fileDialog;
};

// The window of a frame peer this platform made; null for none.
QWidget* OwnerWindow(CFramePeer* owner);
