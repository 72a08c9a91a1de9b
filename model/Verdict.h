// The two end-of-game messages.
#pragma once

#include <string>

// "You failed to solve the puzzle with <wrong> wrong positions."
std::string FailureVerdict(int wrongPositions);

// "You solved the puzzle with final score of <score> out of <max> points (<percent>%)."
std::string SuccessVerdict(int score, int maxPoints);

// 100 * score / maxPoints with exactly two decimals, a value halfway between two hundredths
// rounded away from zero (1 of 32 is "3.13"). Computed exactly in integers, so no platform's
// printf rounding can change it. maxPoints must not be 0.
std::string FormatPercentage(int score, int maxPoints);
