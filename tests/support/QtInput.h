// Real mouse input on Qt windows for tests: through the window, so that Qt picks the widget
// under the point as it would for the player.
#pragma once

#include <QPoint>
#include <QScrollBar>
#include <QStyle>

class QWidget;

void PressAt(QWidget* widget, QPoint point);
void ReleaseAt(QWidget* widget, QPoint point);
void ClickAt(QWidget* widget, QPoint point);

// The middle of an arrow (SC_ScrollBarSubLine, SC_ScrollBarAddLine) or of another part of bar,
// in the bar's coordinates.
QPoint PartCentre(QScrollBar* bar, QStyle::SubControl part);
void ClickArrow(QScrollBar* bar, QStyle::SubControl arrow, int times = 1);
