// The Windows API for the Win32 backend. The layer names some of its own constants as Windows
// does (IDOK, SB_LINEUP, VK_BACK, FSHIFT), with the same values: its headers that hold them come
// first, since once <windows.h> has made those names macros such a header could not be read.
// framework/WindowStyles.h, whose style bits and CREATESTRUCT differ from the API's, never meets
// <windows.h> in one file.
#pragma once

#include "framework/FrameworkIds.h"
#include "framework/Platform.h"

#include "framework/WindowsHeader.h"

#include <commctrl.h>
#include <commdlg.h>

// The layer's CreateDialog and LoadBitmap are this backend's methods; the API's macros of the
// same names would rename them.
#undef CreateDialog
#undef LoadBitmap
