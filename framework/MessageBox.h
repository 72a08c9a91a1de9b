// The seam through which the program speaks to the player in a message box. AfxWinMain hands it
// to the platform's modal box; tests install a handler that captures the text.
#pragma once

#include <functional>
#include <string>

#include "framework/FrameworkIds.h"
#include "framework/Task.h"

// Receives the text and the box type, and calls done once with the button that closed the box
// (IDOK, ...): at once, or once the player has closed it.
using MessageBoxHandler = std::function<void(const std::string& text, UINT type, CCompletion<int> done)>;

// Shows text in a modal box. The default type is an OK button with a warning icon. Await the
// task for the button, or for code that must wait until the box has gone; dropping it leaves
// the box up on its own.
CTask<int> AfxMessageBox(std::string text, UINT type = MB_OK);

// Replaces the handler and returns the previous one. An empty handler restores the default,
// which writes the text to the standard error stream.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
