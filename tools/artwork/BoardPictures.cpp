// How each picture of the board looks. One style for all: light falls from the upper left, raised
// shapes have a silver upper-left rim and a black lower-right shadow, engraved ones the reverse.
//
// Terminology for the port strips and corner pieces: the band is the 10-unit channel next to the
// board in which a strip's chevron sits; the outer part is the raised plate beyond it that carries
// the fired mark. Strips and corners together make a raised frame around a sunken board.
#include "BoardPictures.h"

#include <algorithm>
#include <cmath>

#include "Colours.h"
#include "res/resource.h"

using namespace colours;

namespace {

constexpr double Band = 10;        // depth of the channel next to the board
constexpr double Margin = 42;      // depth of a strip, side of a corner piece
constexpr double StripWidth = 30;  // the width of a strip: one cell
constexpr Point TileCentre{15, 15};

enum class Side { Top, Bottom, Left, Right };  // the side of the board the piece lies on

// The raised cell tile that every 30 x 30 picture starts from: one grey unit in from the top and
// left, slightly rounded, a silver rim at its top and left and a two-unit shadow at its bottom and right.
Picture Tile()
{
    const Region tile = RoundedRectangle(1, 1, 30, 30, 2);
    Picture picture{30, 30, Grey, {}};
    picture.Paint(Rim(tile, -1, -1), Silver).Paint(Rim(tile, 2, 2), Black);
    return picture;
}

// A line cut into the surface, or the rim of a hollow, around `centre`: in shadow on the side
// toward the light, lit on the far side.
void PaintEngraved(Picture& picture, const Region& shape, Point centre)
{
    picture.Paint(shape & UpperLeftOf(centre), Black).Paint(shape - UpperLeftOf(centre), Silver);
}

Picture RingTile()
{
    Picture picture = Tile();
    PaintEngraved(picture, Annulus(TileCentre, 8, 10), TileCentre);
    return picture;
}

// A marble: a disc, its lower-right rim in shade, and a glint where the light strikes it.
Picture Marble(QRgb body, QRgb shade, bool glint)
{
    const Region disc = Disc(TileCentre, 11);
    Picture picture = Tile();
    picture.Paint(disc, body).Paint(disc - disc.Shifted(-2, -2), shade);
    if (glint) {
        picture.Paint(Disc({11.5, 11.5}, 3.5), White);
    }
    return picture;
}

Picture ColourMarble(int colourBit)
{
    return Marble(Full(DisplayColours[colourBit]), Half(DisplayColours[colourBit]), true);
}

// A bar along a diagonal through `centre`: rising (/) or falling (\), with its ends square to it.
Region DiagonalBar(Point centre, double halfLength, double halfWidth, bool rising)
{
    return Region([=](Point p) {
        const double along = rising ? (p.x - centre.x) - (p.y - centre.y) : (p.x - centre.x) + (p.y - centre.y);
        const double across = rising ? (p.x - centre.x) + (p.y - centre.y) : (p.x - centre.x) - (p.y - centre.y);
        return std::abs(along) < halfLength && std::abs(across) < halfWidth;
    });
}

// A raised square with a diagonal cross cut into it. The cross is drawn in outline only; its edges
// all run at 45 degrees, so the light is taken from straight above to give each edge a side.
Picture FiredMark()
{
    const Region square = RoundedRectangle(0, 0, 28, 28, 2);
    const Point centre{14, 14};
    // Bounds chosen to pass through no pixel centre at any scale (see the chevron of PortStrip).
    const Region cross = DiagonalBar(centre, 14.6, 2.4, true) | DiagonalBar(centre, 14.6, 2.4, false);
    Picture picture{28, 28, Grey, {}};
    picture.Paint(Rim(square, -1, -1), Silver).Paint(Rim(square, 1, 1), Black);
    picture.Paint(Rim(cross, 0, -1), Black).Paint(Rim(cross, 0, 1), Silver);
    // Where two arms meet at the cross's left and right, the edge turns vertical for a pixel and the
    // rims above miss it; close the outline there, shaded as the arm whose edge it ends.
    const auto neighbour = [&cross](double dx, double dy) { return cross.Shifted(-dx, -dy); };
    const Region turn = (cross & neighbour(0, -1) & neighbour(0, 1)) - (neighbour(-1, 0) & neighbour(1, 0));
    picture.Paint(turn, Silver).Paint(turn - (neighbour(-1, -1) & neighbour(1, -1)), Black);
    return picture;
}

// Maps a point given across the strip (0..30) and in depth from its outer edge toward the board
// (0..42) to the picture of a strip on `side`.
Point StripPoint(Side side, double across, double depth)
{
    switch (side) {
    case Side::Top: return {across, depth};
    case Side::Bottom: return {across, Margin - depth};
    case Side::Left: return {depth, across};
    case Side::Right: return {Margin - depth, across};
    }
    return {};
}

// The rectangle spanning `across` x `depth` in strip terms, in picture units.
Region StripRectangle(Side side, double across0, double across1, double depth0, double depth1)
{
    const Point a = StripPoint(side, across0, depth0);
    const Point b = StripPoint(side, across1, depth1);
    return Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// The sunken board's edge is dark on the sides that face the light and lit on the others.
QRgb BoardEdgeColour(Side side)
{
    return side == Side::Top || side == Side::Left ? Black : Silver;
}

Picture PortStrip(Side side)
{
    const bool across = side == Side::Top || side == Side::Bottom;
    Picture picture{across ? int(StripWidth) : int(Margin), across ? int(Margin) : int(StripWidth), Grey, {}};

    const Region outer = StripRectangle(side, 0, StripWidth, 0, Margin - Band);
    picture.Paint(Rim(outer, -1, -1), Silver).Paint(Rim(outer, 1, 1), Black);

    // A V whose point is at the board: arms at 45 degrees, three units thick measured in depth.
    // A 45-degree edge through whole units would pass through pixel centres, leaving those pixels
    // to chance; a quarter unit off, it passes through none at 1x, 2x or 3x.
    const double mid = StripWidth / 2;
    const double tip = Margin - 1.75;
    const double arm = 4;
    const double thickness = 3;
    std::vector<Point> corners;
    for (auto [a, d] : {std::pair{mid - arm, tip - arm}, {mid, tip}, {mid + arm, tip - arm},
                        {mid + arm, tip - arm - thickness}, {mid, tip - thickness}, {mid - arm, tip - arm - thickness}}) {
        corners.push_back(StripPoint(side, a, d));
    }
    const Region chevron = Polygon(corners);
    picture.Paint(chevron.Shifted(0, 1), Silver).Paint(chevron, Black);

    picture.Paint(StripRectangle(side, 0, StripWidth, Margin - 1, Margin), BoardEdgeColour(side));
    return picture;
}

// A square plate with a rounded bite at the corner that touches the board; the bite rounds off the
// channel where the bands of two sides meet, and its rim continues the rims of the strips' plates.
Picture Corner(Point touching)
{
    const Region plate = Rectangle(0, 0, Margin, Margin) - Disc(touching, Band);
    Picture picture{int(Margin), int(Margin), Grey, {}};
    picture.Paint(plate & (Rectangle(0, 0, 1, Margin) | Rectangle(0, 0, Margin, 1)), Silver);
    picture.Paint(plate & (Rectangle(Margin - 1, 0, Margin, Margin) | Rectangle(0, Margin - 1, Margin, Margin)),
                  Black);
    PaintEngraved(picture, plate & Disc(touching, Band + 1), touching);
    // The one pixel where the board's edge lines of two sides meet.
    const double x = touching.x > 0 ? Margin - 1 : 0;
    const double y = touching.y > 0 ? Margin - 1 : 0;
    PaintEngraved(picture, Rectangle(x, y, x + 1, y + 1), touching);
    return picture;
}

}  // namespace

std::vector<BoardBitmap> BoardBitmaps()
{
    return {
        {IDB_BLACK_MARBLE, "black-marble", Marble(Black, Black, true)},
        {IDB_BLUE_MARBLE, "blue-marble", ColourMarble(1)},
        {IDB_FIRED_MARK, "fired-mark", FiredMark()},
        {IDB_CYAN_MARBLE, "cyan-marble", ColourMarble(5)},
        {IDB_PORT_RIGHT, "port-right", PortStrip(Side::Right)},
        {IDB_RING_TILE, "ring-tile", RingTile()},
        {IDB_PLAIN_TILE, "plain-tile", Tile()},
        {IDB_GREEN_MARBLE, "green-marble", ColourMarble(2)},
        {IDB_MAGENTA_MARBLE, "magenta-marble", ColourMarble(4)},
        {IDB_PORT_TOP, "port-top", PortStrip(Side::Top)},
        {IDB_CORNER_TOP_RIGHT, "corner-top-right", Corner({0, Margin})},
        {IDB_CORNER_TOP_LEFT, "corner-top-left", Corner({Margin, Margin})},
        {IDB_RED_MARBLE, "red-marble", ColourMarble(0)},
        {IDB_PORT_BOTTOM, "port-bottom", PortStrip(Side::Bottom)},
        {IDB_CORNER_BOTTOM_RIGHT, "corner-bottom-right", Corner({0, 0})},
        {IDB_CORNER_BOTTOM_LEFT, "corner-bottom-left", Corner({Margin, 0})},
        {IDB_PORT_LEFT, "port-left", PortStrip(Side::Left)},
        {IDB_WHITE_MARBLE, "white-marble", Marble(White, Silver, false)},
        {IDB_YELLOW_MARBLE, "yellow-marble", ColourMarble(3)},
    };
}
