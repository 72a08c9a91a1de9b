// The beam tracer. It walks an explicit stack rather than recursing, so a long path on a large
// board cannot exhaust a small thread stack; the fills come in the depth-first order all the same.
#include "view/BeamTracer.h"

#include <array>
#include <optional>
#include <vector>

#include "model/PrismelDoc.h"
#include "view/BoardGeometry.h"

namespace {

struct Step {
    int column;
    int row;
    Direction direction;
    ColourMask colours;
};

struct Continuation {
    int dColumn;
    int dRow;
    Direction direction;
    BeamOutcome outcome;
};

// The four ways light leaves a cell, for each direction it entered in, in the order they are traced.
constexpr std::array<std::array<Continuation, 4>, 4> ContinuationTable{{
    /* down  */ {{{0, 1, Down, Straight}, {1, 0, Right, TurnLeft}, {-1, 0, Left, TurnRight}, {0, -1, Up, Back}}},
    /* up    */ {{{0, -1, Up, Straight}, {1, 0, Right, TurnRight}, {-1, 0, Left, TurnLeft}, {0, 1, Down, Back}}},
    /* right */ {{{1, 0, Right, Straight}, {0, -1, Up, TurnLeft}, {0, 1, Down, TurnRight}, {-1, 0, Left, Back}}},
    /* left  */ {{{-1, 0, Left, Straight}, {0, -1, Up, TurnRight}, {0, 1, Down, TurnLeft}, {1, 0, Right, Back}}},
}};

struct Extent {
    int from;
    int to;
};

bool Inside(const CPrismelDoc& doc, int column, int row) {
    return column >= 0 && column < doc.m_nColumns && row >= 0 && row < doc.m_nRows;
}

// A cell without a marble on the GuessBoard, across which a preview band is lengthened.
bool GuessIsEmpty(const CPrismelDoc& doc, int column, int row) {
    return Inside(doc, column, row) && doc.m_GuessBoard[column][row] >= MarkedEmpty;
}

// The stripe's extent along the beam for a step into (c, r), if the step paints at all.
std::optional<Extent> StripeExtent(const CPrismelDoc& doc, int c, int r, Direction d, BeamMode mode) {
    const bool real = mode != Preview;
    switch (d) {
    case Right:
        if (real) {
            return c >= doc.m_nColumns ? std::optional<Extent>({30 * c + 54, 30 * c + 81}) : std::nullopt;
        }
        return Extent{c > 0 && GuessIsEmpty(doc, c - 1, r) ? 30 * c + 12 : 30 * c + 37, 30 * c + 47};
    case Left:
        if (real) {
            return c < 0 ? std::optional<Extent>({5, 30}) : std::nullopt;
        }
        return Extent{30 * c + 67, c < doc.m_nColumns - 1 && GuessIsEmpty(doc, c + 1, r) ? 30 * c + 102 : 30 * c + 77};
    case Down:
        if (real) {
            return r >= doc.m_nRows ? std::optional<Extent>({30 * r + 54, 30 * r + 81}) : std::nullopt;
        }
        return Extent{r > 0 && GuessIsEmpty(doc, c, r - 1) ? 30 * r + 12 : 30 * r + 37, 30 * r + 47};
    default:  // Up
        if (real) {
            return r < 0 ? std::optional<Extent>({5, 30}) : std::nullopt;
        }
        return Extent{30 * r + 67, r < doc.m_nRows - 1 && GuessIsEmpty(doc, c, r + 1) ? 30 * r + 102 : 30 * r + 77};
    }
}

// Lane i of a stripe lies 3 + 4i .. 7 + 4i pixels into the row or column it runs along.
void PaintStripe(CFillSurface& surface, const Step& step, Extent extent) {
    const bool horizontal = step.direction == Right || step.direction == Left;
    const int across = BOARD_MARGIN + CELL_SIZE * (horizontal ? step.row : step.column) + 3;
    for (int bit = 0; bit < ColourCount; ++bit) {
        if (step.colours & (1u << bit)) {
            const int laneFrom = across + 4 * bit;
            const int laneTo = laneFrom + 4;
            surface.FillSolidRect(horizontal ? CRect{extent.from, laneFrom, extent.to, laneTo}
                                             : CRect{laneFrom, extent.from, laneTo, extent.to},
                                  bit);
        }
    }
}

// Codes outside 0..9 never occur on a board; should one appear, light passes it like an empty cell.
const std::array<ColourMask, BeamOutcomeCount>& LightRow(CellCode code) {
    return code >= 0 && code < CellCodeCount ? MarbleTable[code] : MarbleTable[EmptyCell];
}

}  // namespace

void TraceBeam(const CPrismelDoc& doc, CFillSurface& surface, int column, int row,
               Direction direction, ColourMask colours, BeamMode mode) {
    const bool real = mode != Preview;
    const auto& board = real ? doc.m_HiddenBoard : doc.m_GuessBoard;

    std::vector<Step> pending;
    pending.reserve(64);
    pending.push_back({column, row, direction, colours});
    while (!pending.empty()) {
        const Step step = pending.back();
        pending.pop_back();
        if (step.colours == 0 || step.direction > Left) {
            continue;
        }
        if (const auto extent = StripeExtent(doc, step.column, step.row, step.direction, mode)) {
            PaintStripe(surface, step, *extent);
        }
        if (!Inside(doc, step.column, step.row)) {
            continue;
        }
        const auto& light = LightRow(board[step.column][step.row]);
        const auto& continuations = ContinuationTable[step.direction];
        // Pushed in reverse so that the first continuation is traced first.
        for (auto next = continuations.rbegin(); next != continuations.rend(); ++next) {
            const auto passed = static_cast<ColourMask>(step.colours & light[next->outcome]);
            if (passed != 0) {
                pending.push_back({step.column + next->dColumn, step.row + next->dRow, next->direction, passed});
            }
        }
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
