// The golden game: the board one seed deals for the first game on the default settings (one
// marble of each kind on 8 x 8). Placement uses mt19937 and its own modulo, whose results the
// language fixes, so it holds on every platform.
#pragma once

#include <string>
#include <vector>

inline constexpr unsigned GoldenSeed = 20240611u;

inline const std::vector<std::string> GoldenBoard{
    "...g..y.",
    ".c......",
    "....b...",
    "...k....",
    "........",
    "..r.....",
    "......m.",
    "......w.",
};
