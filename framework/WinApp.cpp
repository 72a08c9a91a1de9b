// The application object.
#include "WinApp.h"

#include <array>
#include <cstdlib>

#include <QApplication>

#include "DocTemplate.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "QtSeams.h"

namespace {

CWinApp* g_pApp = nullptr;

constexpr std::array<MessageMapEntry<CWinApp>, 1> MessageMap{{
    OnCommand(ID_APP_EXIT, &CWinApp::OnAppExit),
}};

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
    m_previousFileDialog = SetFileDialogHandler(ShowFileDialog);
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

int CWinApp::Run() { return QApplication::exec(); }

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    m_pDocTemplate = std::move(docTemplate);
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
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(&path) : nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate) {
        m_pDocTemplate->OpenDocumentFile(nullptr);
    }
}

void CWinApp::OnFileOpen() {
    if (const std::optional<std::string> path = AfxPromptFileName(true, {})) {
        OpenDocumentFile(*path);
    }
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd) {
        m_pMainWnd->close();
    }
}

bool CWinApp::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CWinApp>(*this, MessageMap, id, phase, ui) ||
           CCmdTarget::OnCmdMsg(id, phase, ui);
}

CWinApp* AfxGetApp() { return g_pApp; }

CFrameWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }

int AfxWinMain(CWinApp& app) {
    if (!app.InitInstance()) {
        app.ExitInstance();
        return EXIT_FAILURE;
    }
    const int status = app.Run();
    app.ExitInstance();
    return status;
}
