// Images in the classic 16-colour palette, and the Windows icon file that holds them.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <vector>

// Index of the transparent entry after the 16 colours in the tables made here.
inline constexpr int TransparentIndex = 16;

// `image` as an indexed image whose table is the 16 classic colours followed by a transparent
// entry; nothing if it holds a colour outside that palette or a partly transparent pixel.
std::optional<QImage> ToClassic16(const QImage& image);

// A Windows icon file holding `images` (made by ToClassic16, each at most 256 pixels square) as
// 4-bit bitmaps whose mask marks the transparent pixels.
QByteArray EncodeIco(const std::vector<QImage>& images);
