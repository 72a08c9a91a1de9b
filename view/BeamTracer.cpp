// The beam tracer: the mode picks the board to walk and the painter, which shows the whole path or
// only the exits.
#include "view/BeamTracer.h"

#include "model/PrismelDoc.h"

void TraceBeam(const CPrismelDoc& doc, CDC& dc, int column, int row, Direction direction, ColourMask colours,
               BeamMode mode) {
    const BeamBoard board{mode == Preview ? doc.m_GuessBoard : doc.m_HiddenBoard, doc.m_nColumns, doc.m_nRows};
    if (mode == Preview) {
        CLanePainter<Preview> painter(dc);
        WalkBeam(board, column, row, direction, colours, painter);
    } else {
        CLanePainter<Real> painter(dc);
        WalkBeam(board, column, row, direction, colours, painter);
    }
}

void FireBeam(const CPrismelDoc* doc, CDC* dc, int column, int row, ColourMask colours, BeamMode mode) {
    if (!doc || !dc) {
        return;
    }
    if (column < 0) {
        TraceBeam(*doc, *dc, 0, row, Right, colours, mode);
    } else if (column >= doc->m_nColumns) {
        TraceBeam(*doc, *dc, doc->m_nColumns - 1, row, Left, colours, mode);
    } else if (row < 0) {
        TraceBeam(*doc, *dc, column, 0, Down, colours, mode);
    } else {
        TraceBeam(*doc, *dc, column, doc->m_nRows - 1, Up, colours, mode);
    }
}
