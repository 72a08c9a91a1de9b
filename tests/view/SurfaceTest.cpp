// The view's pixel surface and its pictures: exact placement at every whole device pixel ratio.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "view/Bitmap.h"
#include "view/ViewSurface.h"

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// A picture whose every pixel differs, so a misplaced copy cannot go unnoticed.
QImage Numbered(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) & 0xff));
        }
    }
    return picture;
}

// Device pixels of colour `colour` must be exactly those of `rect` (device coordinates).
void ExpectExactly(const QImage& image, const QRect& rect, QRgb colour) {
    int wrong = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = rect.contains(x, y);
            const bool coloured = image.pixel(x, y) == colour;
            if (inside != coloured && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel (" << x << ", " << y << ") " << (inside ? "not filled" : "filled");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

struct FillCase {
    int ratio;
    CRect rect;       // view pixels
    QRect expected;   // device pixels actually filled
};

class SurfaceFill : public testing::TestWithParam<FillCase> {};

TEST_P(SurfaceFill, CoversExactlyTheScaledRectangle) {
    const FillCase& c = GetParam();
    CViewSurface surface;
    surface.Resize(40, 30, c.ratio);
    ASSERT_EQ(surface.Image().size(), QSize(40 * c.ratio, 30 * c.ratio));
    surface.Fill(c.rect, Red);
    ExpectExactly(surface.Image(), c.expected, Red);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, SurfaceFill,
    testing::Values(FillCase{1, {5, 3, 9, 7}, QRect(5, 3, 4, 4)},
                    FillCase{2, {5, 3, 9, 7}, QRect(10, 6, 8, 8)},
                    FillCase{3, {5, 3, 9, 7}, QRect(15, 9, 12, 12)},
                    // Cut to the surface on every side.
                    FillCase{2, {-4, -2, 3, 2}, QRect(0, 0, 6, 4)},
                    FillCase{3, {38, 28, 60, 90}, QRect(114, 84, 6, 6)},
                    // Empty or wholly outside: nothing.
                    FillCase{2, {5, 5, 5, 9}, QRect()}, FillCase{1, {41, 0, 50, 10}, QRect()}));

TEST(SurfaceCopy, PutsEachPicturePixelOnItsDevicePixel) {
    for (const int ratio : {1, 2, 3}) {
        CViewSurface surface;
        surface.Resize(50, 40, ratio);
        const QImage picture = Numbered(10 * ratio, 6 * ratio);
        surface.CopyPicture(picture, 7, 11);
        for (int y = 0; y < surface.Image().height(); ++y) {
            for (int x = 0; x < surface.Image().width(); ++x) {
                const int px = x - 7 * ratio;
                const int py = y - 11 * ratio;
                const bool inside = px >= 0 && py >= 0 && px < picture.width() && py < picture.height();
                const QRgb expected = inside ? picture.pixel(px, py) : CViewSurface::Background;
                ASSERT_EQ(surface.Image().pixel(x, y), expected) << "ratio " << ratio << " at " << x << ", " << y;
            }
        }
    }
}

TEST(SurfaceCopy, CutsPicturesOffAtEveryEdge) {
    CViewSurface surface;
    surface.Resize(20, 20, 2);
    const QImage picture = Numbered(24, 24);  // 12 x 12 view pixels
    surface.CopyPicture(picture, -5, -7);
    EXPECT_EQ(surface.Image().pixel(0, 0), picture.pixel(10, 14));
    EXPECT_EQ(surface.Image().pixel(13, 9), picture.pixel(23, 23));
    EXPECT_EQ(surface.Image().pixel(14, 10), CViewSurface::Background);
    surface.CopyPicture(picture, 15, 17);
    EXPECT_EQ(surface.Image().pixel(39, 39), picture.pixel(9, 5));
    surface.CopyPicture(picture, 20, 0);   // wholly outside
    surface.CopyPicture(picture, -12, 0);  // wholly outside
    EXPECT_EQ(surface.Image().pixel(20, 0), CViewSurface::Background);
}

TEST(SurfaceCopy, TakesAPictureOfAnotherFormatAsItsColours) {
    CViewSurface surface;
    surface.Resize(10, 10, 1);
    const QImage picture = Numbered(4, 3).convertToFormat(QImage::Format_ARGB32);
    surface.CopyPicture(picture, 2, 5);
    EXPECT_EQ(surface.PixelAt(2, 5), picture.pixel(0, 0));
    EXPECT_EQ(surface.PixelAt(5, 7), picture.pixel(3, 2));
    EXPECT_EQ(surface.PixelAt(6, 7), CViewSurface::Background);
}

TEST(SurfaceChanges, ReportsTheBoundsOfWhatWasDrawnOnce) {
    CViewSurface surface;
    surface.Resize(100, 80, 2);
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
    const QImage one = Numbered(3, 2);
    const QImage two = Numbered(6, 4);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, one}, {2, two}, {3, Numbered(9, 6)}}));
    EXPECT_EQ(bitmap.GetSize(), (CSize{3, 2}));
    EXPECT_EQ(bitmap.Picture(1), one);
    EXPECT_EQ(bitmap.Picture(2), two);
    EXPECT_EQ(bitmap.Picture(3).size(), QSize(9, 6));
    // 4 is twice the 2x set, 5 five times the 1x set: each source pixel becomes a solid square.
    const QImage four = bitmap.Picture(4);
    ASSERT_EQ(four.size(), QSize(12, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            ASSERT_EQ(four.pixel(x, y), two.pixel(x / 2, y / 2)) << x << ", " << y;
        }
    }
    const QImage five = bitmap.Picture(5);
    ASSERT_EQ(five.size(), QSize(15, 10));
    EXPECT_EQ(five.pixel(14, 9), one.pixel(2, 1));
    EXPECT_EQ(five.pixel(10, 5), one.pixel(2, 1));
    EXPECT_EQ(five.pixel(9, 4), one.pixel(1, 0));
}

TEST(BitmapPictures, LeavesOutASetOfTheWrongSize) {
    const QImage one = Numbered(3, 2);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, one}, {2, Numbered(7, 4)}}));
    const QImage two = bitmap.Picture(2);
    ASSERT_EQ(two.size(), QSize(6, 4));
    EXPECT_EQ(two.pixel(5, 3), one.pixel(2, 1));
}

TEST(BitmapPictures, LaysSeeThroughPixelsOnTheBoardGrey) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 255, 0, 255));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.Create({{1, picture}}));
    EXPECT_EQ(bitmap.Picture(1).pixel(0, 0), CViewSurface::Background);
    EXPECT_EQ(bitmap.Picture(1).pixel(1, 0), qRgb(0, 255, 0));
}

// Start-up decodes only the 1x set on a 1x screen; a copy at another ratio must still get the
// natively drawn set, not an enlargement of the 1x one.
TEST(BitmapPictures, LoadsTheOtherNativeSetsWhenACopyFirstAsksForThem) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_RED_MARBLE));
    for (const int ratio : {2, 3}) {
        const QImage native = QImage(QStringLiteral(":/bitmaps/143@%1x.png").arg(ratio)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(native.isNull());
        EXPECT_EQ(bitmap.Picture(ratio), native) << ratio << "x";
    }
    EXPECT_EQ(bitmap.Picture(1), QImage(QStringLiteral(":/bitmaps/143.png")).convertToFormat(QImage::Format_RGB32));
}

TEST(BitmapPictures, HoldsNothingWithoutThePlainSet) {
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.Create({{2, Numbered(6, 4)}}));
    EXPECT_TRUE(bitmap.IsNull());
    EXPECT_TRUE(bitmap.Picture(2).isNull());
    EXPECT_FALSE(bitmap.LoadBitmap(99999));  // no such resource
    EXPECT_TRUE(bitmap.Picture(1).isNull());
    // Drawing a missing picture leaves the surface as it was.
    CViewSurface surface;
    surface.Resize(4, 4, 1);
    surface.TakeChanged();
    surface.CopyPicture(bitmap.Picture(1), 0, 0);
    EXPECT_TRUE(surface.TakeChanged().IsEmpty());
}
