// The program's loop and the modal ones, all taking the page's events from the one queue, and
// the platform's calls, each handed to the part of the page that does it.
#include "platform/web/WebPlatform.h"

#include "platform/web/WebDialog.h"
#include "platform/web/WebFileDialog.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebMessageBox.h"
#include "platform/web/WebView.h"

int CWebPlatform::Run() {
    while (!m_quit) {
        Settle();
        const WebEvent event = WaitWebEvent();
        if (!HandleCommon(event)) {
            HandleFrameEvent(event);
        }
    }
    return *m_quit;
}

// Ends every loop, the modal ones too.
void CWebPlatform::Quit(int status) { m_quit = status; }

void CWebPlatform::RunModalLoop(int modal, const std::function<void(const WebEvent&)>& handle,
                                const std::function<bool()>& done) {
    while (!m_quit && !done()) {
        Settle();
        const WebEvent event = WaitWebEvent();
        if (!HandleCommon(event) && event.target == modal) {
            handle(event);
        }
    }
}

void CWebPlatform::Settle() {
    if (m_pFrame && m_pFrame->View()) {
        m_pFrame->View()->SettleSize();
    }
    m_saved.OfferWritten();
}

// A new ratio is the screen's, whichever window is in front.
bool CWebPlatform::HandleCommon(const WebEvent& event) {
    if (event.kind != WebEventKind::Resize) {
        return false;
    }
    if (m_pFrame) {
        m_pFrame->OnRatioChanged();
    }
    return true;
}

void CWebPlatform::HandleFrameEvent(const WebEvent& event) {
    if (event.target != 0) {
        return;  // for a modal window that has gone
    }
    if (event.kind == WebEventKind::Test) {
        if (m_extra) {
            m_extra(event);
        }
    } else if (m_pFrame) {
        m_pFrame->Handle(event);
    }
}

std::unique_ptr<CFramePeer> CWebPlatform::CreateFrame(CFrameEvents& events, UINT) {
    return std::make_unique<CWebFrame>(*this, events);
}

std::unique_ptr<CDialogPeer> CWebPlatform::CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                                        CFramePeer*) {
    return std::make_unique<CWebDialog>(*this, events, dialog);
}

int CWebPlatform::ShowMessageBox(CFramePeer*, const std::string& caption, const std::string& text, UINT) {
    return ShowWebMessageBox(*this, caption, text);
}

std::optional<std::string> CWebPlatform::PromptFileName(CFramePeer*, const FileDialogRequest& request) {
    if (!request.open) {
        return m_saved.PathFor(request.proposedName);
    }
    return PromptOpenFile(*this);
}

CPixels CWebPlatform::LoadBitmap(UINT id, int ratio) { return m_pictures.Load(id, ratio); }
