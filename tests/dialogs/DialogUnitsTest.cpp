// Dialog units to pixels, without a toolkit: each length rounded to the nearest pixel, and a
// rectangle's far edges placed by its converted size, not by converting its far corner.
#include <gtest/gtest.h>
#include <ostream>

#include "framework/DialogTemplate.h"

namespace {

TEST(DialogUnits, ConvertWithTheBaseUnitsRoundingToTheNearestPixel) {
    struct Case {
        int dlu, base, divisor, pixels;
    };
    const Case cases[] = {
        {117, 6, 4, 176},  // 175.5 rounds up
        {50, 6, 4, 75},    {4, 7, 4, 7},   // 7.0
        {1, 6, 4, 2},      // 1.5
        {22, 13, 8, 36},   // 35.75
        {14, 13, 8, 23},   // 22.75
        {21, 13, 8, 34},   // 34.125
        {3, 13, 8, 5},     {0, 13, 8, 0},
        {-1, 6, 4, -2},  // halves away from zero on both sides
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogUnitsToPixels(c.dlu, c.base, c.divisor), c.pixels)
            << c.dlu << " dlu at base " << c.base << "/" << c.divisor;
    }
    // The OK button of the Board size dialog at base units 6 x 13.
    EXPECT_EQ(MapDialogRect(117, 22, 50, 14, {6, 13}), (CRect{176, 36, 251, 59}));
}

// Rectangles whose far corner, converted on its own, would land a pixel away from where the
// converted origin plus the converted size puts it. A control keeps the size its template gives
// it wherever it stands, so the far edges come from the size.
struct RectCase {
    const char* name;
    int x, y, cx, cy;
    DialogBaseUnits base;
    CRect pixels;     // origin and size each converted
    CRect farCorner;  // origin and far corner each converted: what the layer must not do
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class DialogRect : public testing::TestWithParam<RectCase> {};

TEST_P(DialogRect, FarEdgesAreTheConvertedOriginPlusTheConvertedSize) {
    const RectCase& c = GetParam();
    // The case tells the two rules apart on both axes, or it proves nothing.
    ASSERT_NE(c.pixels.right, c.farCorner.right);
    ASSERT_NE(c.pixels.bottom, c.farCorner.bottom);
    ASSERT_EQ(c.farCorner.right, DialogUnitsToPixels(c.x + c.cx, c.base.cx, 4));
    ASSERT_EQ(c.farCorner.bottom, DialogUnitsToPixels(c.y + c.cy, c.base.cy, 8));

    const CRect rect = MapDialogRect(c.x, c.y, c.cx, c.cy, c.base);
    EXPECT_EQ(rect, c.pixels);
    EXPECT_EQ(rect.Width(), DialogUnitsToPixels(c.cx, c.base.cx, 4));
    EXPECT_EQ(rect.Height(), DialogUnitsToPixels(c.cy, c.base.cy, 8));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogRect,
    testing::Values(
        // 1.5 + 1.5 rounds to 2 + 2, where the corner's 3.0 stays 3: one pixel more.
        RectCase{"SizeRoundsUpWithTheOrigin", 1, 1, 1, 1, {6, 12}, {2, 2, 4, 4}, {2, 2, 3, 3}},
        // 1.25 + 1.25 rounds to 1 + 1, where the corner's 2.5 rounds to 3: one pixel less.
        RectCase{"SizeRoundsDownWithTheOrigin", 1, 1, 1, 1, {5, 10}, {1, 1, 2, 2}, {1, 1, 3, 3}},
        // The Board size dialog's OK button at base units 7 x 15: 204.75 + 87.5 across, where the
        // corner's 292.25 is a pixel short; 41.25 + 26.25 down, where the corner's 67.5 is one over.
        RectCase{"TheBoardSizeOkButton", 117, 22, 50, 14, {7, 15}, {205, 41, 293, 67}, {205, 41, 292, 68}}),
    [](const testing::TestParamInfo<RectCase>& param) { return std::string(param.param.name); });

}  // namespace
