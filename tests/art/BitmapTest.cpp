// The board's bitmaps, loaded through the resource list as the view loads them: each has its
// size at every scale, uses only the allowed colours, and faces the board the way its place needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ArtTestSupport.h"

namespace {

enum class Faces { None, Top, Bottom, Left, Right };  // where the board lies, seen from the piece

struct Expected {
    int id;
    int width;
    int height;
    QRgb marble;   // a marble's display colour, or 0
    Faces board;   // for strips: the side the board is on; for corners: see `corner`
    int corner;    // for corners: the corner touching the board, 0 upper left, 1 upper right,
                   // 2 lower left, 3 lower right; -1 otherwise
};

// The view's bitmap table: id, size, and what each picture is drawn for.
const std::vector<Expected> Bitmaps{
    {131, 30, 30, 0, Faces::None, -1},          // black marble
    {148, 30, 30, 0xff0000ff, Faces::None, -1}, // blue marble
    {133, 28, 28, 0, Faces::None, -1},          // fired mark
    {134, 30, 30, 0xff00ffff, Faces::None, -1}, // cyan marble
    {135, 42, 30, 0, Faces::Left, -1},          // right port strips
    {136, 30, 30, 0, Faces::None, -1},          // ring tile
    {137, 30, 30, 0, Faces::None, -1},          // plain tile
    {138, 30, 30, 0xff00ff00, Faces::None, -1}, // green marble
    {139, 30, 30, 0xffff00ff, Faces::None, -1}, // magenta marble
    {140, 30, 42, 0, Faces::Bottom, -1},        // top port strips
    {141, 42, 42, 0, Faces::None, 2},           // top-right corner
    {142, 42, 42, 0, Faces::None, 3},           // top-left corner
    {143, 30, 30, 0xffff0000, Faces::None, -1}, // red marble
    {144, 30, 42, 0, Faces::Top, -1},           // bottom port strips
    {145, 42, 42, 0, Faces::None, 0},           // bottom-right corner
    {146, 42, 42, 0, Faces::None, 1},           // bottom-left corner
    {147, 42, 30, 0, Faces::Right, -1},         // left port strips
    {152, 30, 30, 0, Faces::None, -1},          // white marble
    {132, 30, 30, 0xffffff00, Faces::None, -1}, // yellow marble
};

constexpr int Scales[] = {1, 2, 3};

QImage Load(int id, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QImage(QStringLiteral(":/bitmaps/%1%2.png").arg(id).arg(suffix)).convertToFormat(QImage::Format_ARGB32);
}

QRgb HalfOf(QRgb c)
{
    return qRgb(qRed(c) / 255 * 128, qGreen(c) / 255 * 128, qBlue(c) / 255 * 128);
}

std::string Name(int id, int scale)
{
    return std::to_string(id) + " at " + std::to_string(scale) + "x";
}

}  // namespace

TEST(Bitmaps, EveryScaleHasItsExactSize)
{
    for (const Expected& bitmap : Bitmaps) {
        for (int scale : Scales) {
            const QImage image = Load(bitmap.id, scale);
            ASSERT_FALSE(image.isNull()) << Name(bitmap.id, scale);
            EXPECT_EQ(image.size(), QSize(bitmap.width * scale, bitmap.height * scale)) << Name(bitmap.id, scale);
        }
    }
}

TEST(Bitmaps, UseOnlyTheAllowedColoursOnAGreyGround)
{
    for (const Expected& bitmap : Bitmaps) {
        std::set<QRgb> allowed{Black, White, Grey, Silver};
        if (bitmap.marble != 0) {
            allowed.insert({bitmap.marble, HalfOf(bitmap.marble)});
        }
        for (int scale : Scales) {
            const QImage image = Load(bitmap.id, scale);
            std::map<QRgb, int> count;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ++count[image.pixel(x, y)];
                }
            }
            for (const auto& [colour, n] : count) {
                EXPECT_TRUE(allowed.count(colour)) << Name(bitmap.id, scale) << std::hex << " uses " << colour;
            }
            // The board reads as one grey surface: grey fills a good part of every picture.
            EXPECT_GT(count[Grey] * 4, image.width() * image.height()) << Name(bitmap.id, scale);
            if (bitmap.marble != 0) {
                EXPECT_TRUE(count.count(bitmap.marble) && count.count(HalfOf(bitmap.marble)) && count.count(White))
                    << Name(bitmap.id, scale);
            }
        }
    }
}

// The same drawing at every scale: the 3x pixel at the centre of each 3 x 3 block samples the very
// point that the 1x pixel does, and no scale is a blown-up copy of the 1x image.
TEST(Bitmaps, EachScaleIsTheSameDrawingRenderedNatively)
{
    for (const Expected& bitmap : Bitmaps) {
        const QImage one = Load(bitmap.id, 1);
        const QImage three = Load(bitmap.id, 3);
        int mismatches = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                mismatches += one.pixel(x, y) != three.pixel(3 * x + 1, 3 * y + 1);
            }
        }
        EXPECT_EQ(mismatches, 0) << bitmap.id;
        for (int scale : {2, 3}) {
            EXPECT_NE(Load(bitmap.id, scale), one.scaled(one.size() * scale)) << Name(bitmap.id, scale);
        }
    }
}

// Strips: the line along the board's edge runs the full length of the side next to the board, and
// the chevron in the band beside it narrows toward the board, so it points at the board.
TEST(Bitmaps, PortStripsFaceTheBoard)
{
    for (const Expected& bitmap : Bitmaps) {
        if (bitmap.board == Faces::None) {
            continue;
        }
        for (int scale : Scales) {
            const QImage image = Load(bitmap.id, scale);
            const bool vertical = bitmap.board == Faces::Top || bitmap.board == Faces::Bottom;
            const bool far = bitmap.board == Faces::Bottom || bitmap.board == Faces::Right;
            const int depth = (vertical ? image.height() : image.width());
            const int length = (vertical ? image.width() : image.height());
            // Pixel at `d` device pixels from the board's edge and `a` along it.
            const auto at = [&](int d, int a) {
                const int toward = far ? depth - 1 - d : d;
                return vertical ? image.pixel(a, toward) : image.pixel(toward, a);
            };
            const QRgb edge = at(0, 0);
            EXPECT_NE(edge, Grey) << Name(bitmap.id, scale);
            for (int d = 0; d < scale; ++d) {
                for (int a = 0; a < length; ++a) {
                    EXPECT_EQ(at(d, a), edge) << Name(bitmap.id, scale) << " edge line at " << a;
                }
            }
            // How far the black spreads along each line parallel to the board, nearest line first.
            std::vector<int> spread;
            for (int d = scale; d < 10 * scale; ++d) {
                int first = length;
                int last = -1;
                for (int a = 0; a < length; ++a) {
                    if (at(d, a) == Black) {
                        first = std::min(first, a);
                        last = std::max(last, a);
                    }
                }
                if (last >= 0) {
                    spread.push_back(last - first + 1);
                }
            }
            ASSERT_GE(spread.size(), 3u) << Name(bitmap.id, scale);
            EXPECT_TRUE(std::is_sorted(spread.begin(), spread.end())) << Name(bitmap.id, scale);
            EXPECT_LT(spread.front() * 2, spread.back()) << Name(bitmap.id, scale);
        }
    }
}

// Corners: the outline runs along every edge except near the corner that touches the board,
// where the rounded notch leaves the channel grey.
TEST(Bitmaps, CornerNotchSitsAtTheCornerTouchingTheBoard)
{
    for (const Expected& bitmap : Bitmaps) {
        if (bitmap.corner < 0) {
            continue;
        }
        for (int scale : Scales) {
            const QImage image = Load(bitmap.id, scale);
            const int last = image.width() - 1;
            for (int corner = 0; corner < 4; ++corner) {
                const bool right = corner % 2 == 1;
                const bool bottom = corner >= 2;
                // On the top or bottom edge, 6 units in from the corner.
                const int x = right ? last - 6 * scale : 6 * scale;
                const int y = bottom ? last : 0;
                const QRgb pixel = image.pixel(x, y);
                if (corner == bitmap.corner) {
                    EXPECT_EQ(pixel, Grey) << Name(bitmap.id, scale) << " corner " << corner;
                } else {
                    EXPECT_EQ(pixel, bottom ? Black : Silver) << Name(bitmap.id, scale) << " corner " << corner;
                }
            }
        }
    }
}

// A marble is a disc about 22 pixels across, centred in its tile, with its glint at the upper left.
TEST(Bitmaps, MarblesAreCentredDiscsWithTheGlintUpperLeft)
{
    for (const Expected& bitmap : Bitmaps) {
        if (bitmap.marble == 0) {
            continue;
        }
        for (int scale : Scales) {
            const QImage image = Load(bitmap.id, scale);
            QRect disc;
            QRect glint;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (c == bitmap.marble || c == HalfOf(bitmap.marble) || c == White) {
                        disc |= QRect(x, y, 1, 1);
                    }
                    if (c == White) {
                        glint |= QRect(x, y, 1, 1);
                    }
                }
            }
            EXPECT_NEAR(disc.width(), 22 * scale, scale) << Name(bitmap.id, scale);
            EXPECT_NEAR(disc.height(), 22 * scale, scale) << Name(bitmap.id, scale);
            // Centres measured in pixel edges: the disc's middle may fall between two pixels.
            const double centreX = disc.left() + disc.width() / 2.0;
            const double centreY = disc.top() + disc.height() / 2.0;
            EXPECT_NEAR(centreX, 15 * scale, scale) << Name(bitmap.id, scale);
            EXPECT_NEAR(centreY, 15 * scale, scale) << Name(bitmap.id, scale);
            EXPECT_NEAR(glint.width(), 7 * scale, scale) << Name(bitmap.id, scale);
            EXPECT_LE(glint.right() + 1, centreX) << Name(bitmap.id, scale);
            EXPECT_LE(glint.bottom() + 1, centreY) << Name(bitmap.id, scale);
        }
    }
}
