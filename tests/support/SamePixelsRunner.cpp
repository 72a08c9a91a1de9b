#include "tests/support/SamePixelsRunner.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {
std::string g_program = "same-pixels runner";
}

RunnerOptions ReadRunnerOptions(int argc, char** argv, const char* program, const char* folderOption) {
    g_program = program;
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--script" && hasValue) {
            options.script = argv[++i];
        } else if (option == folderOption && hasValue) {
            options.folder = argv[++i];
        } else if (option == "--ratio" && hasValue) {
            options.ratio = std::atoi(argv[++i]);
        } else if (option == "--readback") {
            options.readback = true;
        }
    }
    if (options.script.empty() || options.folder.empty() || options.ratio < 1 || options.ratio > 3) {
        FailRunner(std::string("usage: ") + program + " --script FILE --ratio 1|2|3 " + folderOption +
                   " DIR [--readback]");
    }
    return options;
}

void FailRunner(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", g_program.c_str(), why.c_str());
    std::exit(1);
}

std::vector<Gesture> ReadRunnerScript(const RunnerOptions& options) {
    try {
        return ReadGestureScriptFile(options.script);
    } catch (const std::runtime_error& error) {
        FailRunner(error.what());
    }
}

void AwaitReadback(const std::string& snapshot, int x, int y, int width, int height) {
    std::cout << "readback " << snapshot << ' ' << x << ' ' << y << ' ' << width << ' ' << height << std::endl;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        FailRunner("nobody read back " + snapshot);
    }
}
