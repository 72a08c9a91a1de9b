// The program's start on Win32: DPI awareness, the command line, the platform and the
// application object's run. wmain and whatever else starts the program (tests) share it.
#pragma once

#include <string>
#include <vector>

class CWinApp;

// The command line's arguments after the program's name, UTF-16 as the system gives them.
std::vector<std::string> Win32Arguments(int argc, wchar_t* argv[]);
// Runs app, which the caller made and which outlives the call, with arguments (UTF-8) as its
// command line; returns the exit status.
int Win32ProgramMain(const std::vector<std::string>& arguments, CWinApp& app);
