// The view's pixel surface and its pictures, without a toolkit: exact placement at every whole
// device pixel ratio, the changed rectangle, and the pictures' native sets, enlargements and grey.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <random>
#include <ostream>
#include <vector>

#include "framework/PixelSurface.h"
#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "tests/support/FakePlatform.h"
#include "view/Bitmap.h"

// Readable failures: sizes and corners rather than the bytes of the values.
static void PrintTo(const CRect& rect, std::ostream* out) {
    *out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
static void PrintTo(const CPixels& picture, std::ostream* out) {
    *out << picture.width << " x " << picture.height << " picture";
}

namespace {

constexpr Pixel Red = MakePixel(255, 0, 0);

// A picture whose every pixel differs, so a misplaced copy cannot go unnoticed.
CPixels Numbered(int width, int height) {
    CPixels picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.data.push_back(MakePixel(x, y, (x * 7 + y * 13) & 0xff));
        }
    }
    return picture;
}

// Device pixel (x, y) of the surface.
Pixel DeviceAt(const CPixelSurface& surface, int x, int y) {
    return surface.Data()[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.Stride()) +
                          static_cast<std::size_t>(x)];
}

int DeviceWidth(const CPixelSurface& surface) { return surface.Width() * surface.Ratio(); }
int DeviceHeight(const CPixelSurface& surface) { return surface.Height() * surface.Ratio(); }

bool Contains(const CRect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Device pixels of colour `colour` must be exactly those of `rect` (device coordinates).
void ExpectExactly(const CPixelSurface& surface, const CRect& rect, Pixel colour) {
    int wrong = 0;
    for (int y = 0; y < DeviceHeight(surface); ++y) {
        for (int x = 0; x < DeviceWidth(surface); ++x) {
            const bool inside = Contains(rect, x, y);
            const bool coloured = DeviceAt(surface, x, y) == colour;
            if (inside != coloured && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel (" << x << ", " << y << ") " << (inside ? "not filled" : "filled");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The platform's pictures, each a colour of its id and ratio, with the ratios asked for in order.
class CountingPlatform : public FakePlatform {
public:
    CPixels LoadBitmap(UINT id, int ratio) override {
        asked.push_back(ratio);
        return FakePlatform::LoadBitmap(id, ratio);
    }
    std::vector<int> asked;
};

}  // namespace

struct FillCase {
    int ratio;
    CRect rect;      // view pixels
    CRect expected;  // device pixels actually filled
};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "ratio " << c.ratio << " from " << c.rect.left << ", " << c.rect.top << " to " << c.rect.right << ", "
        << c.rect.bottom;
}

class SurfaceFill : public testing::TestWithParam<FillCase> {};

TEST_P(SurfaceFill, CoversExactlyTheScaledRectangle) {
    const FillCase& c = GetParam();
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(40, 30, c.ratio));
    ASSERT_EQ(surface.Width(), 40);
    ASSERT_EQ(surface.Height(), 30);
    ASSERT_EQ(surface.Ratio(), c.ratio);
    ASSERT_EQ(surface.Stride(), 40 * c.ratio);
    surface.Fill(c.rect, Red);
    ExpectExactly(surface, c.expected, Red);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, SurfaceFill,
    testing::Values(FillCase{1, {5, 3, 9, 7}, {5, 3, 9, 7}},
                    FillCase{2, {5, 3, 9, 7}, {10, 6, 18, 14}},
                    FillCase{3, {5, 3, 9, 7}, {15, 9, 27, 21}},
                    // Cut to the surface on every side.
                    FillCase{2, {-4, -2, 3, 2}, {0, 0, 6, 4}},
                    FillCase{3, {38, 28, 60, 90}, {114, 84, 120, 90}},
                    // Empty or wholly outside: nothing.
                    FillCase{2, {5, 5, 5, 9}, {}}, FillCase{1, {41, 0, 50, 10}, {}}),
    PrintedName());

// A colour given without its alpha byte still lands as 0xffRRGGBB, the one form of a pixel.
TEST(SurfaceFillColour, StoresEveryColourOpaque) {
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(4, 4, 2));
    surface.Fill({1, 1, 2, 2}, 0x00123456u);
    EXPECT_EQ(surface.PixelAt(1, 1), 0xff123456u);
    EXPECT_EQ(DeviceAt(surface, 3, 3), 0xff123456u);
}

TEST(SurfaceCopy, PutsEachPicturePixelOnItsDevicePixel) {
    for (const int ratio : {1, 2, 3}) {
        CPixelSurface surface;
        ASSERT_TRUE(surface.Resize(50, 40, ratio));
        const CPixels picture = Numbered(10 * ratio, 6 * ratio);
        surface.CopyPicture(picture, 7, 11);
        for (int y = 0; y < DeviceHeight(surface); ++y) {
            for (int x = 0; x < DeviceWidth(surface); ++x) {
                const int px = x - 7 * ratio;
                const int py = y - 11 * ratio;
                const bool inside = px >= 0 && py >= 0 && px < picture.width && py < picture.height;
                const Pixel expected = inside ? picture.At(px, py) : CPixelSurface::Background;
                ASSERT_EQ(DeviceAt(surface, x, y), expected) << "ratio " << ratio << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SurfaceCopy, CutsPicturesOffAtEveryEdge) {
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(20, 20, 2));
    const CPixels picture = Numbered(24, 24);  // 12 x 12 view pixels
    surface.CopyPicture(picture, -5, -7);
    EXPECT_EQ(DeviceAt(surface, 0, 0), picture.At(10, 14));
    EXPECT_EQ(DeviceAt(surface, 13, 9), picture.At(23, 23));
    EXPECT_EQ(DeviceAt(surface, 14, 10), CPixelSurface::Background);
    surface.CopyPicture(picture, 15, 17);
    EXPECT_EQ(DeviceAt(surface, 39, 39), picture.At(9, 5));
    surface.CopyPicture(picture, 20, 0);   // wholly outside
    surface.CopyPicture(picture, -12, 0);  // wholly outside
    EXPECT_EQ(DeviceAt(surface, 20, 0), CPixelSurface::Background);
}

// PixelAt, which the board view's tests read the surface through, names view pixels.
TEST(SurfaceCopy, ReadsBackEachViewPixelAsTheTopLeftOfItsSquare) {
    for (const int ratio : {1, 2, 3}) {
        CPixelSurface surface;
        ASSERT_TRUE(surface.Resize(10, 10, ratio));
        const CPixels picture = Numbered(4 * ratio, 3 * ratio);
        surface.CopyPicture(picture, 2, 5);
        EXPECT_EQ(surface.PixelAt(2, 5), picture.At(0, 0)) << ratio;
        EXPECT_EQ(surface.PixelAt(5, 7), picture.At(3 * ratio, 2 * ratio)) << ratio;
        EXPECT_EQ(surface.PixelAt(6, 7), CPixelSurface::Background) << ratio;
    }
}

// The light of a press on a surface too large for the caches: fills that overlap each other,
// cross many bands of rows and reach past the edges, between copies and readings, come out as
// the same drawing in call order onto plain memory.
TEST(SurfaceFill, ManyOverlappingFillsOnALargeSurfaceComeOutInCallOrder) {
    constexpr int Width = 1100;
    constexpr int Height = 1000;
    constexpr int Ratio = 3;  // 39.6 MB
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(Width, Height, Ratio));
    const int stride = Width * Ratio;
    std::vector<Pixel> expected(static_cast<std::size_t>(stride) * Height * Ratio, CPixelSurface::Background);
    const auto draw = [&](const CRect& rect, auto colourAt) {
        for (int y = std::max(rect.top, 0) * Ratio; y < std::min(rect.bottom, Height) * Ratio; ++y) {
            for (int x = std::max(rect.left, 0) * Ratio; x < std::min(rect.right, Width) * Ratio; ++x) {
                expected[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] = colourAt(x, y);
            }
        }
    };
    const CPixels picture = Numbered(20 * Ratio, 20 * Ratio);
    std::mt19937 random(7);
    const auto between = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    for (int i = 0; i < 6000; ++i) {
        const int left = between(-10, Width);
        const int top = between(-10, Height);
        const bool tall = between(0, 1) == 1;
        const CRect rect{left, top, left + (tall ? 4 : between(1, 300)), top + (tall ? between(1, 300) : 4)};
        const Pixel colour = MakePixel(i & 0xff, (i >> 8) & 0xff, 7);
        surface.Fill(rect, colour);
        draw(rect, [&](int, int) { return colour; });
        if (i % 1500 == 999) {
            const CPoint at{between(0, Width - 20), between(0, Height - 20)};
            surface.CopyPicture(picture, at.x, at.y);
            draw({at.x, at.y, at.x + 20, at.y + 20},
                 [&](int x, int y) { return picture.At(x - at.x * Ratio, y - at.y * Ratio); });
        }
        if (i % 2000 == 1999) {
            const int x = std::clamp(left, 0, Width - 1);
            const int y = std::clamp(top, 0, Height - 1);
            ASSERT_EQ(surface.PixelAt(x, y),
                      expected[static_cast<std::size_t>(y) * Ratio * stride + static_cast<std::size_t>(x) * Ratio])
                << "read between fills, at " << x << ", " << y;
        }
    }
    const Pixel* pixels = surface.Data();
    int wrong = 0;
    for (std::size_t i = 0; i < expected.size() && wrong < 5; ++i) {
        if (pixels[i] != expected[i]) {
            ++wrong;
            ADD_FAILURE() << "device pixel (" << i % stride << ", " << i / stride << ")";
        }
    }
}

TEST(SurfaceChanges, ReportsTheBoundsOfWhatWasDrawnOnce) {
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(100, 80, 2));
    EXPECT_EQ(surface.TakeChanged(), (CRect{0, 0, 100, 80}));  // a fresh surface shows in full
    EXPECT_TRUE(surface.TakeChanged().IsEmpty());
    surface.Fill({10, 20, 14, 30}, Red);
    surface.CopyPicture(Numbered(20, 10), 50, 5);  // 10 x 5 view pixels
    surface.Fill({95, 70, 130, 90}, Red);         // cut off at the edge
    EXPECT_EQ(surface.TakeChanged(), (CRect{10, 5, 100, 80}));
    surface.Fill({200, 200, 210, 210}, Red);
    EXPECT_TRUE(surface.TakeChanged().IsEmpty());
}

TEST(BitmapPictures, ChoosesTheNativeSetOrEnlargesWithoutBlur) {
    const CPixels one = Numbered(3, 2);
    const CPixels two = Numbered(6, 4);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, one}, {2, two}, {3, Numbered(9, 6)}}));
    EXPECT_EQ(bitmap.GetSize(), (CSize{3, 2}));
    EXPECT_EQ(bitmap.Picture(1), one);
    EXPECT_EQ(bitmap.Picture(2), two);
    EXPECT_EQ(bitmap.Picture(3).width, 9);
    EXPECT_EQ(bitmap.Picture(3).height, 6);
    // 4 is twice the 2x set, 5 five times the 1x set: each source pixel becomes a solid square.
    const CPixels four = bitmap.Picture(4);
    ASSERT_EQ(four.width, 12);
    ASSERT_EQ(four.height, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            ASSERT_EQ(four.At(x, y), two.At(x / 2, y / 2)) << x << ", " << y;
        }
    }
    const CPixels five = bitmap.Picture(5);
    ASSERT_EQ(five.width, 15);
    ASSERT_EQ(five.height, 10);
    EXPECT_EQ(five.At(14, 9), one.At(2, 1));
    EXPECT_EQ(five.At(10, 5), one.At(2, 1));
    EXPECT_EQ(five.At(9, 4), one.At(1, 0));
}

TEST(BitmapPictures, LeavesOutASetOfTheWrongSize) {
    const CPixels one = Numbered(3, 2);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, one}, {2, Numbered(7, 4)}}));
    const CPixels two = bitmap.Picture(2);
    ASSERT_EQ(two.width, 6);
    ASSERT_EQ(two.height, 4);
    EXPECT_EQ(two.At(5, 3), one.At(2, 1));
}

// Pictures are copied, not blended, so each is flattened onto the board's grey once, as it comes.
struct SeeThroughCase {
    Pixel drawn;  // 0xAARRGGBB
    Pixel shown;
};

void PrintTo(const SeeThroughCase& c, std::ostream* os) {
    *os << "drawn 0x" << std::hex << std::setw(8) << std::setfill('0') << c.drawn;
}

class BitmapOpaque : public testing::TestWithParam<SeeThroughCase> {};

TEST_P(BitmapOpaque, LaysSeeThroughPixelsOnTheBoardGrey) {
    const SeeThroughCase& c = GetParam();
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, CPixels{1, 1, {c.drawn}}}}));
    EXPECT_EQ(bitmap.Picture(1).At(0, 0), c.shown) << std::hex << c.drawn;
}

// A half-covering pixel is each channel's weighted mean with the grey (128), rounded.
INSTANTIATE_TEST_SUITE_P(
    Alphas, BitmapOpaque,
    testing::Values(SeeThroughCase{0x00000000u, CPixelSurface::Background},
                    SeeThroughCase{0x00ff00ffu, CPixelSurface::Background},
                    SeeThroughCase{0xff00ff00u, MakePixel(0, 255, 0)},
                    SeeThroughCase{0x80ff0000u, MakePixel(192, 64, 64)},
                    SeeThroughCase{0x40ffffffu, MakePixel(160, 160, 160)}),
    PrintedName());

// Start-up decodes only the 1x set on a 1x screen; a copy at another ratio must still get the
// natively drawn set, not an enlargement of the 1x one.
TEST(BitmapPictures, LoadsTheOtherNativeSetsWhenACopyFirstAsksForThem) {
    CountingPlatform platform;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_RED_MARBLE));
    EXPECT_EQ(platform.asked, (std::vector<int>{1}));
    for (const int ratio : {2, 3}) {
        const CPixels native = platform.FakePlatform::LoadBitmap(IDB_RED_MARBLE, ratio);
        ASSERT_FALSE(native.IsNull());
        EXPECT_EQ(bitmap.Picture(ratio), native) << ratio << "x";
    }
    EXPECT_EQ(bitmap.Picture(1), platform.FakePlatform::LoadBitmap(IDB_RED_MARBLE, 1));
    EXPECT_EQ(platform.asked, (std::vector<int>{1, 2, 3}));  // each set looked for once
}

// The screen's own set comes with the 1x one; a ratio drawn by none is made from the largest
// native set that divides it, after every such set has been looked for.
TEST(BitmapPictures, LoadsTheScreensSetAtOnceAndEnlargesTheLargestThatDivides) {
    CountingPlatform platform;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_FIRED_MARK, 3));
    EXPECT_EQ(platform.asked, (std::vector<int>{1, 3}));
    const CPixels three = platform.FakePlatform::LoadBitmap(IDB_FIRED_MARK, 3);
    const CPixels six = bitmap.Picture(6);
    EXPECT_EQ(platform.asked, (std::vector<int>{1, 3, 2}));
    ASSERT_EQ(six.width, 2 * three.width);
    ASSERT_EQ(six.height, 2 * three.height);
    for (int y = 0; y < six.height; ++y) {
        for (int x = 0; x < six.width; ++x) {
            ASSERT_EQ(six.At(x, y), three.At(x / 2, y / 2)) << x << ", " << y;
        }
    }
}

TEST(BitmapPictures, HoldsNothingWithoutThePlainSet) {
    FakePlatform platform;
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.Create({{2, Numbered(6, 4)}}));
    EXPECT_TRUE(bitmap.IsNull());
    EXPECT_TRUE(bitmap.Picture(2).IsNull());
    EXPECT_FALSE(bitmap.LoadBitmap(99999));  // no such resource
    EXPECT_TRUE(bitmap.Picture(1).IsNull());
    // Drawing a missing picture leaves the surface as it was.
    CPixelSurface surface;
    ASSERT_TRUE(surface.Resize(4, 4, 1));
    surface.TakeChanged();
    surface.CopyPicture(bitmap.Picture(1), 0, 0);
    EXPECT_TRUE(surface.TakeChanged().IsEmpty());
}
