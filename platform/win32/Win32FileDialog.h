// The file dialog behind Open and Save As: the system's common dialog.
#pragma once

#include <optional>
#include <string>

#include "framework/FileDialog.h"
#include "platform/win32/Win32Api.h"

// Asks modally over owner (may be null); the chosen path in UTF-8, or nothing when cancelled.
std::optional<std::string> PromptWin32FileName(HWND owner, const FileDialogRequest& request);
