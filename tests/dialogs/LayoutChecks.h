// Checks that a dialog's window is what its template describes.
#pragma once

#include "framework/DialogTemplate.h"

class CDialog;
class QWidget;

// Caption, client size, frame, and every control in template order: id, kind, text, position and
// size in pixels from the template's dialog units at base, default button, picture, Tab order.
// Static texts must fit their boxes on one line, so that none is cut off.
void ExpectLayoutMatchesTemplate(const QWidget& window, const DialogTemplate& dialogTemplate, DialogBaseUnits base);
// The same for an open dialog (inside DoModal): its window, its template, its base units.
void ExpectLayoutMatchesTemplate(const CDialog& dialog);
