// Paints a beam's steps onto a drawing surface as the walk hands them over, each at once: the
// path across the board in Preview, only the exit stripes in Real.
//
// Terminology: a stripe is what one step paints, up to six 4-pixel lanes side by side across the
// beam, lane i for colour bit i, filled in that colour. In Preview a step's stripe is a piece.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "framework/Dc.h"
#include "model/BeamWalk.h"
#include "view/BoardGeometry.h"

// 0 is Preview; any other value is Real.
using BeamMode = std::uint8_t;
enum : BeamMode { Preview = 0, Real = 1 };

namespace lane_painter {

inline constexpr int LaneWidth = 4;

// Where the lanes of a preview piece lie for light travelling in one direction, as offsets from
// the top-left corner of the cell the light has just entered.
struct PieceLanes {
    std::array<CRect, 2> firstLane;  // lane 0 of a short piece, and of a lengthened one
    CPoint nextLane;                 // how far each lane lies from the one before it, across the beam
};

// A preview piece straddles the cell edge the light has just crossed, 5 pixels on either side:
// the cell's near edge for light going right or down, its far edge for light going left or up.
// Over a cell behind that holds no marble it reaches back across the whole of that cell, so that
// the pieces of a beam through empty cells join into one band. Lane i lies 3 + 4 i .. 7 + 4 i
// pixels into the beam's row or column.
constexpr PieceLanes PieceLanesFor(Direction direction) {
    const bool horizontal = direction == Right || direction == Left;
    const bool forward = direction == Down || direction == Right;
    const int edge = forward ? 0 : CELL_SIZE;
    PieceLanes piece{};
    for (const bool lengthened : {false, true}) {
        const int back = lengthened ? CELL_SIZE : 5;
        const int from = forward ? edge - back : edge - 5;
        const int to = forward ? edge + 5 : edge + back;
        piece.firstLane[lengthened] =
            horizontal ? CRect{from, 3, to, 3 + LaneWidth} : CRect{3, from, 3 + LaneWidth, to};
    }
    piece.nextLane = horizontal ? CPoint{0, LaneWidth} : CPoint{LaneWidth, 0};
    return piece;
}

// The lanes of a piece by direction, worked out once: a step then finds its rectangle in one
// look rather than choosing between rows and columns and between the ends of the cell, choices
// that change, and mispredict, wherever the light turns.
inline constexpr std::array<PieceLanes, DirectionCount> PieceLanesByDirection{
    PieceLanesFor(Down), PieceLanesFor(Up), PieceLanesFor(Right), PieceLanesFor(Left)};

// The parts of painting a step that are rare, out of line so that the walk's loop stays small:
// the exit stripe of a step that leaves the board, and a preview piece of several colours. They
// take the step's fields rather than the step, so that the walk can keep its step in registers.
void PaintExit(CDC& dc, int column, int row, Direction direction, ColourMask colours);
void PaintPieceLanes(CDC& dc, int column, int row, Direction direction, ColourMask colours,
                     bool behindHoldsNoMarble);

// Paints lane `colour` of the preview piece of a step into (column, row).
inline void PaintPieceLane(CDC& dc, int column, int row, Direction direction, bool behindHoldsNoMarble,
                           int colour) {
    const PieceLanes& piece = PieceLanesByDirection[direction];
    const CRect& firstLane = piece.firstLane[behindHoldsNoMarble];
    const int x = BOARD_MARGIN + CELL_SIZE * column + piece.nextLane.x * colour;
    const int y = BOARD_MARGIN + CELL_SIZE * row + piece.nextLane.y * colour;
    dc.FillSolidRect({x + firstLane.left, y + firstLane.top, x + firstLane.right, y + firstLane.bottom}, colour);
}

}  // namespace lane_painter

// A sink for WalkBeam, of one kind for each mode, so that a walk need not ask at every step what
// it paints. Its OnStep is here in the header so that the walk compiles it in.
template <BeamMode Mode>
class CLanePainter final {
public:
    explicit CLanePainter(CDC& dc) : m_dc(dc) {}

    void OnStep(const BeamStep& step) {
        if constexpr (Mode == Preview) {
            PaintPiece(step);
        } else if (step.leaves) {
            lane_painter::PaintExit(m_dc, step.column, step.row, step.direction, step.colours);
        }
    }

private:
    // The preview piece of a step. Most steps of a long path carry one colour, whose lane is
    // painted here; a step of several colours paints them lowest first, out of line.
    void PaintPiece(const BeamStep& step) {
        const int lowest = std::countr_zero(step.colours);
        if (step.colours == 1u << lowest) {
            lane_painter::PaintPieceLane(m_dc, step.column, step.row, step.direction, step.behindHoldsNoMarble,
                                         lowest);
        } else {
            lane_painter::PaintPieceLanes(m_dc, step.column, step.row, step.direction, step.colours,
                                          step.behindHoldsNoMarble);
        }
    }

    CDC& m_dc;
};
static_assert(BeamStepSink<CLanePainter<Preview>> && BeamStepSink<CLanePainter<Real>>);
