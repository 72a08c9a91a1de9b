// Walks light through a board, cell by cell, and hands each step to a sink as it takes it. The
// walk knows cells, directions and colours; what a step looks like is the sink's business.
//
// Terminology: a step is light of some colours that has just moved into a cell, travelling in a
// direction; the cell may lie outside the board, meaning the light has just left it. A direction
// is in screen terms, y growing downward. A way is one of the four ways light can go on from a
// cell it has entered: straight on, turned to the traveller's left or right, or back.
//
// The walk is a template on its sink, so that a trace's sink (the lane painter) is compiled into
// the loop: a long trace takes thousands of steps while the player holds the button, and a call
// through a pointer for each, with the step in memory, cost more than the painting.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include <optional>

#include "model/Board.h"
#include "model/MarbleTable.h"

using Direction = std::uint8_t;
enum : Direction { Down = 0, Up = 1, Right = 2, Left = 3 };
inline constexpr int DirectionCount = 4;

struct BeamStep {
    int column;
    int row;
    Direction direction;
    ColourMask colours;  // never empty
    // The cell lies beyond the board's edge in the direction of travel: the light has just left
    // the board by a port.
    bool leaves;
    // The cell the light came from lies on the board and holds no marble (empty or marked empty).
    bool behindHoldsNoMarble;
    friend bool operator==(const BeamStep&, const BeamStep&) = default;
};

// What receives a walk's steps, each as it is taken.
template <class Sink>
concept BeamStepSink = requires(Sink& sink, const BeamStep& step) { sink.OnStep(step); };

// A sink behind a virtual call, for a sink that is not worth a walk of its own (a test's, say).
class CBeamStepSink {
public:
    virtual ~CBeamStepSink() = default;
    virtual void OnStep(const BeamStep& step) = 0;
};

// The cells light passes through: cells[c][r] for 0 <= c < columns, 0 <= r < rows. A code outside
// 0..9 never occurs on a board; should one appear, light passes it like an empty cell.
struct BeamBoard {
    const BoardCells& cells;
    int columns;
    int rows;
};

// Where light fired into a port first steps: the board's cell next to the port, moving inward.
struct BeamEntry {
    int column;
    int row;
    Direction direction;
    friend bool operator==(const BeamEntry&, const BeamEntry&) = default;
};

// The entry of the port (column, row) of a board of `columns` x `rows`; none for a cell or a
// corner.
std::optional<BeamEntry> EntryAtPort(int column, int row, int columns, int rows);

// Walks light of `colours` that has just moved into (column, row) travelling in `direction`,
// depth first: the step itself, then everything that follows from it. Light that stays on the
// board goes on from each cell in this order: straight on first, back last; between them light
// turned to the right before light turned to the left on a vertical beam, and light turned upward
// before light turned downward on a horizontal one. A step off the board goes no further.
//
// Light from a port always leaves or stops; light started inside the board may circle, and the
// walk then stops after 6 (4 C R + 1) steps, more than any walk from a port can take. Colour bits
// above the six are ignored; a direction outside 0..3 walks nothing.
template <BeamStepSink Sink>
void WalkBeam(const BeamBoard& board, int column, int row, Direction direction, ColourMask colours, Sink& sink);

// The walk itself. It keeps the steps still to be taken on an explicit stack rather than
// recursing, so that a long path on a large board cannot exhaust a small thread stack; the steps
// come in the depth-first order all the same.

namespace beam_walk {

// A direction of travel with the neighbouring cell it leads into, in columns and rows.
struct Heading {
    Direction direction;
    std::int8_t columnStep;
    std::int8_t rowStep;
};

// The heading of each direction, by direction.
inline constexpr std::array<Heading, DirectionCount> Headings{{
    {Down, 0, 1},
    {Up, 0, -1},
    {Right, 1, 0},
    {Left, -1, 0},
}};

struct Continuation {
    Direction direction;  // it leads into the neighbouring cell in this direction
    BeamOutcome outcome;  // the column of the light table that says which colours go this way
};

// The four ways light goes on from a cell, for each direction it entered in, in the order they
// are walked.
inline constexpr std::array<std::array<Continuation, 4>, DirectionCount> Continuations{{
    /* down  */ {{{Down, Straight}, {Right, TurnLeft}, {Left, TurnRight}, {Up, Back}}},
    /* up    */ {{{Up, Straight}, {Right, TurnRight}, {Left, TurnLeft}, {Down, Back}}},
    /* right */ {{{Right, Straight}, {Up, TurnLeft}, {Down, TurnRight}, {Left, Back}}},
    /* left  */ {{{Left, Straight}, {Up, TurnRight}, {Down, TurnLeft}, {Right, Back}}},
}};

// How light goes on from a cell it has entered: the first of its ways, in the walk's order, that
// carries any of its colours, and whether a later one does too. Eight bytes, so that finding one
// in the table below is a shift rather than a multiplication, on every step.
struct alignas(8) Onward {
    std::uint8_t way;    // that way's place in Continuations, 0 (straight on) to 3 (back)
    Heading heading;     // where it leads, held whole so that the next cell is one look away
    ColourMask colours;  // what it carries; none when the light stops in the cell
    bool splits;         // some later way carries light as well
};

// OnwardTable[code][direction][colours]: how light of those colours, entering a cell holding that
// code in that direction, goes on. Read from the light table once, at compile time, so that a
// step finds its next step in one look instead of trying the ways in turn, which mispredicts a
// branch at every change of direction.
using OnwardByColours = std::array<Onward, WhiteLight + 1>;
using OnwardTableType = std::array<std::array<OnwardByColours, DirectionCount>, CellCodeCount>;

constexpr OnwardTableType MakeOnwardTable() {
    OnwardTableType table{};
    for (std::size_t code = 0; code < CellCodeCount; ++code) {
        for (std::size_t direction = 0; direction < DirectionCount; ++direction) {
            for (std::size_t colours = 0; colours <= WhiteLight; ++colours) {
                Onward& onward = table[code][direction][colours];
                const auto& ways = Continuations[direction];
                for (std::size_t way = 0; way < ways.size(); ++way) {
                    const auto passed = static_cast<ColourMask>(colours & MarbleTable[code][ways[way].outcome]);
                    if (passed == 0) {
                        continue;
                    }
                    if (onward.colours == 0) {
                        onward = {static_cast<std::uint8_t>(way), Headings[ways[way].direction], passed, false};
                    } else {
                        onward.splits = true;
                    }
                }
            }
        }
    }
    return table;
}
inline constexpr OnwardTableType OnwardTable = MakeOnwardTable();

// The board copied into a frame one cell wider on every side, the border marked off the board:
// a step from a cell on the board lands in the frame, so a step needs no bounds check. Codes
// outside 0..9 are copied as empty cells. Copying a 32 x 32 board takes about as many
// instructions as a hundred steps; a long trace takes thousands.
inline constexpr CellCode OffBoard = -1;
class CBeamFrame {
public:
    explicit CBeamFrame(const BeamBoard& board);

    // The code of (column, row), for -1 <= column <= columns and -1 <= row <= rows: the indexes
    // are never negative, and said so, which saves widening them with their sign on every step.
    CellCode At(int column, int row) const {
        return m_cells[static_cast<unsigned>(column + 1)][static_cast<unsigned>(row + 1)];
    }

    // The step that takes light of `colours` by `heading` out of the cell of `from`, which is on
    // the board and holds `code`.
    BeamStep StepOut(const BeamStep& from, const Heading& heading, ColourMask colours, CellCode code) const {
        const int c = from.column + heading.columnStep;
        const int r = from.row + heading.rowStep;
        // From a cell on the board, a step off it leaves by the side it moves toward.
        return {c, r, heading.direction, colours, At(c, r) == OffBoard, code >= MarkedEmpty};
    }

private:
    CellCode m_cells[MaxBoardSize + 2][MaxBoardSize + 2];
};

// The first step of a walk, which may lie anywhere, on the board or off it.
BeamStep FirstStep(const BeamBoard& board, int column, int row, Direction direction, ColourMask colours);
// (column, row) lies on the board.
bool Contains(const BeamBoard& board, int column, int row);

}  // namespace beam_walk

template <BeamStepSink Sink>
void WalkBeam(const BeamBoard& board, int column, int row, Direction direction, ColourMask colours, Sink& sink) {
    using namespace beam_walk;
    colours &= WhiteLight;  // no other bit passes a cell
    if (colours == 0 || direction > Left) {
        return;
    }
    BeamStep step = FirstStep(board, column, row, direction, colours);
    if (!Contains(board, column, row)) {
        sink.OnStep(step);  // light off the board goes no further
        return;
    }
    const CBeamFrame frame(board);
    // The steps set aside to be taken once everything that follows the current one is done, the
    // next on top. Every row of the light table splits light into disjoint parts, so the step
    // being taken and the steps waiting hold disjoint sets of colours: fewer than six wait at once.
    std::array<BeamStep, ColourCount> waiting;
    int waitingCount = 0;
    // Light from a port cannot circle: each colour takes at most 4 C R + 1 steps. Light started
    // inside the board can be caught by four marbles that turn it the same way; past that bound
    // the walk stops rather than run for ever.
    for (int stepsLeft = ColourCount * (4 * board.columns * board.rows + 1); stepsLeft > 0; --stepsLeft) {
        sink.OnStep(step);
        if (!step.leaves) {
            // A step that has not left the board is on it: its code is one of the ten.
            const CellCode code = frame.At(step.column, step.row);
            const Onward& onward = OnwardTable[static_cast<std::size_t>(code)][step.direction][step.colours];
            if (onward.colours != 0) {
                if (onward.splits) {
                    // The later ways wait, the last lowest, until all that follows the first is done.
                    const auto& ways = Continuations[step.direction];
                    const auto& light = MarbleTable[static_cast<std::size_t>(code)];
                    for (std::size_t way = ways.size() - 1; way > onward.way; --way) {
                        const auto passed = static_cast<ColourMask>(step.colours & light[ways[way].outcome]);
                        if (passed != 0) {
                            waiting[static_cast<std::size_t>(waitingCount++)] =
                                frame.StepOut(step, Headings[ways[way].direction], passed, code);
                        }
                    }
                }
                step = frame.StepOut(step, onward.heading, onward.colours, code);
                continue;
            }
        }
        // The light has left the board or stopped in this cell: on with the last step set aside.
        if (waitingCount == 0) {
            return;
        }
        step = waiting[static_cast<std::size_t>(--waitingCount)];
    }
}
