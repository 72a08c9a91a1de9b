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

void TraceFromPort(const CPrismelDoc& doc, CDC& dc, int column, int row, ColourMask colours, BeamMode mode) {
    if (const auto entry = EntryAtPort(column, row, doc.m_nColumns, doc.m_nRows)) {
        TraceBeam(doc, dc, entry->column, entry->row, entry->direction, colours, mode);
    }
}
