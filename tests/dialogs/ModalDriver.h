// Drives a real modal dialog in a test: actions run inside its event loop, a watchdog ends it.
#pragma once

#include <QPoint>
#include <QScrollBar>
#include <QStyle>
#include <functional>

class CDialog;
class QWidget;

// Runs dialog.DoModal(); whileOpen runs once the dialog shows and must end it (a click, a key).
// A dialog left open after whileOpen, or still open after timeoutMs, is ended with IDCANCEL and
// the test fails. Returns what DoModal returned.
int RunModal(CDialog& dialog, const std::function<void()>& whileOpen, int timeoutMs = 15000);

// Real mouse input through the dialog's window, so Qt picks the widget under the point as it
// would for the player.
void PressAt(QWidget* widget, QPoint point);
void ReleaseAt(QWidget* widget, QPoint point);
void ClickAt(QWidget* widget, QPoint point);

// The middle of an arrow (SC_ScrollBarSubLine, SC_ScrollBarAddLine) or of another part of bar,
// in the bar's coordinates.
QPoint PartCentre(QScrollBar* bar, QStyle::SubControl part);
void ClickArrow(QScrollBar* bar, QStyle::SubControl arrow, int times = 1);
