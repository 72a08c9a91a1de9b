// The lane painter's rarer work: the exit stripes, painted in Real where the light leaves the
// board, and preview pieces of several colours. A preview piece of one colour, the most common
// step by far, is painted in the header.
#include "view/LanePainter.h"

namespace {

using lane_painter::LaneWidth;

struct Span {
    int from, to;  // view pixels, `to` exclusive
};

// A step's cell in its beam's terms.
struct Place {
    bool horizontal;  // the beam runs along a row
    bool forward;     // toward larger x or y: Right or Down
    int along;        // the cell's index along the beam: its column on a row, its row on a column
    int across;       // and across it
};

Place PlaceOf(int column, int row, Direction direction) {
    const bool horizontal = direction == Right || direction == Left;
    return {horizontal, direction == Down || direction == Right, horizontal ? column : row, horizontal ? row : column};
}

// An exit stripe lies in the margin beside the port the light leaves by: from 12 to 39 pixels
// beyond the board's edge on the right and bottom, and from 5 to 30 pixels from the view's edge
// on the left and top, however far out the step lies.
Span ExitAlong(const Place& place) {
    const int edge = BOARD_MARGIN + CELL_SIZE * place.along;
    return place.forward ? Span{edge + 12, edge + 39} : Span{5, 30};
}

// Lane i lies 3 + 4 i .. 7 + 4 i pixels into the beam's row or column, in colour i. Only the
// colours the step carries, lowest first.
void PaintStripe(CDC& dc, Place place, ColourMask colours, Span lengthwise) {
    const int firstLane = BOARD_MARGIN + CELL_SIZE * place.across + 3;
    for (unsigned lanes = colours; lanes != 0; lanes &= lanes - 1) {
        const int colour = std::countr_zero(lanes);
        const Span lane{firstLane + LaneWidth * colour, firstLane + LaneWidth * (colour + 1)};
        const Span x = place.horizontal ? lengthwise : lane;
        const Span y = place.horizontal ? lane : lengthwise;
        dc.FillSolidRect({x.from, y.from, x.to, y.to}, colour);
    }
}

}  // namespace

void lane_painter::PaintExit(CDC& dc, int column, int row, Direction direction, ColourMask colours) {
    const Place place = PlaceOf(column, row, direction);
    PaintStripe(dc, place, colours, ExitAlong(place));
}

void lane_painter::PaintPieceLanes(CDC& dc, int column, int row, Direction direction, ColourMask colours,
                                   bool behindHoldsNoMarble) {
    for (unsigned lanes = colours; lanes != 0; lanes &= lanes - 1) {
        PaintPieceLane(dc, column, row, direction, behindHoldsNoMarble, std::countr_zero(lanes));
    }
}
