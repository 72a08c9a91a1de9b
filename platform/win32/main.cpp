// The program's entry point on Windows: wide arguments, so that a file name in any script opens.
// The application object lives on wmain's stack, so that its windows go while the platform runs.
#include "app/PrismelApp.h"
#include "platform/win32/Win32ProgramMain.h"

int wmain(int argc, wchar_t* argv[]) {
    CPrismelApp app;
    return Win32ProgramMain(Win32Arguments(argc, argv), app);
}
