// The one message loop of the program, run by the platform's Run and, nested, by every modal
// dialog: a quit ends the loop it arrives in and then every loop outside it.
#pragma once

#include <functional>
#include <optional>

#include "platform/win32/Win32Api.h"

// Hands out messages until done() says so (nothing returned) or a quit arrives (its status).
// dialog: the modal dialog whose keys (Tab, Enter, Escape) it handles, or null for the frames'
// loop, which translates their accelerators.
std::optional<int> PumpMessages(HWND dialog, const std::function<bool()>& done);
// Whether a loop runs now: a quit outside every loop has nothing to end.
bool InsideMessageLoop();
