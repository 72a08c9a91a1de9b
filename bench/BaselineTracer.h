// The previous, fused beam tracer, kept in the benchmarks to measure the current one against. It
// takes what view/BeamTracer.h takes and paints the same fills in the same order.
#pragma once

#include "framework/Dc.h"
#include "model/PrismelDoc.h"
#include "model/BeamWalk.h"     // Direction
#include "view/LanePainter.h"  // BeamMode

namespace baseline {

void TraceFromPort(const CPrismelDoc& doc, CDC& surface, int column, int row, ColourMask colours, BeamMode mode);

void TraceBeam(const CPrismelDoc& doc, CDC& surface, int column, int row, Direction direction,
               ColourMask colours, BeamMode mode);

}  // namespace baseline
