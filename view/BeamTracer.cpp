// The beam tracer. It walks an explicit stack rather than recursing, so a long path on a large
// board cannot exhaust a small thread stack; the fills come in the depth-first order all the same.
//
// A long trace paints while the player holds the button, so a step is kept short: the board is
// copied once into a frame with a border of off-board cells, and a table made at compile time from
// the light table says, for each cell code, direction and set of colours, where the light goes
// next. Only where light splits does a step look further.
#include "view/BeamTracer.h"

#include <array>
#include <bit>
#include <cstdint>

#include "model/PrismelDoc.h"
#include "view/BoardGeometry.h"

namespace {

struct Continuation {
    Direction direction;  // it leads into the neighbouring cell in this direction
    BeamOutcome outcome;
};

// The four ways light leaves a cell, for each direction it entered in, in the order they are traced.
constexpr std::array<std::array<Continuation, 4>, 4> ContinuationTable{{
    /* down  */ {{{Down, Straight}, {Right, TurnLeft}, {Left, TurnRight}, {Up, Back}}},
    /* up    */ {{{Up, Straight}, {Right, TurnRight}, {Left, TurnLeft}, {Down, Back}}},
    /* right */ {{{Right, Straight}, {Up, TurnLeft}, {Down, TurnRight}, {Left, Back}}},
    /* left  */ {{{Left, Straight}, {Up, TurnRight}, {Down, TurnLeft}, {Right, Back}}},
}};

constexpr std::array<int, 4> ColumnStep{0, 0, 1, -1};  // by direction
constexpr std::array<int, 4> RowStep{1, -1, 0, 0};

// The board the mode reads, in a frame of off-board cells, column by column: a step needs no
// bounds check, and the next cell in each direction lies a fixed distance away.
constexpr int FrameSide = MaxBoardSize + 2;
constexpr CellCode OffBoard = -1;
using Frame = std::array<CellCode, FrameSide * FrameSide>;

constexpr int FrameIndex(int column, int row) { return (column + 1) * FrameSide + row + 1; }
constexpr std::array<int, 4> FrameStep{1, -1, FrameSide, -FrameSide};  // by direction

// Where light of some colours goes from a cell it has entered: the first of its continuations that
// carries light, and whether others do too (the light splits) or none does (it ends here).
struct Move {
    Direction direction;
    ColourMask colours;
    std::int8_t frameStep;
    std::uint8_t ends : 1;
    std::uint8_t splits : 1;
};

// Moves[code + 1][direction][colours]; code -1, off the board, ends every light.
using MoveTable = std::array<std::array<std::array<Move, WhiteLight + 1>, 4>, CellCodeCount + 1>;

constexpr MoveTable MakeMoves() {
    MoveTable moves{};
    for (auto& byDirection : moves[0]) {
        for (Move& move : byDirection) {
            move.ends = 1;
        }
    }
    for (int code = 0; code < CellCodeCount; ++code) {
        for (int d = 0; d < 4; ++d) {
            for (int colours = 0; colours <= WhiteLight; ++colours) {
                Move& move = moves[code + 1][d][colours];
                move.ends = 1;
                for (const Continuation& next : ContinuationTable[d]) {
                    const auto passed = static_cast<ColourMask>(colours & MarbleTable[code][next.outcome]);
                    if (passed != 0 && move.ends) {
                        const auto frameStep = static_cast<std::int8_t>(FrameStep[next.direction]);
                        move = {next.direction, passed, frameStep, 0, 0};
                    } else if (passed != 0) {
                        move.splits = 1;
                    }
                }
            }
        }
    }
    return moves;
}
constexpr MoveTable Moves = MakeMoves();

// Every row of the light table splits light into disjoint parts, so the steps waiting on the stack
// hold disjoint sets of colours: at most six wait at once, and a step that splits writes all four
// of its continuations on top of them before the empty ones are dropped.
constexpr bool RowsAreDisjoint() {
    for (const auto& row : MarbleTable) {
        for (int a = 0; a < BeamOutcomeCount; ++a) {
            for (int b = a + 1; b < BeamOutcomeCount; ++b) {
                if (row[a] & row[b]) {
                    return false;
                }
            }
        }
    }
    return true;
}
static_assert(RowsAreDisjoint(), "the trace's stack bound needs disjoint light-table rows");
constexpr int MaxPending = ColourCount + 4;

// A waiting step, packed in one word that is stored and loaded whole.
using PendingStep = std::uint32_t;
constexpr PendingStep Pack(int at, Direction direction, ColourMask colours) {
    return static_cast<PendingStep>(at) << 16 | static_cast<PendingStep>(direction) << 8 | colours;
}

bool Inside(const CPrismelDoc& doc, int column, int row) {
    return column >= 0 && column < doc.m_nColumns && row >= 0 && row < doc.m_nRows;
}

// Where a stripe lies along the beam, in pixels from 30 k, k being the column of a horizontal beam
// or the row of a vertical one, for the cell the light has just entered. A preview piece spans the
// edge just crossed and is lengthened back over the cell behind when that holds no marble. A real
// stripe lies beside the port where the light leaves: 12..39 pixels beyond the board on the right
// and bottom, and on the left and top 5..30 pixels from the view's edge, wherever k is.
struct Reach {
    int previewFrom, previewTo;
    int lengthenedFrom, lengthenedTo;
    int realFrom, realTo;
    bool realFromEdge;  // the real stripe is measured from the view's edge, not from 30 k
};
constexpr std::array<Reach, 4> Reaches{{
    /* down  */ {37, 47, 12, 47, 54, 81, false},
    /* up    */ {67, 77, 67, 102, 5, 30, true},
    /* right */ {37, 47, 12, 47, 54, 81, false},
    /* left  */ {67, 77, 67, 102, 5, 30, true},
}};

// Paints the stripe of a step into (c, r), lane i in colour i at 3 + 4i .. 7 + 4i pixels into the
// row or column the beam runs along. In Real mode the step must be one that leaves the board.
// behindEmpty: the cell the light has just left is on the board and its guess holds no marble.
// Inline: a preview calls it at every step.
inline void PaintStripe(CFillSurface& surface, int c, int r, Direction d, ColourMask colours,
                        BeamMode mode, bool behindEmpty) {
    const bool horizontal = d == Right || d == Left;
    const Reach& reach = Reaches[d];
    const bool real = mode != Preview;
    const int along = real && reach.realFromEdge ? 0 : CELL_SIZE * (horizontal ? c : r);
    const int across = BOARD_MARGIN + CELL_SIZE * (horizontal ? r : c) + 3;
    const int from = along + (real ? reach.realFrom : behindEmpty ? reach.lengthenedFrom : reach.previewFrom);
    const int to = along + (real ? reach.realTo : behindEmpty ? reach.lengthenedTo : reach.previewTo);
    for (unsigned lanes = colours; lanes != 0; lanes &= lanes - 1) {
        const int bit = std::countr_zero(lanes);
        const int laneFrom = across + 4 * bit;
        surface.FillSolidRect(horizontal ? CRect{from, laneFrom, to, laneFrom + 4}
                                         : CRect{laneFrom, from, laneFrom + 4, to},
                              bit);
    }
}

// A step that starts off the board paints its stripe, if it has one, and goes no further.
void PaintOffBoardStart(const CPrismelDoc& doc, CFillSurface& surface, int c, int r, Direction d,
                        ColourMask colours, BeamMode mode) {
    const bool leaves = d == Right  ? c >= doc.m_nColumns
                        : d == Left ? c < 0
                        : d == Down ? r >= doc.m_nRows
                                    : r < 0;
    if (mode != Preview && !leaves) {
        return;
    }
    const int behindColumn = c - ColumnStep[d];
    const int behindRow = r - RowStep[d];
    const bool behindEmpty =
        Inside(doc, behindColumn, behindRow) && doc.m_GuessBoard[behindColumn][behindRow] >= MarkedEmpty;
    PaintStripe(surface, c, r, d, colours, mode, behindEmpty);
}

// Codes outside 0..9 never occur on a board; should one appear, light passes it like an empty cell.
Frame Framed(const CPrismelDoc& doc, BeamMode mode) {
    const auto& board = mode != Preview ? doc.m_HiddenBoard : doc.m_GuessBoard;
    Frame frame;
    frame.fill(OffBoard);
    for (int c = 0; c < doc.m_nColumns; ++c) {
        for (int r = 0; r < doc.m_nRows; ++r) {
            const CellCode code = board[c][r];
            frame[FrameIndex(c, r)] = code >= 0 && code < CellCodeCount ? code : CellCode{EmptyCell};
        }
    }
    return frame;
}

// The trace from a cell on the board, one loop per mode so that each does only its own work.
template <BeamMode Mode>
void TraceFramed(const CPrismelDoc& doc, CFillSurface& surface, int column, int row, Direction direction,
                 ColourMask colours) {
    const Frame frame = Framed(doc, Mode);
    PendingStep pending[MaxPending];
    int waiting = 0;
    // Light from a port cannot circle: each colour takes at most 4 C R + 1 steps. Light started
    // inside the board can be caught by four marbles that turn it the same way; past that bound
    // the trace stops rather than run for ever.
    int stepsLeft = ColourCount * (4 * doc.m_nColumns * doc.m_nRows + 1);
    int at = FrameIndex(column, row);
    CellCode behind = frame[at - FrameStep[direction]];
    for (;;) {
        // Light of these colours has just moved into the cell at (column, row), in this direction,
        // from a cell holding behind.
        const CellCode code = frame[at];
        if constexpr (Mode == Preview) {
            PaintStripe(surface, column, row, direction, colours, Mode, behind >= MarkedEmpty);
            behind = code;
        } else if (code == OffBoard) {
            PaintStripe(surface, at / FrameSide - 1, at % FrameSide - 1, direction, colours, Mode, false);
        }
        if (--stepsLeft == 0) {
            return;
        }
        const Move& move = Moves[code + 1][direction][colours];
        if (move.splits) {
            // Written in reverse, so that the first continuation is on top: it is taken at once.
            const auto& light = MarbleTable[code];
            const auto& continuations = ContinuationTable[direction];
            for (auto next = continuations.rbegin(); next != continuations.rend(); ++next) {
                const auto passed = static_cast<ColourMask>(colours & light[next->outcome]);
                pending[waiting] = Pack(at + FrameStep[next->direction], next->direction, passed);
                waiting += passed != 0;
            }
            --waiting;
        }
        if (move.ends) {
            if (waiting == 0) {
                return;
            }
            const PendingStep next = pending[--waiting];
            at = static_cast<int>(next >> 16);
            direction = static_cast<Direction>(next >> 8);
            colours = static_cast<ColourMask>(next);
            if constexpr (Mode == Preview) {
                column = at / FrameSide - 1;
                row = at % FrameSide - 1;
                behind = frame[at - FrameStep[direction]];
            }
        } else {
            at += move.frameStep;
            direction = move.direction;
            colours = move.colours;
            if constexpr (Mode == Preview) {
                column += ColumnStep[direction];
                row += RowStep[direction];
            }
        }
    }
}

}  // namespace

void TraceBeam(const CPrismelDoc& doc, CFillSurface& surface, int column, int row,
               Direction direction, ColourMask colours, BeamMode mode) {
    colours &= WhiteLight;  // no other bit has a lane or passes a cell
    if (colours == 0 || direction > Left) {
        return;
    }
    if (!Inside(doc, column, row)) {
        PaintOffBoardStart(doc, surface, column, row, direction, colours, mode);
    } else if (mode == Preview) {
        TraceFramed<Preview>(doc, surface, column, row, direction, colours);
    } else {
        TraceFramed<Real>(doc, surface, column, row, direction, colours);
    }
}

void FireBeam(const CPrismelDoc* doc, CFillSurface* surface, int column, int row,
              ColourMask colours, BeamMode mode) {
    if (!doc || !surface) {
        return;
    }
    if (column < 0) {
        TraceBeam(*doc, *surface, 0, row, Right, colours, mode);
    } else if (column >= doc->m_nColumns) {
        TraceBeam(*doc, *surface, doc->m_nColumns - 1, row, Left, colours, mode);
    } else if (row < 0) {
        TraceBeam(*doc, *surface, column, 0, Down, colours, mode);
    } else {
        TraceBeam(*doc, *surface, column, doc->m_nRows - 1, Up, colours, mode);
    }
}
