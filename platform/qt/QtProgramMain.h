// The program's start on Qt: the command line, the widget application, the platform, and the
// application object's run. main() and whatever else starts the program (tests, benchmarks)
// share it.
#pragma once

class CWinApp;

// Runs app, which the caller made and which outlives the call; returns the exit status.
int QtProgramMain(int argc, char* argv[], CWinApp& app);
