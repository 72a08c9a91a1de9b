// The surface's pixels (words 0xAARRGGBB) as a canvas takes them (bytes R, G, B, A), converted
// in the program itself: the page then puts them from the program's memory as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/PixelSurface.h"

// The width x height device pixels of source (rows of stride words) from (left, top), each made
// opaque, into the start of out, which grows to hold them and never shrinks: a press presents a
// rectangle as large as the board and then a small one, and sizing out down and up again for
// each cleared a board's worth of words each time, which took about as long as converting them.
void ToCanvasPixels(const Pixel* source, int stride, int left, int top, int width, int height,
                    std::vector<std::uint32_t>& out);
