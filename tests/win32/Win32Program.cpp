// The application object and its game, behind the window handles the tests drive.
#include "tests/win32/Win32Program.h"

#include <random>

#include "app/MainFrame.h"
#include "app/PrismelApp.h"
#include "model/PrismelDoc.h"
#include "platform/win32/Win32TestAccess.h"
#include "tests/support/MessageCapture.h"
#include "view/PrismelView.h"

struct Win32Program::State {
    MessageCapture messages;
    std::unique_ptr<CPrismelApp> app;

    CMainFrame& Frame() const { return *dynamic_cast<CMainFrame*>(app->m_pMainWnd); }
    CPrismelDoc& Doc() const { return *dynamic_cast<CPrismelDoc*>(Frame().GetActiveDocument()); }
    CPrismelView& View() const { return *dynamic_cast<CPrismelView*>(Frame().GetActiveView()); }
};

Win32Program::Win32Program() : m_pState(std::make_unique<State>()) {}

Win32Program::~Win32Program() { m_pState->app.reset(); }

bool Win32Program::Start(std::vector<std::string> arguments) {
    m_pState->app = std::make_unique<CPrismelApp>();
    m_pState->app->SetCommandLine(std::move(arguments));
    return m_pState->app->InitInstance();
}

HWND Win32Program::Frame() const { return Win32FrameWindow(m_pState->Frame().GetPeer()); }
HWND Win32Program::View() const { return Win32ViewWindow(m_pState->View().GetPeer()); }
HWND Win32Program::StatusBar() const { return Win32StatusBar(m_pState->Frame().GetPeer()); }
const CPixelSurface& Win32Program::Surface() const { return m_pState->View().GetSurface(); }

int Win32Program::Columns() const { return m_pState->Doc().m_nColumns; }
int Win32Program::Rows() const { return m_pState->Doc().m_nRows; }
bool Win32Program::GameOver() const { return m_pState->Doc().m_bGameOver; }
void Win32Program::Seed(unsigned seed) const { m_pState->Doc().SetRandomEngine(std::mt19937(seed)); }
bool Win32Program::ShowingActualBoard() const { return m_pState->Doc().m_bShowHidden; }
std::string Win32Program::DocumentTitle() const { return m_pState->Doc().GetTitle(); }
std::string Win32Program::PaneText(int index) const { return m_pState->Frame().GetStatusBar().GetPaneText(index); }

const std::vector<std::string>& Win32Program::Messages() const { return m_pState->messages.Texts(); }
