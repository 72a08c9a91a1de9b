// Writes the icon file by hand: Qt's own writer stores 32-bit images only, and the icon must
// keep its 16 colours.
#include "IcoFile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

#include "Colours.h"

std::optional<QImage> ToClassic16(const QImage& image)
{
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> table(colours::Classic16.begin(), colours::Classic16.end());
    table.push_back(colours::Transparent);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            int index = TransparentIndex;
            if (qAlpha(pixel) != 0) {
                const auto found = std::find(colours::Classic16.begin(), colours::Classic16.end(), pixel);
                if (found == colours::Classic16.end()) {
                    return std::nullopt;
                }
                index = int(found - colours::Classic16.begin());
            }
            indexed.setPixel(x, y, uint(index));
        }
    }
    return indexed;
}

namespace {

// Bitmap rows are padded to whole 32-bit words and stored bottom row first.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

QByteArray EncodeBitmap(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int colourRow = RowBytes(width, 4);
    const int maskRow = RowBytes(width, 1);
    QByteArray colour(colourRow * height, '\0');
    QByteArray mask(maskRow * height, '\0');
    for (int y = 0; y < height; ++y) {
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            int index = image.pixelIndex(x, y);
            if (index == TransparentIndex) {
                index = 0;  // black under the mask, which shows the background through
                mask[row * maskRow + x / 8] = char(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
            }
            char& pair = colour[row * colourRow + x / 2];
            pair = char(pair | (x % 2 == 0 ? index << 4 : index));
        }
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The bitmap header; its height counts the colour rows and the mask rows together.
    out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(4) << quint32(0)
        << quint32(colour.size() + mask.size()) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
    for (QRgb c : colours::Classic16) {
        out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    }
    out.writeRawData(colour.constData(), int(colour.size()));
    out.writeRawData(mask.constData(), int(mask.size()));
    return bytes;
}

}  // namespace

QByteArray EncodeIco(const std::vector<QImage>& images)
{
    std::vector<QByteArray> bitmaps;
    for (const QImage& image : images) {
        bitmaps.push_back(EncodeBitmap(image));
    }

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(16) << quint8(0)
            << quint16(1) << quint16(4) << quint32(bitmaps[i].size()) << offset;
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps) {
        out.writeRawData(bitmap.constData(), int(bitmap.size()));
    }
    return bytes;
}
