// The seam through which the program speaks to the player in a message box. AfxWinMain hands it
// to the platform's modal box; tests install a handler that captures the text.
#pragma once

#include <functional>
#include <string>

#include "FrameworkIds.h"

// Receives the text and the box type; returns the button that closed the box (IDOK, ...).
using MessageBoxHandler = std::function<int(const std::string& text, UINT type)>;

// Shows text in a modal box. The default type is an OK button with a warning icon.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);

// Replaces the handler and returns the previous one. An empty handler restores the default,
// which writes the text to the standard error stream.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
