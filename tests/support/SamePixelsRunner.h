// What every backend's same-pixels runner shares: its command line, how it gives up, its script,
// and the handshake with tests/pixels/x_readback.py while the X server's pixels are grabbed.
//   RUNNER --script FILE --ratio 1|2|3 FOLDER-OPTION DIR [--readback]
#pragma once

#include <string>
#include <vector>

#include "tests/support/GestureScript.h"

struct RunnerOptions {
    std::string script;
    std::string folder;  // where the Qt program's surfaces are written, or read to compare
    int ratio = 1;
    bool readback = false;
};

// Reads the command line of runner `program`, whose folder comes after folderOption ("--out").
// Exits with the usage when it is incomplete.
RunnerOptions ReadRunnerOptions(int argc, char** argv, const char* program, const char* folderOption);
// Prints "PROGRAM: why" and exits with status 1.
[[noreturn]] void FailRunner(const std::string& why);
// The script's steps, or FailRunner with the line it could not read.
std::vector<Gesture> ReadRunnerScript(const RunnerOptions& options);
// Tells x_readback.py where the view lies on the screen (device pixels) and waits until it has
// grabbed it.
void AwaitReadback(const std::string& snapshot, int x, int y, int width, int height);
