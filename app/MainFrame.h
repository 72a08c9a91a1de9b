// The main frame: a fixed-size window with a caption, a system menu and a minimize box, the menu
// bar, and a status bar of three panes: the message line, the running score, the points available.
#pragma once

#include "framework/FrameWnd.h"
#include "framework/StatusBar.h"

class CMainFrame : public CFrameWnd {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs) override;

    const CStatusBar& GetStatusBar() const { return m_wndStatusBar; }

private:
    CStatusBar m_wndStatusBar;
};
