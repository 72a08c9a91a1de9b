// Finding and loading the compiled-in pictures.
#include "platform/qt/QtPictures.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "framework/Platform.h"

QString PicturePath(PictureKind kind, UINT id, int ratio) {
    const QString folder = kind == PictureKind::Icon ? QStringLiteral("icons") : QStringLiteral("bitmaps");
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QStringLiteral(":/%1/%2%3.png").arg(folder).arg(id).arg(suffix);
}

QImage LoadDrawnPicture(PictureKind kind, UINT id, int ratio) {
    if (ratio < 1 || ratio > LargestDrawnRatio) {
        return {};
    }
    return QImage(PicturePath(kind, id, ratio));
}

QPixmap LoadScreenPicture(PictureKind kind, UINT id, qreal devicePixelRatio) {
    const int ratio = std::clamp(static_cast<int>(std::lround(devicePixelRatio)), 1, LargestDrawnRatio);
    if (ratio > 1) {
        QPixmap drawn(PicturePath(kind, id, ratio));
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            return drawn;
        }
    }
    return QPixmap(PicturePath(kind, id, 1));
}

QIcon LoadWindowIcon(UINT id) {
    QIcon icon;
    for (int ratio = 1; ratio <= LargestDrawnRatio; ++ratio) {
        const QString path = PicturePath(PictureKind::Icon, id, ratio);
        if (QFile::exists(path)) {
            icon.addFile(path);
        }
    }
    return icon;
}
