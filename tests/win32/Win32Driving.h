// Driving the program's windows as the window system does, by messages, and reading them back:
// the loop, the menus, the status bar, the mouse on the view and a modal dialog while it runs.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/Win32Api.h"

// Runs the program's own message loop until nothing is left in the queue.
void Settle();
// The ratio the tests expect of the screen: PRISMEL_TEST_RATIO, else 1.
int ExpectedRatio();

// The menu item's command, found in the frame's menu by its text without '&' and the shortcut
// ("File", "New"); 0 when there is none.
UINT FindCommand(HWND frame, const std::wstring& menu, const std::wstring& item);
// Chooses a menu item as the menu does: WM_COMMAND to the frame.
void Choose(HWND frame, UINT command);
// Opens every drop-down menu as the menu bar does (WM_INITMENUPOPUP) and returns the item's
// MF_ state bits then.
UINT MenuItemState(HWND frame, UINT command);
std::wstring StatusText(HWND bar, int pane);
std::wstring WindowText(HWND window);

// A button going down (or up) on the view at view pixel (x, y) on a screen of ratio.
void Mouse(HWND view, bool right, bool down, int x, int y, int ratio);

// Runs open(), which starts a modal dialog, and act(dialog) once that dialog shows, from inside
// its loop; act ends it. A dialog that has not ended after some seconds is cancelled, so that a
// failure never hangs. False when no dialog came or it had to be cancelled.
bool WhileModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& act);
// A scroll arrow of the dialog's scroll bar id pressed once and let go, as the control reports it.
void PressArrow(HWND dialog, int id, bool up);
void PressButton(HWND dialog, int id);
