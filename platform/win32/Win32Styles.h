// The layer's window style bits as the decorations of a frame's window. framework/WindowStyles.h
// names its bits as the API does, with other values, so the two never meet in one file.
#pragma once

#include "framework/Types.h"

struct FrameDecorations {
    bool caption = false;
    bool systemMenu = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool sizingBorder = false;
};

FrameDecorations DecorationsOf(UINT layerStyle);
