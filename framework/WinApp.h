// The application object: start-up through InitInstance, the one document template, the
// command line, the framework's New, Open and Exit, and the message loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/CmdTarget.h"
#include "framework/FileDialog.h"
#include "framework/Resources.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;

// What the command line asks for at start-up.
struct CCommandLineInfo {
    enum ShellCommand { FileNew, FileOpen };

    // Takes one argument: the first file name makes the command FileOpen.
    void ParseParam(const std::string& param);

    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};

class CWinApp : public CCmdTarget {
public:
    // Makes resources the program's tables. Only one application object exists at a time, and
    // it is never a static object: its windows must go while the platform still runs.
    explicit CWinApp(const CResourceSet& resources);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start-up; returns false to end the program at once.
    virtual bool InitInstance();
    // Destroys the main window, its view and the document.
    virtual void ExitInstance();
    // The platform's message loop; returns the program's exit status once it has ended.
    virtual int Run();

    // Registers the program's one template; the application owns it.
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    // The arguments that follow the program's name, as the entry point found them.
    void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Performs info's command; false when no main window came of it.
    bool ProcessShellCommand(const CCommandLineInfo& info);

    CDocument* OpenDocumentFile(const std::string& path);
    void OnFileNew();
    CTask<> OnFileOpen();
    void OnAppExit();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

    // The name the program shows as every message box's caption.
    const std::string& GetAppName() const { return m_strAppName; }

    CFrameWnd* m_pMainWnd = nullptr;

private:
    CDocument* Opened(CDocument* document);

    std::string m_strAppName;
    std::vector<std::string> m_arguments;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    FileDialogHandler m_previousFileDialog;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();

// Runs app on the platform that AfxSetPlatform named: message boxes through the platform,
// InitInstance, the message loop, ExitInstance. Returns the exit status: non-zero when start-up
// failed.
int AfxWinMain(CWinApp& app);
// AfxWinMain's halves, for a platform whose loop cannot block and so runs between them: the
// boxes and InitInstance (false: end at once), then, after Quit, ExitInstance.
bool AfxWinInit(CWinApp& app);
void AfxWinTerm(CWinApp& app);
