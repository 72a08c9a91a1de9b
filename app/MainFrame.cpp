// The main frame's creation and its two status panes.
#include "app/MainFrame.h"

#include <array>

#include "view/ScorePanes.h"

const CRuntimeClass CMainFrame::RuntimeClass =
    DynamicRuntimeClass<CMainFrame>("CMainFrame", &CFrameWnd::RuntimeClass);

namespace {

// No key-state panes: three separators.
constexpr std::array<UINT, 3> Indicators{ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};

}  // namespace

// The style is replaced, not amended: no sizing border, no maximize box, and the caption never
// names the document.
bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT* cs) {
    if (CFrameWnd::OnCreate(cs) == -1) {
        return -1;
    }
    if (!m_wndStatusBar.Create(GetPeer()) || !m_wndStatusBar.SetIndicators(Indicators)) {
        return -1;
    }
    SetMessageBar(&m_wndStatusBar);
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 0);
    m_wndStatusBar.SetPaneInfo(ScorePane, ID_SEPARATOR, SBPS_NORMAL, 64);
    m_wndStatusBar.SetPaneInfo(MaxPointsPane, ID_SEPARATOR, SBPS_NORMAL, 64);
    return 0;
}
