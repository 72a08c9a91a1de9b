// Loading the board's pictures and choosing the one for the screen's device pixel ratio.
#include "view/Bitmap.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int NativeRatios[] = {1, 2, 3};

// Pictures are copied as they are, so they must be opaque: any see-through pixel would show
// whatever was drawn before. A picture with an alpha channel is laid on the board's grey.
QImage Opaque(const QImage& picture) {
    if (!picture.hasAlphaChannel()) {
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(qRgb(128, 128, 128));
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

QString ResourcePath(UINT id, int ratio) {
    return ratio == 1 ? QStringLiteral(":/bitmaps/%1.png").arg(id)
                      : QStringLiteral(":/bitmaps/%1@%2x.png").arg(id).arg(ratio);
}

}  // namespace

bool CBitmap::LoadBitmap(UINT id) {
    if (!Create({{1, QImage(ResourcePath(id, 1))}})) {
        return false;
    }
    m_nId = id;
    m_untried = {std::begin(NativeRatios) + 1, std::end(NativeRatios)};
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (const int ratio = screen ? qRound(screen->devicePixelRatio()) : 1; ratio > 1) {
        LoadNative(ratio);
    }
    return true;
}

// Looks for the natively drawn form of ratio once; a missing or wrongly sized one is left out.
void CBitmap::LoadNative(int ratio) const {
    if (!m_untried.erase(ratio)) {
        return;
    }
    const QImage picture(ResourcePath(m_nId, ratio));
    if (!picture.isNull() && picture.width() == ratio * m_size.cx && picture.height() == ratio * m_size.cy) {
        m_native[ratio] = Opaque(picture);
        m_native[ratio].setDevicePixelRatio(ratio);
    }
}

bool CBitmap::Create(const std::map<int, QImage>& pictures) {
    m_native.clear();
    m_enlarged.clear();
    m_untried.clear();
    m_nLastRatio = 0;
    m_pLast = nullptr;
    m_size = {};
    const auto base = pictures.find(1);
    if (base == pictures.end() || base->second.isNull()) {
        return false;
    }
    m_size = {base->second.width(), base->second.height()};
    for (const auto& [ratio, picture] : pictures) {
        if (ratio >= 1 && picture.width() == ratio * m_size.cx && picture.height() == ratio * m_size.cy) {
            m_native[ratio] = Opaque(picture);
            m_native[ratio].setDevicePixelRatio(ratio);
        }
    }
    return true;
}

const QImage& CBitmap::Picture(int ratio) const {
    static const QImage none;
    if (m_native.empty() || ratio < 1) {
        return none;
    }
    if (ratio == m_nLastRatio) {
        return *m_pLast;
    }
    m_nLastRatio = ratio;
    m_pLast = &Find(ratio);
    return *m_pLast;
}

const QImage& CBitmap::Find(int ratio) const {
    // Every native form that could serve this ratio, before choosing among them.
    for (const int native : NativeRatios) {
        if (ratio % native == 0) {
            LoadNative(native);
        }
    }
    if (const auto native = m_native.find(ratio); native != m_native.end()) {
        return native->second;
    }
    if (const auto made = m_enlarged.find(ratio); made != m_enlarged.end()) {
        return made->second;
    }
    int from = 1;
    for (const auto& [drawn, picture] : m_native) {
        if (ratio % drawn == 0) {
            from = drawn;
        }
    }
    // Nearest-neighbour enlargement by a whole factor repeats each pixel: no blur.
    QImage enlarged = m_native.at(from).scaled(ratio * m_size.cx, ratio * m_size.cy,
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(ratio);
    return m_enlarged[ratio] = enlarged;
}
