// Checks that a dialog's window is what its template describes.
#pragma once

class CDialog;

// Caption, client size, frame, and every control in template order: id, kind, text, position and
// size in pixels from the template's dialog units, default button, Tab order. Static texts must
// fit their boxes on one line, so that none is cut off.
void ExpectLayoutMatchesTemplate(const CDialog& dialog);
