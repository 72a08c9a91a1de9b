// The command line as UTF-8 and the platform the application runs on.
#include "platform/win32/Win32ProgramMain.h"

#include <cstdio>
#include <cstdlib>

#include "framework/WinApp.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Text.h"

std::vector<std::string> Win32Arguments(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(Narrow(argv[i]));
    }
    return arguments;
}

int Win32ProgramMain(const std::vector<std::string>& arguments, CWinApp& app) {
    if (arguments.size() > 1) {
        std::fputs("prismel: give at most one file to open\n", stderr);
        return EXIT_FAILURE;
    }
    BecomeDpiAware();
    app.SetCommandLine(arguments);
    CWin32Platform platform;
    AfxSetPlatform(&platform);
    const int status = AfxWinMain(app);
    // The application's windows are gone; anything that asks for the platform now is a fault.
    AfxSetPlatform(nullptr);
    return status;
}
