// What the resource checker's parts share: the check that prints one line, the text conversions,
// and one function per kind of resource, each reading its kind back from the running executable.
#pragma once

#include <string>

// Prints "ok  : what" or "FAIL: what" (tools/test-windows-core.sh counts those lines).
void Check(bool holds, const std::string& what);

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& text);

// The folder holding res/, as a Windows path (Wine's Z: drive is the build machine's /).
std::string ResourceFolder();

void CheckVersion();
void CheckIcon();
void CheckManifest();
void CheckMenus();
void CheckAccelerators();
void CheckStrings();
void CheckDialogs();
void CheckBitmaps();
