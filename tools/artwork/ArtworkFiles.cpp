// Assembles the files of the artwork from the pictures' descriptions.
#include "ArtworkFiles.h"

#include <cmath>

#include "BoardPictures.h"
#include "Colours.h"
#include "IcoFile.h"
#include "IconPicture.h"
#include "res/resource.h"

namespace {

constexpr int SmoothSamples = 4;  // per pixel and direction, for the large desktop icons
// The Windows icon's images: the 32-pixel icon drawn for each ratio up to 3 (32, 64, 96), and 16
// and 48 for the system's small and large icons.
constexpr int IcoSizes[] = {16, 32, 48, 64, 96};
constexpr const char* DesktopIconName = "org.prismel.Prismel.png";
// The web page's icons at the sizes the installing platforms ask for; and the icon on an opaque
// square for the platforms that cut their own shape out of it, as large as their cut leaves whole.
constexpr int WebIconSizes[] = {192, 512};
struct OpaqueWebIcon {
    const char* name;
    int size;
    double largestSide;  // of the icon's square, as a fraction of the whole
};
constexpr OpaqueWebIcon OpaqueWebIcons[] = {
    {"maskable-512", 512, 0.5656},  // inside the middle circle four fifths across: 0.8 / sqrt(2)
    {"touch-180", 180, 0.75},       // inside a square with rounded corners
};

QImage CrispIcon(int size)
{
    // The design holds only palette colours and full transparency, so the conversion cannot fail.
    return *ToClassic16(Render(IconPicture(size), 1));
}

QImage SmoothIcon(int size)
{
    return Render(IconPicture(size), 1, SmoothSamples);
}

// A whole number of the 32-pixel icon's pixels to each of its own keeps the stripes on whole pixels.
QImage OpaqueIcon(const OpaqueWebIcon& wanted)
{
    const int side = 32 * static_cast<int>(std::floor(wanted.size * wanted.largestSide / 32));
    const double offset = std::floor((wanted.size - side) / 2.0);
    const Picture icon = IconPicture(side);
    Picture opaque{wanted.size, wanted.size, colours::White, {}};
    for (const Layer& layer : icon.layers) {
        opaque.Paint(layer.region.Shifted(offset, offset), layer.colour);
    }
    return Render(opaque, 1, SmoothSamples);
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
                                                      : SmoothIcon(size);
        files.push_back({QStringLiteral("icon/hicolor/%1x%1/apps/%2").arg(size).arg(QLatin1String(DesktopIconName)),
                         image, {}});
    }
    for (int size : WebIconSizes) {
        files.push_back({QStringLiteral("icon/web/prismel-%1.png").arg(size), SmoothIcon(size), {}});
    }
    for (const OpaqueWebIcon& icon : OpaqueWebIcons) {
        files.push_back({QStringLiteral("icon/web/prismel-%1.png").arg(QLatin1String(icon.name)), OpaqueIcon(icon), {}});
    }

    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    files.push_back({QStringLiteral("pictures.qrc"), {}, qrc.toUtf8()});
    return files;
}
