// The application object.
#include "framework/WinApp.h"

#include <array>
#include <cstdlib>

#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkIds.h"
#include "framework/MessageBox.h"
#include "framework/Platform.h"

namespace {

CWinApp* g_pApp = nullptr;

constexpr std::array<MessageMapEntry<CWinApp>, 1> MessageMap{{
    CommandEntry(ID_APP_EXIT, &CWinApp::OnAppExit),
}};

CFramePeer* MainWindowPeer() {
    const CFrameWnd* frame = AfxGetMainWnd();
    return frame ? frame->GetPeer() : nullptr;
}

void PromptOnPlatform(const FileDialogRequest& request, CCompletion<FileName> done) {
    AfxGetPlatform().PromptFileName(MainWindowPeer(), request, std::move(done));
}

void BoxOnPlatform(const std::string& text, UINT type, CCompletion<int> done) {
    const CWinApp* app = AfxGetApp();
    const std::string caption = app ? app->GetAppName() : AfxLoadString(AFX_IDS_APP_TITLE);
    AfxGetPlatform().ShowMessageBox(MainWindowPeer(), caption, text, type, std::move(done));
}

// The handler AfxWinInit replaced, which AfxWinTerm puts back.
MessageBoxHandler& PreviousBox() {
    static MessageBoxHandler previous;
    return previous;
}

}  // namespace

void CCommandLineInfo::ParseParam(const std::string& param) {
    if (m_strFileName.empty()) {
        m_strFileName = param;
        m_nShellCommand = FileOpen;
    }
}

CWinApp::CWinApp(const CResourceSet& resources) {
    g_pApp = this;
    AfxSetResources(&resources);
    m_strAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    m_previousFileDialog = SetFileDialogHandler(PromptOnPlatform);
}

CWinApp::~CWinApp() {
    ExitInstance();
    SetFileDialogHandler(std::move(m_previousFileDialog));
    AfxSetResources(nullptr);
    g_pApp = nullptr;
}

bool CWinApp::InitInstance() { return true; }

void CWinApp::ExitInstance() {
    m_pMainWnd = nullptr;
    m_pDocTemplate.reset();
}

int CWinApp::Run() { return AfxGetPlatform().Run(); }

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_pDocTemplate = std::move(docTemplate);
    m_pDocTemplate->SetApp(this);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
    for (const std::string& argument : m_arguments) {
        info.ParseParam(argument);
    }
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // No frame exists yet to route the command: the application's own map takes it.
        if (!OnCmdMsg(ID_FILE_NEW, CommandPhase::Execute, nullptr)) {
            OnFileNew();
        }
        break;
    case CCommandLineInfo::FileOpen:
        OpenDocumentFile(info.m_strFileName);
        break;
    }
    return m_pMainWnd != nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    return Opened(m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(&path) : nullptr);
}

void CWinApp::OnFileNew() { Opened(m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(nullptr) : nullptr); }

// The first frame that comes of a New or an Open becomes the main window.
CDocument* CWinApp::Opened(CDocument* document) {
    if (document && !m_pMainWnd) {
        m_pMainWnd = m_pDocTemplate->GetFrame();
    }
    return document;
}

CTask<> CWinApp::OnFileOpen() {
    if (const FileName path = co_await AfxPromptFileName(true, {})) {
        OpenDocumentFile(*path);
    }
}

// The loop ends; the windows go with ExitInstance, once the loop has returned.
void CWinApp::OnAppExit() { AfxGetPlatform().Quit(EXIT_SUCCESS); }

bool CWinApp::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CWinApp>(*this, MessageMap, id, phase, ui) || CCmdTarget::OnCmdMsg(id, phase, ui);
}

CWinApp* AfxGetApp() { return g_pApp; }

CFrameWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

bool AfxWinInit(CWinApp& app) {
    PreviousBox() = SetMessageBoxHandler(BoxOnPlatform);
    return app.InitInstance();
}

void AfxWinTerm(CWinApp& app) {
    app.ExitInstance();
    SetMessageBoxHandler(std::move(PreviousBox()));
}

int AfxWinMain(CWinApp& app) {
    int status = EXIT_FAILURE;
    if (AfxWinInit(app)) {
        status = app.Run();
    }
    AfxWinTerm(app);
    return status;
}
