// <windows.h> as the program reads it wherever it calls the system on Windows (the file layer,
// the Win32 backend): the wide-character API, no min and max macros, no rarely used parts.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
