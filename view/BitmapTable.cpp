// The picture table of the board view, kept as data.
#include "view/BitmapTable.h"

#include "res/resource.h"

const std::array<BitmapEntry, BitmapCount> BitmapIds{{
    {IDB_BLACK_MARBLE, 30, 30},         // 0
    {IDB_BLUE_MARBLE, 30, 30},          // 1
    {IDB_FIRED_MARK, 28, 28},           // 2
    {IDB_CYAN_MARBLE, 30, 30},          // 3
    {IDB_PORT_RIGHT, 42, 30},           // 4
    {IDB_RING_TILE, 30, 30},            // 5
    {IDB_PLAIN_TILE, 30, 30},           // 6
    {IDB_GREEN_MARBLE, 30, 30},         // 7
    {IDB_MAGENTA_MARBLE, 30, 30},       // 8
    {IDB_PORT_TOP, 30, 42},             // 9
    {IDB_CORNER_TOP_RIGHT, 42, 42},     // 10
    {IDB_CORNER_TOP_LEFT, 42, 42},      // 11
    {IDB_RED_MARBLE, 30, 30},           // 12
    {IDB_PORT_BOTTOM, 30, 42},          // 13
    {IDB_CORNER_BOTTOM_RIGHT, 42, 42},  // 14
    {IDB_CORNER_BOTTOM_LEFT, 42, 42},   // 15
    {IDB_PORT_LEFT, 42, 30},            // 16
    {IDB_WHITE_MARBLE, 30, 30},         // 17
    {IDB_YELLOW_MARBLE, 30, 30},        // 18
}};

namespace {

// Indexed by cell code 0..8: the seven marbles, the black marble, the plain tile of MarkedEmpty.
constexpr std::array<int, 9> CellSlots{12, 1, 7, 18, 8, 3, 17, 0, 6};
constexpr int RingTileSlot = 5;

}  // namespace

int CellBitmapIndex(int code) {
    return code >= 0 && code < static_cast<int>(CellSlots.size()) ? CellSlots[code] : RingTileSlot;
}
