// The hit test of board clicks.
#include "view/BoardHit.h"

#include "view/BoardGeometry.h"

int PixelToCell(int pixel) {
    return pixel < BOARD_MARGIN ? -1 : (pixel - BOARD_MARGIN) / CELL_SIZE;
}

BoardHit HitTest(CPoint point, int columns, int rows) {
    const int column = PixelToCell(point.x);
    const int row = PixelToCell(point.y);
    const bool columnInside = column >= 0 && column < columns;
    const bool rowInside = row >= 0 && row < rows;
    if (columnInside && rowInside) {
        return {column, row, HitKind::Cell, PortSide::None};
    }
    if (!columnInside && !rowInside) {
        return {column, row, HitKind::Corner, PortSide::None};
    }
    PortSide side = PortSide::Bottom;
    if (column < 0) {
        side = PortSide::Left;
    } else if (column >= columns) {
        side = PortSide::Right;
    } else if (row < 0) {
        side = PortSide::Top;
    }
    return {column, row, HitKind::Port, side};
}
