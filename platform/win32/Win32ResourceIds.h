// Where the Windows program's resource script keeps what the portable tables do not number: the
// board bitmaps drawn for 2 and 3 device pixels per view pixel, and the manifest.
#pragma once

#include "framework/Types.h"

// Bitmap resource `bitmap` drawn for ratio (1, 2 or 3): the table's own id at 1.
constexpr UINT BitmapResourceId(UINT bitmap, int ratio) {
    return ratio <= 1 ? bitmap : bitmap + 1000u * static_cast<UINT>(ratio);
}
