// The light table: what each cell does to each colour, the absorber query and the display colours.
#include <gtest/gtest.h>

#include <array>

#include "model/MarbleTable.h"

namespace {

TEST(LightTable, RowsAreDisjointAndCoverWhiteLight) {
    for (int code = 0; code < CellCodeCount; ++code) {
        int all = 0;
        for (int a = 0; a < BeamOutcomeCount; ++a) {
            all |= MarbleTable[code][a];
            for (int b = a + 1; b < BeamOutcomeCount; ++b) {
                EXPECT_EQ(MarbleTable[code][a] & MarbleTable[code][b], 0) << code << " " << a << " " << b;
            }
        }
        EXPECT_EQ(all, WhiteLight) << code;
    }
}

// Light of some colours entering a cell: which of them leave in each direction.
struct LightCase {
    const char* what;
    CellCode code;
    ColourMask entering;
    std::array<ColourMask, BeamOutcomeCount> leaving;  // Absorbed, Straight, TurnLeft, TurnRight, Back
};

constexpr LightCase LightCases[] = {
    {"white into red: blue, green, cyan on; yellow left; magenta right", RedMarble, 63, {1, 38, 8, 16, 0}},
    {"red alone into red stops", RedMarble, 1, {1, 0, 0, 0, 0}},
    {"red alone into yellow turns right", YellowMarble, 1, {0, 0, 0, 1, 0}},
    {"red alone into magenta turns left", MagentaMarble, 1, {0, 0, 1, 0, 0}},
    {"white into white comes back whole", WhiteMarble, 63, {0, 0, 0, 0, 63}},
    {"white into black ends", BlackMarble, 63, {63, 0, 0, 0, 0}},
    {"white through a marked-empty cell", MarkedEmpty, 63, {0, 63, 0, 0, 0}},
    {"white through an empty cell", EmptyCell, 63, {0, 63, 0, 0, 0}},
    {"blue and green into green: blue on, green stops", GreenMarble, 2 | 4, {4, 2, 0, 0, 0}},
    {"cyan into blue turns right", BlueMarble, 32, {0, 0, 0, 32, 0}},
    {"cyan into green turns left", GreenMarble, 32, {0, 0, 32, 0, 0}},
    {"white into cyan", CyanMarble, 63, {32, 25, 2, 4, 0}},
};

TEST(LightTable, SplitsEnteringLight) {
    for (const LightCase& c : LightCases) {
        for (int outcome = 0; outcome < BeamOutcomeCount; ++outcome) {
            EXPECT_EQ(c.entering & MarbleTable[c.code][outcome], c.leaving[outcome])
                << c.what << ", outcome " << outcome;
        }
    }
}

TEST(LightTable, OutcomesAreNamedInColumnOrder) {
    EXPECT_EQ(Absorbed, 0);
    EXPECT_EQ(Straight, 1);
    EXPECT_EQ(TurnLeft, 2);
    EXPECT_EQ(TurnRight, 3);
    EXPECT_EQ(Back, 4);
    // Cell codes index marble counts and the table: their values are fixed.
    constexpr std::array<CellCode, CellCodeCount> codes{RedMarble, BlueMarble, GreenMarble,
                                                        YellowMarble, MagentaMarble, CyanMarble,
                                                        WhiteMarble, BlackMarble, MarkedEmpty, EmptyCell};
    for (int i = 0; i < CellCodeCount; ++i) {
        EXPECT_EQ(codes[i], i);
    }
}

TEST(LightTable, OnlyTheBlackMarbleIsAnAbsorber) {
    for (int code = -1; code <= 10; ++code) {
        EXPECT_EQ(IsAbsorber(code), code == BlackMarble) << code;
    }
    EXPECT_FALSE(IsAbsorber(-128));
    EXPECT_FALSE(IsAbsorber(1000));
}

TEST(LightTable, DisplayColoursInBitOrderRedBlueGreen) {
    constexpr std::array<RgbColour, ColourCount> expected{{
        {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255},
    }};
    EXPECT_EQ(DisplayColours, expected);
}

}  // namespace
