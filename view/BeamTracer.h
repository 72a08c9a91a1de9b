// Traces light from a port through a board and paints it on a fill surface: the path across the
// board in Preview (through the GuessBoard), only the exit stripes in Real (through the HiddenBoard).
//
// Terminology: a step is light of some colours that has just moved into a cell, travelling in a
// direction; the cell may lie outside the board, meaning the light has just left it. A stripe is up
// to six 4-pixel lanes side by side across the beam, lane i for colour bit i.
#pragma once

#include <cstdint>

#include "framework/FillSurface.h"
#include "model/MarbleTable.h"

class CPrismelDoc;

// Travel direction in screen terms, y growing downward.
using Direction = std::uint8_t;
enum : Direction { Down = 0, Up = 1, Right = 2, Left = 3 };

// 0 is Preview; any other value is Real.
using BeamMode = std::uint8_t;
enum : BeamMode { Preview = 0, Real = 1 };

// Fires light into the port (column, row): exactly one of them lies outside the board, as in
// (-1, r), (C, r), (c, -1) or (c, R). Does nothing without a document or a surface.
void FireBeam(const CPrismelDoc* doc, CFillSurface* surface, int column, int row,
              ColourMask colours, BeamMode mode);

// One step and, depth first, everything that follows from it. Straight on first, back last;
// between them light turned to the right before light turned to the left on a vertical beam,
// and light turned upward before light turned downward on a horizontal one. Light from a port
// always leaves or stops; light started inside the board may circle, and the trace then stops
// after 6 (4 C R + 1) steps, more than any trace from a port can take.
void TraceBeam(const CPrismelDoc& doc, CFillSurface& surface, int column, int row,
               Direction direction, ColourMask colours, BeamMode mode);
