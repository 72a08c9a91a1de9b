// Four pixels at a time: a press on a port can change most of a large board at once.
#include "platform/web/WebCanvasPixels.h"

#include <wasm_simd128.h>

#include <cstddef>

namespace {

// In memory a word 0xAARRGGBB is the bytes B, G, R, A; the canvas wants R, G, B, A.
std::uint32_t ToCanvas(Pixel p) { return 0xff000000u | (p & 0xff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16); }

}  // namespace

void ToCanvasPixels(const Pixel* source, int stride, int left, int top, int width, int height,
                    std::vector<std::uint32_t>& out) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (out.size() < count) {
        out.resize(count);
    }
    const v128_t opaque = wasm_i32x4_splat(static_cast<int>(0xff000000u));
    std::uint32_t* to = out.data();
    for (int y = 0; y < height; ++y) {
        const Pixel* from = source + static_cast<std::ptrdiff_t>(top + y) * stride + left;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            const v128_t words = wasm_v128_load(from + x);
            const v128_t swapped = wasm_i8x16_shuffle(words, words, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
            wasm_v128_store(to + x, wasm_v128_or(swapped, opaque));
        }
        for (; x < width; ++x) {
            to[x] = ToCanvas(from[x]);
        }
        to += width;
    }
}
