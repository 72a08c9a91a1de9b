// What the artwork tests share: the committed files and the colours the pictures may use.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <set>

inline QString CommittedPath(const QString& path)
{
    return QStringLiteral(PRISMEL_RES_DIR "/") + path;
}

inline QImage LoadCommitted(const QString& path)
{
    return QImage(CommittedPath(path));
}

// Every colour `image` uses, alpha included.
inline std::set<QRgb> ColoursOf(const QImage& image)
{
    std::set<QRgb> used;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            used.insert(argb.pixel(x, y));
        }
    }
    return used;
}

inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Grey = 0xff808080;
inline constexpr QRgb Silver = 0xffc0c0c0;
