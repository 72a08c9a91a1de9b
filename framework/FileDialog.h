// The seam through which the framework asks the player for a file name. The application object
// hands it to the platform's file dialog; tests install a handler that answers for the player.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Task.h"

struct FileDialogRequest {
    bool open = true;          // true: pick an existing file; false: name a file to write
    std::string title;         // "Open" or "Save As"
    std::string proposedName;  // the name offered in the name field; may be empty
    std::string filterLabel;   // "All Files (*.*)": the only filter, and it matches every file
};

// Calls done once with the chosen path, or nothing when the player cancels: at once, or once the
// player has answered.
using FileName = std::optional<std::string>;
using FileDialogHandler = std::function<void(const FileDialogRequest&, CCompletion<FileName> done)>;

// Replaces the handler and returns the previous one. An empty handler restores the default,
// which cancels: without a window there is no one to ask.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// Asks for a file to open (open = true) or a name to save under, with the framework's titles.
[[nodiscard]] CTask<FileName> AfxPromptFileName(bool open, std::string proposedName);
