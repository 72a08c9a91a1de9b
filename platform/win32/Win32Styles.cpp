// Reading the layer's WS_ bits, without the API's header.
#include "platform/win32/Win32Styles.h"

#include "framework/WindowStyles.h"

FrameDecorations DecorationsOf(UINT layerStyle) {
    return {
        .caption = (layerStyle & WS_CAPTION) != 0,
        .systemMenu = (layerStyle & WS_SYSMENU) != 0,
        .minimizeBox = (layerStyle & WS_MINIMIZEBOX) != 0,
        .maximizeBox = (layerStyle & WS_MAXIMIZEBOX) != 0,
        .sizingBorder = (layerStyle & WS_THICKFRAME) != 0,
    };
}
