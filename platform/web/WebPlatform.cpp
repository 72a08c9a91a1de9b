// The platform's calls, each handed to the part of the page that does it.
#include "platform/web/WebPlatform.h"

#include "platform/web/WebDialog.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebFileDialog.h"
#include "platform/web/WebFrame.h"
#include "platform/web/WebMessageBox.h"
#include "platform/web/WebPictures.h"

int CWebPlatform::Run() { return m_loop.QuitStatus().value_or(0); }

// Every loop ends once the event being handled is done: the entry point then ends the program.
void CWebPlatform::Quit(int status) { m_loop.Quit(status); }

std::unique_ptr<CFramePeer> CWebPlatform::CreateFrame(CFrameEvents& events, UINT) {
    return std::make_unique<CWebFrame>(m_loop, m_pictures, m_saved, events);
}

std::unique_ptr<CDialogPeer> CWebPlatform::CreateDialog(CDialogEvents& events, const DialogTemplate& dialog,
                                                        CFramePeer*) {
    return std::make_unique<CWebDialog>(m_loop, m_pictures, events, dialog);
}

void CWebPlatform::ShowMessageBox(CFramePeer*, const std::string& caption, const std::string& text, UINT,
                                  CCompletion<int> done) {
    ShowWebMessageBox(m_loop, caption, text, std::move(done));
}

void CWebPlatform::PromptFileName(CFramePeer*, const FileDialogRequest& request, CCompletion<FileName> done) {
    if (request.open) {
        PromptOpenFile(m_loop, std::move(done));
    } else {
        done(m_saved.PathFor(request.proposedName));
    }
}

CPixels CWebPlatform::LoadBitmap(UINT id, int ratio) { return m_pictures.Load(id, ratio); }
