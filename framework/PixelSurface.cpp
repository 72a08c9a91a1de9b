// The pixel surface. Copies and fills write the rows directly: they are plain copies and solid
// fills by definition, and a full repaint of a large board then costs about one copy of its pixels.
#include "framework/PixelSurface.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr CRect NothingChanged{INT_MAX, INT_MAX, INT_MIN, INT_MIN};  // as in the header

// No screen needs more: the largest board at ratio 8 is under 70 million pixels. Asking beyond
// it is a fault, and is refused rather than left to the allocator (which may take it and then
// fail on first touch).
constexpr unsigned long long MaxPixels = 1ull << 28;

// Copies one row of a picture. The board's rows are short (30 or 42 pixels a ratio), so a call to
// the library's memcpy for each costs more than the copy itself; fixed-size chunks, the last one
// overlapping the one before, are copied inline instead.
inline void CopyRow(Pixel* to, const Pixel* from, std::size_t bytes) {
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

// Fills wait to be painted together only on a surface larger than the processor's caches are
// likely to hold: on a smaller one each fill finds its rows there anyway, and sorting them into
// bands costs more than it saves.
constexpr std::size_t BandedFrom = 24u << 20;  // bytes
// Pending fills are painted once there are this many, so that they never take much memory.
constexpr std::size_t MaxPendingFills = 1 << 14;
// Up to this many are painted in call order: too few to share many rows.
constexpr std::size_t FewFills = 32;
// A band of rows is about this many bytes of the surface, which stay in the processor's cache
// while the band's fills are painted.
constexpr std::size_t BandBytes = 256 * 1024;

// Fills one row with a colour, for the same reason in chunks of four pixels: light is painted in
// lanes four pixels wide, so most rows of a fill are exactly one chunk.
inline void FillRow(Pixel* line, std::size_t pixels, Pixel colour) {
    constexpr std::size_t Chunk = 4;
    if (pixels < Chunk) {
        std::fill_n(line, pixels, colour);
        return;
    }
    const Pixel chunk[Chunk]{colour, colour, colour, colour};
    for (std::size_t at = 0; at + Chunk < pixels; at += Chunk) {
        std::memcpy(line + at, chunk, sizeof chunk);
    }
    std::memcpy(line + pixels - Chunk, chunk, sizeof chunk);
}

}  // namespace

bool CPixelSurface::Resize(int width, int height, int ratio) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    ratio = std::max(ratio, 1);
    const auto count = static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) *
                       static_cast<unsigned long long>(ratio) * static_cast<unsigned long long>(ratio);
    m_pixels.reset();
    m_pending.clear();
    m_nWidth = m_nHeight = 0;
    m_nRatio = 1;
    m_bBanded = false;
    m_changed = NothingChanged;
    // An allocation that fails leaves an empty surface, on which every drawing does nothing.
    if (count > MaxPixels) {
        return false;
    }
    if (count > 0) {
        m_pixels.reset(static_cast<Pixel*>(std::malloc(static_cast<std::size_t>(count) * sizeof(Pixel))));
        if (!m_pixels) {
            return false;
        }
        std::fill_n(m_pixels.get(), static_cast<std::size_t>(count), Background);
    }
    m_nWidth = width;
    m_nHeight = height;
    m_nRatio = ratio;
    m_bBanded = count * sizeof(Pixel) > BandedFrom;
    m_changed = {0, 0, m_nWidth, m_nHeight};
    return true;
}

const Pixel* CPixelSurface::Data() const {
    PaintPending();
    return m_pixels.get();
}

Pixel CPixelSurface::PixelAt(int x, int y) const {
    PaintPending();
    return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nRatio) * static_cast<std::size_t>(Stride()) +
                    static_cast<std::size_t>(x) * static_cast<std::size_t>(m_nRatio)];
}

void CPixelSurface::CopyPicture(const CPixels& picture, int x, int y) {
    if (picture.IsNull() || !m_pixels) {
        return;
    }
    PaintPending();
    const int width = picture.width;
    const int height = picture.height;
    // In device pixels from here on.
    const int left = x * m_nRatio;
    const int top = y * m_nRatio;
    const int fromX = std::max(left, 0);
    const int fromY = std::max(top, 0);
    const int toX = std::min(left + width, Stride());
    const int toY = std::min(top + height, m_nHeight * m_nRatio);
    if (fromX >= toX || fromY >= toY) {
        return;
    }
    const auto stride = static_cast<std::size_t>(Stride());
    const auto fromStride = static_cast<std::size_t>(width);
    const std::size_t rowBytes = static_cast<std::size_t>(toX - fromX) * sizeof(Pixel);
    Pixel* to = m_pixels.get() + static_cast<std::size_t>(fromY) * stride + static_cast<std::size_t>(fromX);
    const Pixel* from = picture.data.data() + static_cast<std::size_t>(fromY - top) * fromStride +
                        static_cast<std::size_t>(fromX - left);
    for (int row = fromY; row < toY; ++row, to += stride, from += fromStride) {
        CopyRow(to, from, rowBytes);
    }
    NoteChanged(x, y, x + (width + m_nRatio - 1) / m_nRatio, y + (height + m_nRatio - 1) / m_nRatio);
}

void CPixelSurface::Fill(const CRect& rect, Pixel colour) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_nWidth);
    const int bottom = std::min(rect.bottom, m_nHeight);
    if (left >= right || top >= bottom) {
        return;  // also every fill of a surface that holds nothing
    }
    const PendingFill fill{left, top, right, bottom, colour | 0xff000000u};
    NoteChanged(left, top, right, bottom);
    if (!m_bBanded) {
        PaintRows(fill, top, bottom);
        return;
    }
    if (m_pending.size() >= MaxPendingFills) {
        PaintPending();
    }
    m_pending.push_back(fill);
}

// Rows top to bottom (view pixels) of fill.
void CPixelSurface::PaintRows(const PendingFill& fill, int top, int bottom) const {
    const auto span = static_cast<std::size_t>(fill.right - fill.left) * static_cast<std::size_t>(m_nRatio);
    const auto stride = static_cast<std::size_t>(Stride());
    Pixel* line = m_pixels.get() + static_cast<std::size_t>(top) * static_cast<std::size_t>(m_nRatio) * stride +
                  static_cast<std::size_t>(fill.left) * static_cast<std::size_t>(m_nRatio);
    for (int rows = (bottom - top) * m_nRatio; rows > 0; --rows, line += stride) {
        FillRow(line, span, fill.colour);
    }
}

void CPixelSurface::PaintPending() const {
    if (m_pending.size() <= FewFills) {
        for (const PendingFill& fill : m_pending) {
            PaintRows(fill, fill.top, fill.bottom);
        }
        m_pending.clear();
        return;
    }
    // In view rows; a band's fills are found by counting them first.
    const auto rowBytes = static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(m_nRatio) * sizeof(Pixel);
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, BandBytes / rowBytes));
    const auto bands = static_cast<std::size_t>((m_nHeight + bandRows - 1) / bandRows);
    m_bandEnds.assign(bands + 1, 0);
    for (const PendingFill& fill : m_pending) {
        for (int band = fill.top / bandRows; band <= (fill.bottom - 1) / bandRows; ++band) {
            ++m_bandEnds[static_cast<std::size_t>(band) + 1];
        }
    }
    for (std::size_t band = 1; band <= bands; ++band) {
        m_bandEnds[band] += m_bandEnds[band - 1];
    }
    // Each band's count is now where it starts; placing its fills moves that on to where it ends.
    m_byBand.resize(m_bandEnds[bands]);
    for (std::uint32_t i = 0; i < m_pending.size(); ++i) {
        const PendingFill& fill = m_pending[i];
        for (int band = fill.top / bandRows; band <= (fill.bottom - 1) / bandRows; ++band) {
            m_byBand[m_bandEnds[static_cast<std::size_t>(band)]++] = i;
        }
    }
    std::uint32_t from = 0;
    for (std::size_t band = 0; band < bands; ++band) {
        const int top = static_cast<int>(band) * bandRows;
        const int bottom = top + bandRows;
        for (; from < m_bandEnds[band]; ++from) {
            const PendingFill& fill = m_pending[m_byBand[from]];
            PaintRows(fill, std::max(fill.top, top), std::min(fill.bottom, bottom));
        }
    }
    m_pending.clear();
}

void CPixelSurface::NoteChanged(int left, int top, int right, int bottom) {
    m_changed.left = std::min(m_changed.left, left);
    m_changed.top = std::min(m_changed.top, top);
    m_changed.right = std::max(m_changed.right, right);
    m_changed.bottom = std::max(m_changed.bottom, bottom);
}

CRect CPixelSurface::TakeChanged() {
    PaintPending();
    const CRect changed{std::max(m_changed.left, 0), std::max(m_changed.top, 0), std::min(m_changed.right, m_nWidth),
                        std::min(m_changed.bottom, m_nHeight)};
    m_changed = NothingChanged;
    return changed.IsEmpty() ? CRect{} : changed;
}
