// The icon: a 16-colour 32-pixel image, the same design at every desktop size, and the Windows
// icon file holding the 16-colour images, the 32-pixel one drawn anew for ratios 2 and 3.
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

#include "ArtTestSupport.h"

namespace {

// The classic 16-colour palette.
const std::set<QRgb> Classic16{0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                               0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                               0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};

QString DesktopIcon(int size)
{
    return QStringLiteral("icon/hicolor/%1x%1/apps/org.prismel.Prismel.png").arg(size);
}

// The colours met going up the rightmost column, each run once, transparent pixels skipped.
std::vector<QRgb> ColoursUpTheRightEdge(const QImage& image)
{
    std::vector<QRgb> runs;
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb c = image.pixel(image.width() - 1, y);
        if (qAlpha(c) != 0 && (runs.empty() || runs.back() != c)) {
            runs.push_back(c);
        }
    }
    return runs;
}

// Red, green, blue, magenta, cyan, yellow from bottom to top.
const std::vector<QRgb> Stripes{0xffff0000, 0xff00ff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffff00};

bool OnlyPaletteOrClear(const QImage& image)
{
    for (QRgb c : ColoursOf(image)) {
        if (qAlpha(c) != 0 && !Classic16.count(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(Icon, ThirtyTwoPixelImageIsIndexedInTheClassicSixteenColours)
{
    const QImage icon = LoadCommitted(QStringLiteral("icon/prismel-32.png"));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(OnlyPaletteOrClear(icon));
    EXPECT_EQ(ColoursUpTheRightEdge(icon.convertToFormat(QImage::Format_ARGB32)), Stripes);
    // A marble: grey glass with a black outline and a white highlight, on a clear background.
    const std::set<QRgb> used = ColoursOf(icon);
    for (QRgb c : {Black, White, Grey, Silver, QRgb(0)}) {
        EXPECT_TRUE(used.count(c)) << std::hex << c;
    }
}

TEST(Icon, EveryDesktopSizeIsDrawnForItself)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = LoadCommitted(DesktopIcon(size)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        // The stripes fall on whole pixels at every size, so the edge shows them unblurred.
        EXPECT_EQ(ColoursUpTheRightEdge(icon), Stripes);
        if (size <= 32) {
            EXPECT_TRUE(OnlyPaletteOrClear(icon));
        }
    }
    // A scaled copy of the 32-pixel image would repeat its pixels in 2 x 2 blocks.
    const QImage large = LoadCommitted(DesktopIcon(64)).convertToFormat(QImage::Format_ARGB32);
    const QImage doubled = LoadCommitted(DesktopIcon(32)).convertToFormat(QImage::Format_ARGB32).scaled(64, 64);
    EXPECT_NE(large, doubled);
}

TEST(Icon, WindowsIconFileHoldsTheSixteenColourImages)
{
    QFile file(CommittedPath(QStringLiteral("icon/prismel.ico")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::vector<int> expectedSizes{16, 32, 48, 64, 96};
    const int expectedCount = int(expectedSizes.size());
    ASSERT_GE(bytes.size(), 6 + expectedCount * 16);
    const int count = quint8(bytes[4]) | quint8(bytes[5]) << 8;
    ASSERT_EQ(count, expectedCount);
    for (int i = 0; i < count; ++i) {
        const char* entry = bytes.constData() + 6 + 16 * i;
        EXPECT_EQ(quint8(entry[2]), 16) << i;                           // colours in the palette
        EXPECT_EQ(quint8(entry[6]) | quint8(entry[7]) << 8, 4) << i;  // bits per pixel
    }

    // Read back through Qt's own reader: each image must be the committed image of that size.
    QImageReader reader(CommittedPath(QStringLiteral("icon/prismel.ico")), "ico");
    const QImage thirtyTwo = LoadCommitted(DesktopIcon(32)).convertToFormat(QImage::Format_ARGB32);
    std::vector<int> sizes;
    do {
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        sizes.push_back(image.width());
        if (image.width() <= 32) {
            EXPECT_EQ(image, LoadCommitted(DesktopIcon(image.width())).convertToFormat(QImage::Format_ARGB32));
        } else if (image.width() % 32 == 0) {
            // The sizes a screen of ratio 2 or 3 asks for: drawn, not the 32-pixel one enlarged.
            EXPECT_NE(image, thirtyTwo.scaled(image.size())) << image.width();
        }
        EXPECT_TRUE(OnlyPaletteOrClear(image));
        EXPECT_EQ(ColoursUpTheRightEdge(image), Stripes);
    } while (reader.jumpToNextImage());
    EXPECT_EQ(sizes, expectedSizes);
    EXPECT_EQ(LoadCommitted(QStringLiteral("icon/prismel-32.png")).convertToFormat(QImage::Format_ARGB32),
              LoadCommitted(DesktopIcon(32)).convertToFormat(QImage::Format_ARGB32));
}
