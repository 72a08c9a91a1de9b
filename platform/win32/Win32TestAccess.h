// The windows behind the Win32 backend's peers, for tests that drive them with messages. It
// names the window handle without the API's header, so that a test's file that also holds the
// application's classes (whose style bits are not the API's) can use it.
#pragma once

#include "framework/Platform.h"

struct HWND__;
using HWND = HWND__*;

// Each returns null for a peer of another platform or one whose window is gone.
HWND Win32FrameWindow(CFramePeer* frame);
HWND Win32StatusBar(CFramePeer* frame);
HWND Win32ViewWindow(CViewPeer* view);
HWND Win32DialogWindow(CDialogPeer* dialog);
