// Pixels as the portable layer holds them: a picture, and the surface a view draws onto and its
// window presents.
//
// A pixel is one opaque 32-bit word, its colour in the backend's own byte order, so that a
// backend shows a surface without converting it: in memory on a little-endian machine B, G, R, A
// (the word 0xAARRGGBB), the layout of a 32-bit device-independent bitmap and of the usual
// toolkit images; or, where the build defines PRISMEL_PIXELS_RGBA, R, G, B, A (the word
// 0xAABBGGRR), the layout of a canvas's image data. Only MakePixel and the shifts below know
// which; the alpha is the top byte either way.
#pragma once

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "framework/Types.h"

using Pixel = std::uint32_t;

#ifdef PRISMEL_PIXELS_RGBA
inline constexpr int RedShift = 0;
inline constexpr int BlueShift = 16;
#else
inline constexpr int RedShift = 16;
inline constexpr int BlueShift = 0;
#endif
inline constexpr int GreenShift = 8;
inline constexpr int AlphaShift = 24;

constexpr Pixel MakePixel(int red, int green, int blue, int alpha = 0xff) {
    return static_cast<Pixel>(alpha) << AlphaShift | static_cast<Pixel>(red) << RedShift |
           static_cast<Pixel>(green) << GreenShift | static_cast<Pixel>(blue) << BlueShift;
}

// A picture: width x height pixels, rows top to bottom.
struct CPixels {
    int width = 0;
    int height = 0;
    std::vector<Pixel> data;

    bool IsNull() const { return width <= 0 || height <= 0; }
    Pixel At(int x, int y) const { return data[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
    friend bool operator==(const CPixels&, const CPixels&) = default;
};

// A view's pixels: ratio x ratio device pixels for every view pixel, so that on any screen every
// view pixel, and so every cell of the board, covers the same square. Drawing is in view pixels
// and cut to the surface; what changed is gathered for the window to present.
class CPixelSurface {
public:
    // The colour of pixels that no drawing has covered yet: the grey of the board's pictures.
    static constexpr Pixel Background = MakePixel(128, 128, 128);

    // Makes the surface width x height view pixels at ratio (1 or more), all Background.
    // Returns false, holding nothing, when its memory cannot be had.
    bool Resize(int width, int height, int ratio);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Ratio() const { return m_nRatio; }
    // Device pixels: Width() x Ratio() across, Height() x Ratio() down, rows top to bottom.
    const Pixel* Data() const;
    int Stride() const { return m_nWidth * m_nRatio; }  // in pixels
    // The colour of view pixel (x, y): the top-left device pixel of its square.
    Pixel PixelAt(int x, int y) const;

    // Fills rect (view pixels, right and bottom exclusive) with colour.
    void Fill(const CRect& rect, Pixel colour);
    // Copies picture, drawn for this surface's ratio (one picture pixel per device pixel), with
    // its top-left corner at view pixel (x, y): a plain copy, no blending.
    void CopyPicture(const CPixels& picture, int x, int y);

    // The bounding rectangle, in view pixels, of everything drawn since the last call; empty
    // when nothing was.
    CRect TakeChanged();

private:
    // A fill not yet painted, in view pixels, cut to the surface.
    struct PendingFill {
        int left, top, right, bottom;
        Pixel colour;
    };

    void NoteChanged(int left, int top, int right, int bottom);
    // Paints the pending fills. Every reading of the pixels and every other drawing comes after
    // it, so that drawing still looks immediate and in call order.
    void PaintPending() const;
    void PaintRows(const PendingFill& fill, int top, int bottom) const;

    // On a large surface fills wait to be painted together, band by band of rows: the light of a
    // press is thousands of small fills over the whole board, many on the same pixels, and painted
    // in call order each would fetch its rows from memory again. Within a band they keep their
    // order, and no two bands share a pixel, so the pixels come out the same.
    bool m_bBanded = false;
    mutable std::vector<PendingFill> m_pending;
    mutable std::vector<std::uint32_t> m_bandEnds;  // of each band's fills in m_byBand
    mutable std::vector<std::uint32_t> m_byBand;    // indexes into m_pending, band by band

    // From malloc, not new: a failed allocation must be an answer the page can act on, and the
    // page's build has no exceptions to catch.
    struct FreePixels {
        void operator()(Pixel* pixels) const { std::free(pixels); }
    };
    std::unique_ptr<Pixel[], FreePixels> m_pixels;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nRatio = 1;
    CRect m_changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // nothing changed
};
