// The application object and its start-up.
#include "app/PrismelApp.h"

#include <array>
#include <memory>

#include "app/AboutBox.h"
#include "app/MainFrame.h"
#include "framework/DocTemplate.h"
#include "model/PrismelDoc.h"
#include "res/PrismelResources.h"
#include "res/resource.h"
#include "view/PrismelView.h"

namespace {

// The framework's New serves only the start-up; File > New is the document's (a new game).
// Not constexpr: GCC 12 will not convert a base-class member pointer in a constant expression.
const std::array<MessageMapEntry<CPrismelApp>, 3> MessageMap{{
    CommandEntry<CPrismelApp>(ID_APP_ABOUT, &CPrismelApp::OnAppAbout),
    CommandEntry<CPrismelApp>(ID_FILE_NEW, &CWinApp::OnFileNew),
    CommandEntry<CPrismelApp>(ID_FILE_OPEN, &CWinApp::OnFileOpen),
}};

}  // namespace

// The name comes from the string table, as the caption of every message box.
CPrismelApp::CPrismelApp() : CWinApp(PrismelResources()) {}

// The program hosts no foreign controls and keeps no settings, so start-up is the template, the
// command line and the main window.
bool CPrismelApp::InitInstance() {
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, &CPrismelDoc::RuntimeClass,
                                                        &CMainFrame::RuntimeClass,
                                                        &CPrismelView::RuntimeClass));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine)) {
        return false;
    }
    m_pMainWnd->ShowWindow();
    return true;
}

bool CPrismelApp::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CPrismelApp>(*this, MessageMap, id, phase, ui) ||
           CWinApp::OnCmdMsg(id, phase, ui);
}

// The box is made without a parent: the main window owns it.
CTask<> CPrismelApp::OnAppAbout() {
    CAboutBox about;
    co_await about.DoModal();
}
