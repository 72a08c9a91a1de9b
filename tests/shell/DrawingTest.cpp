// The drawing surface handed to OnDraw: fills by light-colour bit with right and bottom
// exclusive. What the board view draws is tested with the view.
#include <QImage>
#include <QPainter>

#include "framework/Dc.h"
#include "tests/shell/ShellFixture.h"

namespace {

TEST(DrawingSurface, FillsByColourBitWithRightAndBottomExclusive) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.FillSolidRect(CRect{2, 3, 5, 7}, 2);  // green
        dc.FillSolidRect(CRect{0, 0, 1, 1}, 6);  // no such colour: nothing
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 7;
            EXPECT_EQ(image.pixelColor(x, y), inside ? QColor(0, 255, 0) : QColor(Qt::black)) << x << "," << y;
        }
    }
}

}  // namespace
