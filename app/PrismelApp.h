// The application object: registers the template that binds the game document, the main frame
// and the board view, and starts the program from its command line.
#pragma once

#include "framework/WinApp.h"

class CPrismelApp : public CWinApp {
public:
    CPrismelApp();

    bool InitInstance() override;
    CTask<> OnAppAbout();
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;
};
