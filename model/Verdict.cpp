// The end-of-game messages, with a percentage rounded the same way everywhere.
#include "model/Verdict.h"

#include <cstdint>
#include <cstdlib>

std::string FailureVerdict(int wrongPositions) {
    return "You failed to solve the puzzle with " + std::to_string(wrongPositions) +
           " wrong positions.";
}

std::string SuccessVerdict(int score, int maxPoints) {
    std::string text = "You solved the puzzle with final score of " + std::to_string(score) +
                       " out of " + std::to_string(maxPoints) + " points";
    // With nothing to score (every count 0 on a small board) a percentage means nothing.
    if (maxPoints != 0) {
        text += " (" + FormatPercentage(score, maxPoints) + "%)";
    }
    return text + ".";
}

std::string FormatPercentage(int score, int maxPoints) {
    // Hundredths of a percent: round(10000 * score / maxPoints), halves away from zero.
    const std::int64_t numerator = std::int64_t{10000} * score;
    const std::int64_t denominator = maxPoints;
    std::int64_t hundredths = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    if (2 * std::llabs(remainder) >= std::llabs(denominator)) {
        hundredths += (numerator < 0) == (denominator < 0) ? 1 : -1;
    }
    const bool negative = hundredths < 0;
    const std::int64_t magnitude = std::llabs(hundredths);
    const std::int64_t fraction = magnitude % 100;
    // Built by appending: GCC 12 at -O3 takes a prefix joined onto a temporary for a copy that
    // overlaps itself and warns (-Wrestrict).
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += fraction < 10 ? ".0" : ".";
    text += std::to_string(fraction);
    return text;
}
