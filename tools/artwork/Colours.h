// The colours the artwork may use: the board's four neutral tones and the marbles' colours, and the
// classic 16-colour palette of the program's icon.
#pragma once

#include <QRgb>

#include <array>

#include "model/MarbleTable.h"

namespace colours {

inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Grey = 0xff808080;
inline constexpr QRgb Silver = 0xffc0c0c0;
inline constexpr QRgb Transparent = 0x00000000;

// A light colour as the marble of that colour shows it, and its shaded form: each component that is
// 255 in the display colour is 128 there.
inline QRgb Full(const RgbColour& c) { return qRgb(c.red, c.green, c.blue); }
inline QRgb Half(const RgbColour& c) { return qRgb(c.red / 255 * 128, c.green / 255 * 128, c.blue / 255 * 128); }

// The classic 16-colour palette, in its usual index order.
inline constexpr std::array<QRgb, 16> Classic16{
    0xff000000,  // black
    0xff800000,  // maroon
    0xff008000,  // green
    0xff808000,  // olive
    0xff000080,  // navy
    0xff800080,  // purple
    0xff008080,  // teal
    0xffc0c0c0,  // silver
    0xff808080,  // grey
    0xffff0000,  // red
    0xff00ff00,  // lime
    0xffffff00,  // yellow
    0xff0000ff,  // blue
    0xffff00ff,  // fuchsia
    0xff00ffff,  // aqua
    0xffffffff,  // white
};

}  // namespace colours
