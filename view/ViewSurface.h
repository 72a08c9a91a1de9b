// The board view's pixels: one image in view coordinates that the whole board is drawn onto, and
// that the immediate draws (marks, a changed cell, beam stripes) change in place. The widget only
// presents it.
//
// The image holds ratio x ratio device pixels per view pixel for a whole-number device pixel
// ratio, so every view pixel, and so every cell, covers the same square of screen pixels.
#pragma once

#include <algorithm>
#include <climits>

#include <QImage>
#include <QRgb>

#include "framework/Types.h"

class CViewSurface {
public:
    // The colour of pixels that no drawing has covered yet: the grey of the board's pictures.
    static constexpr QRgb Background = qRgb(128, 128, 128);

    // Makes the surface width x height view pixels at `ratio` (1 or more) device pixels per view
    // pixel, all of them Background.
    void Resize(int width, int height, int ratio);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Ratio() const { return m_nRatio; }
    // The pixels, ratio times the view size; its device pixel ratio is set to match.
    const QImage& Image() const { return m_image; }
    // The colour of view pixel (x, y): the top-left device pixel of its square.
    QRgb PixelAt(int x, int y) const;

    // Copies the whole picture, a plain copy with no blending, with its top-left corner at view
    // pixel (x, y). The picture is drawn for this surface's ratio: one picture pixel per device
    // pixel. What falls outside the surface is cut off.
    void CopyPicture(const QImage& picture, int x, int y);
    // Fills rect (view pixels, right and bottom exclusive) with colour, cut to the surface.
    void Fill(const CRect& rect, QRgb colour);

    // The bounding rectangle, in view pixels, of everything drawn since the last call; empty
    // when nothing was. The widget repaints that much of the screen.
    CRect TakeChanged();

private:
    void NoteChanged(int left, int top, int right, int bottom) {
        m_changed.left = std::min(m_changed.left, left);
        m_changed.top = std::min(m_changed.top, top);
        m_changed.right = std::max(m_changed.right, right);
        m_changed.bottom = std::max(m_changed.bottom, bottom);
    }

    QImage m_image;
    // The image's rows, written directly: the image is never shared for writing, so its pixels
    // stay where they are until the next Resize.
    QRgb* m_pPixels = nullptr;
    qsizetype m_nStride = 0;  // in pixels
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nRatio = 1;
    CRect m_changed{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // nothing changed
};
