// Assembles the files of the artwork from the pictures' descriptions.
#include "ArtworkFiles.h"

#include "BoardPictures.h"
#include "IcoFile.h"
#include "IconPicture.h"
#include "res/resource.h"

namespace {

constexpr int SmoothSamples = 4;  // per pixel and direction, for the large desktop icons
// The Windows icon's images: the 32-pixel icon drawn for each ratio up to 3 (32, 64, 96), and 16
// and 48 for the system's small and large icons.
constexpr int IcoSizes[] = {16, 32, 48, 64, 96};
constexpr const char* DesktopIconName = "org.prismel.Prismel.png";

QImage CrispIcon(int size)
{
    // The design holds only palette colours and full transparency, so the conversion cannot fail.
    return *ToClassic16(Render(IconPicture(size), 1));
}

QString Suffix(int scale)
{
    return scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
}

}  // namespace

QString BitmapFileName(const char* name, int scale)
{
    return QStringLiteral("%1%2.png").arg(QLatin1String(name), Suffix(scale));
}

std::vector<ArtFile> ArtworkFiles()
{
    std::vector<ArtFile> files;
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    const auto list = [&qrc](const QString& alias, const QString& path) {
        qrc += QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(alias, path);
    };

    for (const BoardBitmap& bitmap : BoardBitmaps()) {
        for (int scale : BitmapScales) {
            const QString path = QStringLiteral("bitmaps/") + BitmapFileName(bitmap.name, scale);
            files.push_back({path, Render(bitmap.picture, scale).convertToFormat(QImage::Format_RGB32), {}});
            list(QStringLiteral("bitmaps/%1%2.png").arg(bitmap.id).arg(Suffix(scale)), path);
        }
    }

    // Listed under the icon's resource id, as the program asks for its pictures.
    files.push_back({QStringLiteral("icon/prismel-32.png"), CrispIcon(32), {}});
    list(QStringLiteral("icons/%1.png").arg(IDR_MAINFRAME), QStringLiteral("icon/prismel-32.png"));

    std::vector<QImage> icoImages;
    for (int size : IcoSizes) {
        icoImages.push_back(CrispIcon(size));
    }
    files.push_back({QStringLiteral("icon/prismel.ico"), {}, EncodeIco(icoImages)});

    for (int size : DesktopIconSizes) {
        const QImage image = size <= LargestCrispIcon ? CrispIcon(size).convertToFormat(QImage::Format_ARGB32)
                                                      : Render(IconPicture(size), 1, SmoothSamples);
        files.push_back({QStringLiteral("icon/hicolor/%1x%1/apps/%2").arg(size).arg(QLatin1String(DesktopIconName)),
                         image, {}});
    }

    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    files.push_back({QStringLiteral("pictures.qrc"), {}, qrc.toUtf8()});
    return files;
}
