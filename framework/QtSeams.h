// The Qt side of the framework's seams: the modal message box and the file dialog.
#pragma once

#include <optional>
#include <string>

#include "FileDialog.h"
#include "Types.h"

// A modal box over the main window: the text, a warning icon, an OK button only, and the
// application's name as caption. Returns IDOK.
int ShowModalMessageBox(const std::string& text, UINT type);

// The toolkit's file dialog, modal over the main window.
std::optional<std::string> ShowFileDialog(const FileDialogRequest& request);
