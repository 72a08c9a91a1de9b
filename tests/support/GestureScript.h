// The script of gestures that every backend plays for the same-pixels comparison
// (tests/pixels/same-game.gestures): its lines as steps. Plain C++, so that every backend's test
// can read it.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct Gesture {
    enum class Kind { Seed, Choose, Press, Release, Snapshot };
    Kind kind;
    bool rightButton = false;  // Press and Release
    int x = 0, y = 0;          // Press and Release: the view pixel
    unsigned seed = 0;         // Seed
    std::string menu, item;    // Choose: "Options", "Show actual board"
    std::string name;          // Snapshot
};

// The steps of the script, in order; comments ('#' to the end of a line) and blank lines skipped.
// Throws std::runtime_error naming the line of the first line it cannot read.
std::vector<Gesture> ReadGestureScript(std::istream& script);
std::vector<Gesture> ReadGestureScriptFile(const std::string& path);
