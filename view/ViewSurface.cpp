// The board view's pixel surface. Copies and fills write the image's rows directly: they are
// plain copies and solid fills by definition, and a full repaint of a large board then costs
// about one copy of its pixels.
#include "view/ViewSurface.h"

#include <climits>
#include <cstring>

namespace {

constexpr CRect NothingChanged{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // as in the header

// Copies one row of a picture. The board's rows are short (30 or 42 pixels a ratio), so a call to
// the library's memcpy for each costs more than the copy itself; fixed-size chunks, the last one
// overlapping the one before, are copied inline instead.
inline void CopyRow(QRgb* to, const QRgb* from, std::size_t bytes) {
    constexpr std::size_t Chunk = 32;
    if (bytes < Chunk) {
        std::memcpy(to, from, bytes);
        return;
    }
    auto* out = reinterpret_cast<unsigned char*>(to);
    const auto* in = reinterpret_cast<const unsigned char*>(from);
    for (std::size_t at = 0; at + Chunk < bytes; at += Chunk) {
        std::memcpy(out + at, in + at, Chunk);
    }
    std::memcpy(out + bytes - Chunk, in + bytes - Chunk, Chunk);
}

// Fills one row with a colour, for the same reason in chunks of four pixels: light is painted in
// lanes four pixels wide, so most rows of a fill are exactly one chunk.
inline void FillRow(QRgb* line, qsizetype pixels, QRgb colour) {
    constexpr qsizetype Chunk = 4;
    if (pixels < Chunk) {
        std::fill_n(line, pixels, colour);
        return;
    }
    const QRgb chunk[Chunk]{colour, colour, colour, colour};
    for (qsizetype at = 0; at + Chunk < pixels; at += Chunk) {
        std::memcpy(line + at, chunk, sizeof chunk);
    }
    std::memcpy(line + pixels - Chunk, chunk, sizeof chunk);
}

}  // namespace

void CViewSurface::Resize(int width, int height, int ratio) {
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    m_nRatio = std::max(ratio, 1);
    m_image = QImage(m_nWidth * m_nRatio, m_nHeight * m_nRatio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_nRatio);
    m_image.fill(Background);
    m_pPixels = reinterpret_cast<QRgb*>(m_image.bits());
    m_nStride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    m_changed = {0, 0, m_nWidth, m_nHeight};
}

QRgb CViewSurface::PixelAt(int x, int y) const {
    return m_image.pixel(x * m_nRatio, y * m_nRatio);
}

void CViewSurface::CopyPicture(const QImage& picture, int x, int y) {
    if (picture.isNull() || !m_pPixels) {
        return;
    }
    if (picture.format() != QImage::Format_RGB32) {
        // Pictures are converted once when loaded; this only serves a stray other format.
        CopyPicture(picture.convertToFormat(QImage::Format_RGB32), x, y);
        return;
    }
    const QImage* source = &picture;
    const int width = source->width();
    const int height = source->height();
    // In device pixels from here on.
    const int left = x * m_nRatio;
    const int top = y * m_nRatio;
    const int fromX = std::max(left, 0);
    const int fromY = std::max(top, 0);
    const int toX = std::min(left + width, int(m_image.width()));
    const int toY = std::min(top + height, int(m_image.height()));
    if (fromX >= toX || fromY >= toY) {
        return;
    }
    const auto* from = reinterpret_cast<const QRgb*>(source->constBits());
    const qsizetype fromStride = source->bytesPerLine() / qsizetype(sizeof(QRgb));
    const std::size_t rowBytes = std::size_t(toX - fromX) * sizeof(QRgb);
    const qsizetype stride = m_nStride;  // a local: for all the compiler knows, the rows written hold it
    QRgb* to = m_pPixels + fromY * stride + fromX;
    from += (fromY - top) * fromStride + (fromX - left);
    for (int row = fromY; row < toY; ++row, to += stride, from += fromStride) {
        CopyRow(to, from, rowBytes);
    }
    NoteChanged(x, y, x + (width + m_nRatio - 1) / m_nRatio, y + (height + m_nRatio - 1) / m_nRatio);
}

void CViewSurface::Fill(const CRect& rect, QRgb colour) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_nWidth);
    const int bottom = std::min(rect.bottom, m_nHeight);
    if (left >= right || top >= bottom) {
        return;
    }
    const QRgb opaque = colour | 0xff000000u;
    const qsizetype span = qsizetype(right - left) * m_nRatio;
    const qsizetype stride = m_nStride;  // as in CopyPicture
    QRgb* line = m_pPixels + qsizetype(top) * m_nRatio * stride + qsizetype(left) * m_nRatio;
    for (int rows = (bottom - top) * m_nRatio; rows > 0; --rows, line += stride) {
        FillRow(line, span, opaque);
    }
    NoteChanged(left, top, right, bottom);
}

CRect CViewSurface::TakeChanged() {
    CRect changed{std::max(m_changed.left, 0), std::max(m_changed.top, 0), std::min(m_changed.right, m_nWidth),
                  std::min(m_changed.bottom, m_nHeight)};
    m_changed = NothingChanged;
    return changed.IsEmpty() ? CRect{} : changed;
}
