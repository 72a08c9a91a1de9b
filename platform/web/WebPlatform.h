// The platform of the page: one queue of page events, the loops that take them (the program's
// and every modal one), the windows as parts of the page, and the artwork for the screen.
#pragma once

#include <functional>
#include <optional>

#include "framework/Platform.h"
#include "platform/web/WebEvent.h"
#include "platform/web/WebPictures.h"
#include "platform/web/WebSavedFiles.h"

class CWebFrame;

class CWebPlatform final : public CPlatform {
public:
    int Run() override;
    void Quit(int status) override;
    std::unique_ptr<CFramePeer> CreateFrame(CFrameEvents& events, UINT style) override;
    std::unique_ptr<CDialogPeer> CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                              CFramePeer* owner) override;
    int ShowMessageBox(CFramePeer* owner, const std::string& caption, const std::string& text,
                       UINT type) override;
    std::optional<std::string> PromptFileName(CFramePeer* owner, const FileDialogRequest& request) override;
    CPixels LoadBitmap(UINT id, int ratio) override;

    // Takes events until done() or Quit, handing those meant for modal window `modal` to handle.
    // What the frame would get is dropped, as behind a desktop's modal window.
    void RunModalLoop(int modal, const std::function<void(const WebEvent&)>& handle,
                      const std::function<bool()>& done);
    // A number for a new modal window, never 0 (the frame's).
    int NewModalId() { return ++m_nLastModal; }

    CWebPictures& Pictures() { return m_pictures; }
    // Events of a kind the platform does not know go here, in the program's own loop.
    void SetExtraHandler(std::function<void(const WebEvent&)> handler) { m_extra = std::move(handler); }

    // Frames say so as they come and go.
    void SetFrame(CWebFrame* frame) { m_pFrame = frame; }

private:
    // What every loop does with an event before its own handling: true when it was taken.
    bool HandleCommon(const WebEvent& event);
    // What is owed once an event has been handled, before the page gets its turn: the view's
    // new size, and the downloads of files written.
    void Settle();
    void HandleFrameEvent(const WebEvent& event);

    CWebFrame* m_pFrame = nullptr;
    CWebPictures m_pictures;
    CWebSavedFiles m_saved;
    std::function<void(const WebEvent&)> m_extra;
    std::optional<int> m_quit;
    int m_nLastModal = 0;
};
