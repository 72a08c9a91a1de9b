// The platform of the page: the windows as parts of the page, each modal one a window of the
// program's one event loop, and the artwork for the screen. The loop and the pictures are the
// entry point's, handed in.
#pragma once

#include "framework/Platform.h"
#include "platform/web/WebSavedFiles.h"

class CWebEventLoop;
class CWebPictures;

class CWebPlatform final : public CPlatform {
public:
    CWebPlatform(CWebEventLoop& loop, CWebPictures& pictures) : m_loop(loop), m_pictures(pictures) {}
    CWebPlatform(const CWebPlatform&) = delete;
    CWebPlatform& operator=(const CWebPlatform&) = delete;

    // The page's loop is the browser's: the entry point hands each event to the program's loop
    // and returns. Run is never called; it gives the status Quit left.
    int Run() override;
    void Quit(int status) override;
    std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT style) override;
    std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                              CFramePeer* owner) override;
    // The box and the file picker end from later events; Save As answers at once (a download).
    void ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text, UINT type,
                        CCompletion<int> done) override;
    void PromptFileName(CFramePeer* owner, const FileDialogRequest& request, CCompletion<FileName> done) override;
    CPixels LoadBitmap(UINT id, int ratio) override;

private:
    CWebEventLoop& m_loop;
    CWebPictures& m_pictures;
    CWebSavedFiles m_saved;
};
