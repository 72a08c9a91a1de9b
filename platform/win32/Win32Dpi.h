// Device pixels per view pixel on Windows: per-monitor DPI awareness, a window's DPI, and the
// whole-number ratio the board is drawn for. The newer calls are looked up at run time, so the
// program still starts on a system without them and imports nothing more.
#pragma once

#include "platform/win32/Win32Api.h"

// Asks for per-monitor (v2) awareness when the manifest has not already given it.
void BecomeDpiAware();
// The DPI a window is shown at: its monitor's for an aware process, else the system's.
UINT WindowDpi(HWND window);
// The whole-number rule of every backend: the nearest whole ratio to dpi / 96, at least 1.
int RatioOfDpi(UINT dpi);
// What AdjustWindowRectEx gives, with the frame and menu metrics of that DPI where the system can.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD extendedStyle, UINT dpi);
