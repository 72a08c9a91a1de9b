// The hit test of board clicks.
#include "view/BoardHit.h"

#include "view/BoardGeometry.h"

int PixelToCell(int pixel) {
    return pixel < BOARD_MARGIN ? -1 : (pixel - BOARD_MARGIN) / CELL_SIZE;
}

BoardHit HitTest(CPoint point, int columns, int rows) {
    const int column = PixelToCell(point.x);
    const int row = PixelToCell(point.y);
    const PortSide side = PortSideOf(column, row, columns, rows);
    if (side != PortSide::None) {
        return {column, row, HitKind::Port, side};
    }
    return {column, row, IsCell(column, row, columns, rows) ? HitKind::Cell : HitKind::Corner, PortSide::None};
}
