// The vocabulary of light: the six colours, the ten cell codes, and the light table that says
// what a cell holding each code does to every colour that enters it.
#pragma once

#include <array>
#include <cstdint>

// A set of light colours, bit i for colour i. Bits 6 and 7 are always clear.
using ColourMask = std::uint8_t;
inline constexpr ColourMask WhiteLight = 63;
inline constexpr int ColourCount = 6;

// What one board cell holds. Codes 0..7 are the marble kinds; they also index marble counts.
using CellCode = std::int8_t;
enum : CellCode {
    RedMarble = 0,
    BlueMarble = 1,
    GreenMarble = 2,
    YellowMarble = 3,
    MagentaMarble = 4,
    CyanMarble = 5,
    WhiteMarble = 6,
    BlackMarble = 7,
    MarkedEmpty = 8,  // the player's mark for a cell believed empty; GuessBoard only
    EmptyCell = 9,    // HiddenBoard: no marble; GuessBoard: not marked yet
};
inline constexpr int MarbleKindCount = 8;
inline constexpr int CellCodeCount = 10;

// A column of the light table: what happens to a colour inside a cell.
enum BeamOutcome : int {
    Absorbed = 0,
    Straight = 1,
    TurnLeft = 2,   // a quarter turn to the traveller's left
    TurnRight = 3,  // a quarter turn to the traveller's right
    Back = 4,
};
inline constexpr int BeamOutcomeCount = 5;

// MarbleTable[code][outcome]: the colours of white light that meet that outcome in such a cell.
// In every row the five masks are disjoint and together make white light.
inline constexpr std::array<std::array<ColourMask, BeamOutcomeCount>, CellCodeCount> MarbleTable{{
    //  Absorbed  Straight  TurnLeft  TurnRight  Back
    {{1, 38, 8, 16, 0}},   // red marble
    {{2, 13, 16, 32, 0}},  // blue marble
    {{4, 19, 32, 8, 0}},   // green marble
    {{8, 50, 4, 1, 0}},    // yellow marble
    {{16, 44, 1, 2, 0}},   // magenta marble
    {{32, 25, 2, 4, 0}},   // cyan marble
    {{0, 0, 0, 0, 63}},    // white marble
    {{63, 0, 0, 0, 0}},    // black marble
    {{0, 63, 0, 0, 0}},    // marked empty
    {{0, 63, 0, 0, 0}},    // empty
}};

// Every row of the light table splits light into disjoint parts: each colour meets one fate in a
// cell. The tracers' stack bounds rest on it (fewer than six parts of a beam wait at once).
constexpr bool RowsAreDisjoint() {
    for (const auto& row : MarbleTable) {
        for (int a = 0; a < BeamOutcomeCount; ++a) {
            for (int b = a + 1; b < BeamOutcomeCount; ++b) {
                if (row[a] & row[b]) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(RowsAreDisjoint(), "every colour must meet exactly one fate in a cell");

// True for a code in 0..9 that stops all light (the black marble); false for any other value.
bool IsAbsorber(int code);

struct RgbColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

// The display colour of each light colour, in bit order.
inline constexpr std::array<RgbColour, ColourCount> DisplayColours{{
    {255, 0, 0},    // red
    {0, 0, 255},    // blue
    {0, 255, 0},    // green
    {255, 255, 0},  // yellow
    {255, 0, 255},  // magenta
    {0, 255, 255},  // cyan
}};
