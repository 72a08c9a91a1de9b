// Traces light from a port through a board and paints it as it goes: the path across the board
// in Preview (through the GuessBoard), only the exit stripes in Real (through the HiddenBoard).
// The walk (model/BeamWalk.h) finds the steps; the lane painter (view/LanePainter.h) paints each.
#pragma once

#include "framework/Dc.h"
#include "model/BeamWalk.h"
#include "model/MarbleTable.h"
#include "model/PrismelDoc.h"
#include "view/LanePainter.h"

// Traces light fired into the port (column, row), in cell coordinates as the hit test gives
// them. A cell or a corner is no port: nothing is traced.
void TraceFromPort(const CPrismelDoc& doc, CDC& dc, int column, int row, ColourMask colours, BeamMode mode);

// Light that has just moved into (column, row) travelling in `direction`, and, depth first,
// everything that follows from it, in the order WalkBeam gives.
void TraceBeam(const CPrismelDoc& doc, CDC& dc, int column, int row, Direction direction, ColourMask colours,
               BeamMode mode);
