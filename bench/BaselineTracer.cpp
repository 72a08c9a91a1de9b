// The previous beam tracer, kept for comparison in the benchmarks only: the walk and the painting
// fused in one loop, as view/BeamTracer.cpp had it before they were split (commit 5519aa4).
// Unchanged but for its namespace and the drawing surface's type; the program does not use it.
//
// It walks an explicit stack rather than recursing, so a long path on a large board cannot exhaust
// a small thread stack; the fills come in the depth-first order all the same.
//
// A long trace paints while the player holds the button, so a step is kept short: the board is
// copied once into a frame with a border of off-board cells, a step is one packed word, and a
// table made at compile time from the light table says, for each cell code, direction and set of
// colours, how light goes on: one addition to the word, unless it splits or ends. The walk runs
// one step ahead of the painting, so that it need not wait for the surface.
#include "bench/BaselineTracer.h"

#include <array>
#include <bit>
#include <cstdint>

#include "model/PrismelDoc.h"
#include "view/BoardGeometry.h"

namespace baseline {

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

// The board the mode reads, in a frame of off-board cells: a step needs no bounds check, the next
// cell in each direction lies a fixed distance away, and a cell's column and row are the high and
// low bits of its index.
constexpr int FrameRowBits = 6;
constexpr int FrameSide = 1 << FrameRowBits;
static_assert(FrameSide >= MaxBoardSize + 2);

constexpr int FrameIndex(int column, int row) { return (column + 1) * FrameSide + row + 1; }
constexpr std::array<int, 4> FrameStep{1, -1, FrameSide, -FrameSide};  // by direction

// A step packed in one word: the frame index of the cell the light has just moved into, above the
// direction, above the colours. Direction and colours make the step's key.
using PackedStep = std::uint32_t;
constexpr int ColourBits = 6;
constexpr int CellShift = ColourBits + 2;
constexpr int KeyCount = 1 << CellShift;
constexpr PackedStep Pack(int at, Direction direction, ColourMask colours) {
    return static_cast<PackedStep>(at) << CellShift | static_cast<PackedStep>(direction) << ColourBits | colours;
}
constexpr int CellOf(PackedStep step) { return static_cast<int>(step >> CellShift); }
constexpr Direction DirectionOf(PackedStep step) { return static_cast<Direction>(step >> ColourBits & 3); }
constexpr ColourMask ColoursOf(PackedStep step) { return static_cast<ColourMask>(step & WhiteLight); }

// Where light goes from a cell it has entered, by cell code and key: whether it goes on to the
// first of its continuations that carries light, splits because others carry light too, or ends
// because none does; and the amount that turns the step into that first continuation. Two tables
// of small entries rather than one of structures, to keep what a long trace touches in the cache.
enum MoveKind : std::uint8_t { GoesOn, Splits, Ends };
constexpr CellCode OffBoard = -1;
constexpr int MoveCount = (CellCodeCount + 1) * KeyCount;
constexpr int MovesOf(CellCode code) { return (code + 1) * KeyCount; }  // code -1 ends every light
struct MoveTable {
    std::array<MoveKind, MoveCount> kind;
    std::array<std::int32_t, MoveCount> advance;
};

constexpr MoveTable MakeMoves() {
    MoveTable moves{};
    moves.kind.fill(Ends);
    // Measured from a cell in the middle of the frame, so that no packed index is negative.
    constexpr int here = FrameIndex(MaxBoardSize / 2, MaxBoardSize / 2);
    for (int code = 0; code < CellCodeCount; ++code) {
        for (int key = 0; key < KeyCount; ++key) {
            const auto step = Pack(here, 0, 0) | static_cast<PackedStep>(key);
            const auto at = static_cast<std::size_t>(MovesOf(static_cast<CellCode>(code)) + key);
            for (const Continuation& next : ContinuationTable[DirectionOf(step)]) {
                const auto passed = static_cast<ColourMask>(ColoursOf(step) & MarbleTable[code][next.outcome]);
                if (passed != 0 && moves.kind[at] == Ends) {
                    const PackedStep to = Pack(here + FrameStep[next.direction], next.direction, passed);
                    moves.kind[at] = GoesOn;
                    moves.advance[at] = static_cast<std::int32_t>(to - step);
                } else if (passed != 0) {
                    moves.kind[at] = Splits;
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
constexpr int MaxPending = ColourCount + 4;

bool Inside(const CPrismelDoc& doc, int column, int row) {
    return column >= 0 && column < doc.m_nColumns && row >= 0 && row < doc.m_nRows;
}

// Where a stripe lies along the beam, by direction and kind, in pixels from 30 k, k being the
// column of a horizontal beam or the row of a vertical one, for a step into cell (c, r). A preview
// piece spans the edge just crossed and is lengthened back over the cell behind when that holds no
// marble. A real stripe lies beside the port where the light leaves: 12..39 pixels beyond the
// board on the right and bottom, and 5..30 pixels from the view's edge on the left and top, that
// is from 30 k with k at -1.
enum StripeKind { Piece, LengthenedPiece, Exit, StripeKindCount };
struct Extent {
    int from, to;
};
constexpr std::array<std::array<Extent, StripeKindCount>, 4> Extents{{
    /* down  */ {{{37, 47}, {12, 47}, {54, 81}}},
    /* up    */ {{{67, 77}, {67, 102}, {35, 60}}},
    /* right */ {{{37, 47}, {12, 47}, {54, 81}}},
    /* left  */ {{{67, 77}, {67, 102}, {35, 60}}},
}};

// The lowest colour bit of a mask that is not empty. The bit above the colours changes nothing
// but lets the compiler leave out the empty case.
constexpr int FirstColour(unsigned colours) { return std::countr_zero(colours | 1u << ColourCount); }

// The lowest lane of each step's stripe, by kind and step key, as offsets from the corner
// (30 c, 30 r) of the cell the step is into: light of one colour, the usual case on a long path,
// finds its lane in one look. Lane i lies 3 + 4 i .. 7 + 4 i pixels into the row or column.
using LaneTable = std::array<std::array<CRect, KeyCount>, StripeKindCount>;
constexpr LaneTable MakeLanes() {
    LaneTable lanes{};
    for (int kind = 0; kind < StripeKindCount; ++kind) {
        for (int key = 0; key < KeyCount; ++key) {
            const auto step = static_cast<PackedStep>(key);
            if (ColoursOf(step) == 0) {
                continue;
            }
            const Direction d = DirectionOf(step);
            const Extent along = Extents[d][static_cast<std::size_t>(kind)];
            const int across = BOARD_MARGIN + 3 + 4 * FirstColour(ColoursOf(step));
            lanes[static_cast<std::size_t>(kind)][static_cast<std::size_t>(key)] =
                d == Right || d == Left ? CRect{along.from, across, along.to, across + 4}
                                        : CRect{across, along.from, across + 4, along.to};
        }
    }
    return lanes;
}
constexpr LaneTable Lanes = MakeLanes();

// The lowest lane of the stripe of a step into the cell whose corner is (x, y), in view pixels.
inline CRect LaneRect(int x, int y, PackedStep step, StripeKind kind) {
    const CRect& offset = Lanes[kind][step & (KeyCount - 1)];
    return {x + offset.left, y + offset.top, x + offset.right, y + offset.bottom};
}

// Paints the stripe of a step into (c, r), lane i in colour i.
void PaintStripe(CDC& surface, int c, int r, Direction d, ColourMask colours, StripeKind kind) {
    for (unsigned lanes = colours; lanes != 0; lanes &= lanes - 1) {
        const auto lane = static_cast<ColourMask>(lanes & -lanes);
        const CRect rect = LaneRect(CELL_SIZE * c, CELL_SIZE * r, Pack(0, d, lane), kind);
        surface.FillSolidRect(rect, FirstColour(lane));
    }
}

// A step that starts off the board paints its stripe, if it has one, and goes no further.
void PaintOffBoardStart(const CPrismelDoc& doc, CDC& surface, int c, int r, Direction d,
                        ColourMask colours, BeamMode mode) {
    if (mode != Preview) {
        const bool leaves = d == Right  ? c >= doc.m_nColumns
                            : d == Left ? c < 0
                            : d == Down ? r >= doc.m_nRows
                                        : r < 0;
        if (leaves) {
            // The left and top exits lie beside the port, however far out the light started.
            PaintStripe(surface, d == Left ? -1 : c, d == Up ? -1 : r, d, colours, Exit);
        }
        return;
    }
    const int behindColumn = c - ColumnStep[d];
    const int behindRow = r - RowStep[d];
    const bool behindEmpty =
        Inside(doc, behindColumn, behindRow) && doc.m_GuessBoard[behindColumn][behindRow] >= MarkedEmpty;
    PaintStripe(surface, c, r, d, colours, behindEmpty ? LengthenedPiece : Piece);
}

// The corner (30 c, 30 r) of each cell (c, r) of the frame, from which its stripes are measured.
struct CellCorner {
    int x, y;
};
using CellCorners = std::array<CellCorner, (MaxBoardSize + 2) * FrameSide>;
constexpr CellCorners MakeCellCorners() {
    CellCorners corners{};
    for (std::size_t at = 0; at < corners.size(); ++at) {
        const int c = static_cast<int>(at >> FrameRowBits) - 1;
        const int r = static_cast<int>(at & (FrameSide - 1)) - 1;
        corners[at] = {CELL_SIZE * c, CELL_SIZE * r};
    }
    return corners;
}
constexpr CellCorners Corners = MakeCellCorners();

// The board the mode reads, each cell held as where its moves begin in the table, which saves a step
// the work of finding them. Codes outside 0..9 never occur on a board; should one appear, light
// passes it like an empty cell.
using Frame = std::array<std::uint16_t, (MaxBoardSize + 2) * FrameSide>;
Frame Framed(const CPrismelDoc& doc, BeamMode mode) {
    const auto& board = mode != Preview ? doc.m_HiddenBoard : doc.m_GuessBoard;
    Frame frame;
    frame.fill(MovesOf(OffBoard));
    for (int c = 0; c < doc.m_nColumns; ++c) {
        for (int r = 0; r < doc.m_nRows; ++r) {
            const CellCode read = board[c][r];
            const CellCode code = read >= 0 && read < CellCodeCount ? read : CellCode{EmptyCell};
            frame[FrameIndex(c, r)] = static_cast<std::uint16_t>(MovesOf(code));
        }
    }
    return frame;
}

// The trace from a cell on the board, one loop per mode so that each does only its own work.
template <BeamMode Mode>
void TraceFramed(const CPrismelDoc& doc, CDC& surface, int column, int row, Direction direction,
                 ColourMask colours) {
    const Frame frame = Framed(doc, Mode);
    PackedStep pending[MaxPending];
    int waiting = 0;
    // Light from a port cannot circle: each colour takes at most 4 C R + 1 steps. Light started
    // inside the board can be caught by four marbles that turn it the same way; past that bound
    // the trace stops rather than run for ever.
    int stepsLeft = ColourCount * (4 * doc.m_nColumns * doc.m_nRows + 1);
    PackedStep step = Pack(FrameIndex(column, row), direction, colours);
    int behind = frame[FrameIndex(column, row) - FrameStep[direction]];  // the cell the light came from
    for (bool last = false; !last;) {
        const PackedStep now = step;  // painted once the next step is known
        const int at = CellOf(now);
        const int moves = frame[at];
        const auto index = static_cast<std::size_t>(moves | (now & (KeyCount - 1)));
        const MoveKind move = Moves.kind[index];
        if (move == Splits) {
            // Written in reverse, so that the first continuation is on top: it is taken at once.
            const auto& light = MarbleTable[moves / KeyCount - 1];
            const auto& continuations = ContinuationTable[DirectionOf(now)];
            for (auto next = continuations.rbegin(); next != continuations.rend(); ++next) {
                const auto passed = static_cast<ColourMask>(ColoursOf(now) & light[next->outcome]);
                pending[waiting] = Pack(at + FrameStep[next->direction], next->direction, passed);
                waiting += passed != 0;
            }
            --waiting;
        }
        int nextBehind = moves;
        if (move != Ends) {
            step += static_cast<PackedStep>(Moves.advance[index]);
        } else if (waiting != 0) {
            step = pending[--waiting];
            nextBehind = frame[CellOf(step) - FrameStep[DirectionOf(step)]];
        } else {
            last = true;
        }
        last |= --stepsLeft == 0;
        const int c = (at >> FrameRowBits) - 1;
        const int r = (at & (FrameSide - 1)) - 1;
        const Direction d = DirectionOf(now);
        const ColourMask lit = ColoursOf(now);
        if constexpr (Mode == Preview) {
            const StripeKind kind = behind >= MovesOf(MarkedEmpty) ? LengthenedPiece : Piece;
            if ((lit & (lit - 1)) == 0) {
                const CellCorner& corner = Corners[static_cast<std::size_t>(at)];
                surface.FillSolidRect(LaneRect(corner.x, corner.y, now, kind), FirstColour(lit));
            } else {
                PaintStripe(surface, c, r, d, lit, kind);
            }
        } else if (moves == MovesOf(OffBoard)) {
            PaintStripe(surface, c, r, d, lit, Exit);
        }
        behind = nextBehind;
    }
}

}  // namespace

void TraceBeam(const CPrismelDoc& doc, CDC& surface, int column, int row,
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

void TraceFromPort(const CPrismelDoc& doc, CDC& surface, int column, int row, ColourMask colours, BeamMode mode) {
    if (const auto entry = EntryAtPort(column, row, doc.m_nColumns, doc.m_nRows)) {
        TraceBeam(doc, surface, entry->column, entry->row, entry->direction, colours, mode);
    }
}

}  // namespace baseline
