// Builds the preview images. The sample board places its pieces where the game's view does.
#include "Preview.h"

#include <QPainter>

#include <map>

#include "BoardPictures.h"
#include "IconPicture.h"
#include "res/resource.h"

namespace {

std::map<UINT, QImage> RenderedBitmaps(int scale)
{
    std::map<UINT, QImage> images;
    for (const BoardBitmap& bitmap : BoardBitmaps()) {
        images[bitmap.id] = Render(bitmap.picture, scale);
    }
    return images;
}

// An 8 x 8 game in progress: '.' unmarked, '#' marked empty, letters the marbles.
constexpr const char* SampleCells[] = {
    "........", ".R...#..", "...B....", ".....W..", "..K..Y..", "#...M...", "...C..G.", "....#...",
};

UINT CellBitmap(char cell)
{
    switch (cell) {
    case 'R': return IDB_RED_MARBLE;
    case 'B': return IDB_BLUE_MARBLE;
    case 'G': return IDB_GREEN_MARBLE;
    case 'Y': return IDB_YELLOW_MARBLE;
    case 'M': return IDB_MAGENTA_MARBLE;
    case 'C': return IDB_CYAN_MARBLE;
    case 'W': return IDB_WHITE_MARBLE;
    case 'K': return IDB_BLACK_MARBLE;
    case '#': return IDB_PLAIN_TILE;
    default: return IDB_RING_TILE;
    }
}

}  // namespace

QImage ContactSheet(int scale)
{
    const auto images = RenderedBitmaps(scale);
    const int gap = 8 * scale;
    const int cell = 42 * scale + gap;
    const int columns = 7;
    const int iconRow = 3 * cell + gap;
    QImage sheet(columns * cell + gap, iconRow + 256 + gap, QImage::Format_RGB32);
    sheet.fill(QColor(40, 44, 52));
    QPainter painter(&sheet);
    int i = 0;
    for (const BoardBitmap& bitmap : BoardBitmaps()) {
        painter.drawImage(gap + (i % columns) * cell, gap + (i / columns) * cell, images.at(bitmap.id));
        ++i;
    }
    int x = gap;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        painter.drawImage(x, iconRow, Render(IconPicture(size), 1, size > 32 ? 4 : 1));
        x += size + gap;
    }
    return sheet;
}

QImage SampleBoard(int scale)
{
    const auto images = RenderedBitmaps(scale);
    constexpr int cells = 8;
    const int far = 42 + 30 * cells;  // where the right strips and the bottom strips start
    QImage board((far + 42) * scale, (far + 42) * scale, QImage::Format_RGB32);
    QPainter painter(&board);
    const auto draw = [&](UINT id, int x, int y) { painter.drawImage(x * scale, y * scale, images.at(id)); };

    draw(IDB_CORNER_TOP_LEFT, 0, 0);
    draw(IDB_CORNER_TOP_RIGHT, far, 0);
    draw(IDB_CORNER_BOTTOM_LEFT, 0, far);
    draw(IDB_CORNER_BOTTOM_RIGHT, far, far);
    for (int i = 0; i < cells; ++i) {
        const int at = 42 + 30 * i;
        draw(IDB_PORT_TOP, at, 0);
        draw(IDB_PORT_BOTTOM, at, far);
        draw(IDB_PORT_LEFT, 0, at);
        draw(IDB_PORT_RIGHT, far, at);
        for (int row = 0; row < cells; ++row) {
            draw(CellBitmap(SampleCells[row][i]), at, 42 + 30 * row);
        }
    }
    // A few fired ports, one on each side.
    draw(IDB_FIRED_MARK, 42 + 30 * 1 + 1, 1);
    draw(IDB_FIRED_MARK, 42 + 30 * 6 + 1, far + 12);
    draw(IDB_FIRED_MARK, 1, 42 + 30 * 3 + 1);
    draw(IDB_FIRED_MARK, far + 12, 42 + 30 * 5 + 1);
    return board;
}
