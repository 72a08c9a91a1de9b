// Runs the current test again in a fresh process of the same test program: as an unprivileged
// user when this one is root, who reads and writes through every permission bit, and with
// environment variables of its own where a test needs a clean home.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

struct ChildSetup {
    bool unprivileged = false;
    std::vector<std::pair<std::string, std::string>> environment;  // set, or replaced, in the child
};

inline ChildSetup Unprivileged() {
    ChildSetup setup;
    setup.unprivileged = true;
    return setup;
}

enum class ChildRun {
    InChild,      // this is the process the test's checks belong in: go on
    Done,         // the child ran the test; its result has been recorded here
    Unavailable,  // no unprivileged user to become, or it cannot run this program
};

struct ChildOutcome {
    ChildRun run = ChildRun::InChild;
    std::string reason;  // why it is Unavailable
};

ChildOutcome RunInChildProcess(const ChildSetup& setup);

// Goes on only in the process set up so; elsewhere ends the test after the child's run.
#define PRISMEL_CONTINUE_IN_CHILD(setup)                                                       \
    if (const ChildOutcome child_ = RunInChildProcess(setup); child_.run == ChildRun::Done) { \
        return;                                                                                \
    } else if (child_.run == ChildRun::Unavailable) {                                          \
        GTEST_SKIP() << child_.reason;                                                         \
    }
