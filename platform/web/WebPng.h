// Decoding a PNG file's bytes into the layer's pixels.
#pragma once

#include "framework/PixelSurface.h"

// 0xAARRGGBB, straight alpha, as the file has it (opaque where it has no alpha); empty when the
// bytes are no PNG this can read.
CPixels DecodePng(const unsigned char* bytes, int size);
