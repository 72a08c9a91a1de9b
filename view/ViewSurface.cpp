// The board view's pixel surface. Copies and fills write the image's rows directly: they are
// plain copies by definition, and this keeps a full repaint of a large board near the cost of
// copying its pixels once.
#include "view/ViewSurface.h"

#include <algorithm>
#include <cstring>

namespace {

CRect Intersect(const CRect& a, const CRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

CRect Union(const CRect& a, const CRect& b) {
    if (a.IsEmpty()) {
        return b;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

void CViewSurface::Resize(int width, int height, int ratio) {
    m_nWidth = std::max(width, 0);
    m_nHeight = std::max(height, 0);
    m_nRatio = std::max(ratio, 1);
    m_image = QImage(m_nWidth * m_nRatio, m_nHeight * m_nRatio, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_nRatio);
    m_image.fill(Background);
    m_changed = {0, 0, m_nWidth, m_nHeight};
}

QRgb CViewSurface::PixelAt(int x, int y) const {
    return m_image.pixel(x * m_nRatio, y * m_nRatio);
}

void CViewSurface::CopyPicture(const QImage& picture, int x, int y) {
    if (picture.isNull()) {
        return;
    }
    const QImage* source = &picture;
    QImage converted;
    if (picture.format() != QImage::Format_RGB32) {
        // Pictures are converted once when loaded; this only serves a stray other format.
        converted = picture.convertToFormat(QImage::Format_RGB32);
        source = &converted;
    }
    // In device pixels from here on.
    const int left = x * m_nRatio;
    const int top = y * m_nRatio;
    const CRect target = Intersect({left, top, left + source->width(), top + source->height()},
                                   {0, 0, m_image.width(), m_image.height()});
    if (target.IsEmpty()) {
        return;
    }
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const uchar* const from = source->constBits();
    const qsizetype fromStride = source->bytesPerLine();
    const std::size_t rowBytes = static_cast<std::size_t>(target.Width()) * sizeof(QRgb);
    for (int row = target.top; row < target.bottom; ++row) {
        std::memcpy(bits + row * stride + target.left * qsizetype(sizeof(QRgb)),
                    from + (row - top) * fromStride + (target.left - left) * qsizetype(sizeof(QRgb)),
                    rowBytes);
    }
    NoteChanged({x, y, x + (source->width() + m_nRatio - 1) / m_nRatio,
                 y + (source->height() + m_nRatio - 1) / m_nRatio});
}

void CViewSurface::Fill(const CRect& rect, QRgb colour) {
    const CRect clipped = Intersect(rect, {0, 0, m_nWidth, m_nHeight});
    if (clipped.IsEmpty()) {
        return;
    }
    uchar* const bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const QRgb opaque = colour | 0xff000000u;
    for (int row = clipped.top * m_nRatio; row < clipped.bottom * m_nRatio; ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(line + clipped.left * m_nRatio, line + clipped.right * m_nRatio, opaque);
    }
    NoteChanged(clipped);
}

CRect CViewSurface::TakeChanged() {
    const CRect changed = Intersect(m_changed, {0, 0, m_nWidth, m_nHeight});
    m_changed = {};
    return changed.IsEmpty() ? CRect{} : changed;
}

void CViewSurface::NoteChanged(const CRect& rect) { m_changed = Union(m_changed, rect); }
