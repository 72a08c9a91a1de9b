// Dialog templates as data: the caption, size, font and style of a dialog and every control in
// template order, positions and sizes in dialog units. Also the conversion of dialog units to
// pixels. The templates themselves live in res/ as plain tables.
//
// Terminology: a dialog unit (dlu) is a quarter of the dialog font's horizontal base unit (the
// average width of the letters A-Z a-z) across, and an eighth of its vertical base unit (the
// font's height) down.
#pragma once

#include <span>

#include "Types.h"

// Window and control styles the templates use. Their own namespace, so that the frame's window
// styles elsewhere in the layer can never clash with them.
namespace DialogStyle {
inline constexpr UINT WS_POPUP = 1u << 0;
inline constexpr UINT WS_CAPTION = 1u << 1;
inline constexpr UINT WS_SYSMENU = 1u << 2;
inline constexpr UINT DS_MODALFRAME = 1u << 3;
inline constexpr UINT WS_TABSTOP = 1u << 4;   // the control takes part in the Tab order
inline constexpr UINT WS_GROUP = 1u << 5;     // starts a group; kept, has no effect here
inline constexpr UINT SS_NOPREFIX = 1u << 6;  // a static's '&' is shown, not taken as a mnemonic
inline constexpr UINT SBS_VERT = 1u << 7;     // a vertical scroll bar (horizontal without it)
}  // namespace DialogStyle

enum class ControlKind {
    PushButton,
    DefPushButton,  // the button that Enter presses
    LeftText,       // static text, left-aligned
    CentredText,    // static text, centred
    Icon,           // static picture (SS_ICON) of icon resource `image`
    Bitmap,         // static picture (SS_BITMAP) of bitmap resource `image`
    GroupBox,
    ScrollBar,
};

struct DialogControl {
    ControlKind kind;
    int id;            // -1 for controls the code never addresses
    const char* text;  // UTF-8; empty for pictures
    int x, y, cx, cy;  // dialog units
    UINT style;        // DialogStyle bits
    UINT image = 0;    // the resource id of a picture's image
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    int cx, cy;  // the client area, dialog units
    const char* fontName;
    int pointSize;
    UINT style;
    std::span<const DialogControl> controls;  // template order, which is also the Tab order
};

struct DialogBaseUnits {
    int cx = 0;  // average letter width, pixels
    int cy = 0;  // font height, pixels
};

// dlu * base / divisor, rounded to the nearest pixel (halves away from zero).
constexpr int DialogUnitsToPixels(int dlu, int base, int divisor) {
    const int twice = 2 * dlu * base;
    return twice >= 0 ? (twice + divisor) / (2 * divisor) : -((-twice + divisor) / (2 * divisor));
}

// A rectangle of x, y, cx, cy dialog units as pixels.
constexpr CRect MapDialogRect(int x, int y, int cx, int cy, DialogBaseUnits base) {
    const int left = DialogUnitsToPixels(x, base.cx, 4);
    const int top = DialogUnitsToPixels(y, base.cy, 8);
    return {left, top, left + DialogUnitsToPixels(cx, base.cx, 4),
            top + DialogUnitsToPixels(cy, base.cy, 8)};
}
