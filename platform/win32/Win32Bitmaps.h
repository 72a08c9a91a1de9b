// The board's pictures from the resource script's BITMAP resources.
#pragma once

#include "framework/PixelSurface.h"

// Bitmap id drawn for ratio, with its alpha as drawn; empty when the script has no such drawing.
CPixels LoadBitmapResource(UINT id, int ratio);
