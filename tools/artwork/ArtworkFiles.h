// Every file the artwork tool makes, with its place under res/: the board's bitmaps at 1x, 2x and
// 3x, the icon as a 16-colour image, a Windows icon file, desktop and web icons, and the resource list.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

struct ArtFile {
    QString path;      // relative to res/
    QImage image;      // saved as PNG when not null
    QByteArray bytes;  // the file's contents otherwise
};

inline constexpr int BitmapScales[] = {1, 2, 3};
inline constexpr int DesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// Up to this size a desktop icon keeps the 16 colours, drawn crisp; larger ones are smoothed.
inline constexpr int LargestCrispIcon = 32;

// The file name of a bitmap at a scale: "red-marble.png", "red-marble@2x.png".
QString BitmapFileName(const char* name, int scale);

std::vector<ArtFile> ArtworkFiles();
