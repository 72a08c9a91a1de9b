// The icon's design. Proportions are those of the 32-pixel icon; the stripes are snapped to whole
// pixels so that none is blurred or uneven at any size.
#include "IconPicture.h"

#include <algorithm>
#include <cmath>

#include "Colours.h"

using namespace colours;

Picture IconPicture(int size)
{
    const double unit = size / 32.0;  // one pixel of the 32-pixel icon
    const Point centre{13 * unit, 13 * unit};
    const double radius = 12 * unit;
    const double outline = std::max(1.0, unit);
    const Region marble = Disc(centre, radius);
    const Region glass = Disc(centre, radius - outline);

    Picture picture{size, size, Transparent, {}};
    picture.Paint(marble, Black).Paint(glass, Silver);
    picture.Paint(glass - glass.Shifted(-4 * unit, -4 * unit), Grey);
    // The highlight's centre keeps to the half-pixel grid so that it comes out round, not lopsided.
    const double glint = std::round(19 * unit) / 2;
    picture.Paint(Disc({glint, glint}, 2.6 * unit), White);

    // From bottom to top: red, green, blue, magenta, cyan, yellow, as colour bits. The stripes
    // start at the marble's centre and pass behind its outline, so the marble stays whole.
    constexpr int order[] = {0, 2, 1, 4, 5, 3};
    const int height = std::max(1, size / 16);
    const double bottom = std::round(28 * unit);
    for (int i = 0; i < 6; ++i) {
        const Region stripe = Rectangle(std::round(centre.x), bottom - (i + 1) * height, size, bottom - i * height);
        picture.Paint(stripe, Full(DisplayColours[order[i]])).Paint(stripe & (marble - glass), Black);
    }
    return picture;
}
