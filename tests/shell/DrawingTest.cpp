// The drawing surface handed to OnDraw: the board view's palette by light-colour bit over its
// pixel surface, right and bottom exclusive, in view pixels on a screen of any whole ratio. What
// the board view draws is tested with the view.
#include <gtest/gtest.h>

#include "framework/PixelSurface.h"
#include "view/PrismelView.h"
#include "view/ViewDC.h"

namespace {

class DrawingSurface : public ::testing::TestWithParam<int> {};

TEST_P(DrawingSurface, FillsByColourBitWithRightAndBottomExclusive) {
    const int ratio = GetParam();
    // The palette as the view makes it; the view needs no window for that.
    const CPrismelView view;
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(8, 8, ratio));
    constexpr Pixel black = MakePixel(0, 0, 0);
    surface.Fill(CRect{0, 0, 8, 8}, black);
    {
        CViewDC dc(surface, view.m_pBitmaps, view.m_palette);
        dc.FillSolidRect(CRect{2, 3, 5, 7}, 2);  // green
        dc.FillSolidRect(CRect{0, 0, 1, 1}, 6);  // no such colour: nothing
        dc.FillSolidRect(CRect{0, 0, 1, 1}, -1);
    }
    for (int y = 0; y < 8 * ratio; ++y) {
        for (int x = 0; x < 8 * ratio; ++x) {
            const bool inside = x >= 2 * ratio && x < 5 * ratio && y >= 3 * ratio && y < 7 * ratio;
            const Pixel pixel = surface.Data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Stride()) +
                                               static_cast<std::size_t>(x)];
            EXPECT_EQ(pixel, inside ? MakePixel(0, 255, 0) : black) << "device pixel " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DrawingSurface, ::testing::Values(1, 2, 3),
                         [](const auto& test) { return "Ratio" + std::to_string(test.param); });

}  // namespace
