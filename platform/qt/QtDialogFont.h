// The font a dialog template names, and the base units that turn its dialog units into pixels.
#pragma once

#include <QFont>

#include "framework/DialogTemplate.h"

// The template's face at its point size. "MS Sans Serif" does not exist here: it stands for
// the system's general face.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// The base units of font: the average width of A-Z a-z, rounded, and the font's height.
DialogBaseUnits MeasureBaseUnits(const QFont& font);
