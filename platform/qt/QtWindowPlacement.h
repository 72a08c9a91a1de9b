// Where top-level windows go: inside the screen's available area, and dialogs centred over
// their owners, whether or not a window manager draws frames around them.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The frame the window manager draws around window: none before it has done so, or without one.
QMargins WindowFrameMargins(const QWidget& window);

// The available area (the screen less panels and docks) of the screen window is on.
QRect AvailableArea(const QWidget& window);

// The top-left corner that moves frame, as little as it can, inside area; the top and left edges
// win when it is larger than area.
QPoint KeptInside(const QRect& frame, const QRect& area);

// The top-left corner for a window of size (its client area) so that it, with a frame like its
// owner's, is centred over owner's frame (over the available area without an owner) and inside
// the available area.
QPoint CentredPosition(QSize size, const QWidget* owner, const QWidget& window);
