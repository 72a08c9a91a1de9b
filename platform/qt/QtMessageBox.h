// The modal message box.
#pragma once

#include <string>

#include "framework/Types.h"

class QWidget;

// A box over owner (may be null) with caption, text as plain text, a warning icon and an OK
// button only. Returns IDOK.
int ShowQtMessageBox(QWidget* owner, const std::string& caption, const std::string& text, UINT type);
