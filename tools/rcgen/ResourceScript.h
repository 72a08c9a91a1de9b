// Writes the Windows program's resource script from the tables in res/.
#pragma once

#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "framework/Types.h"

// The files the script names, by absolute path.
struct ScriptFiles {
    std::filesystem::path manifest;
    std::filesystem::path icon;                                         // icon 128
    std::vector<std::pair<UINT, std::filesystem::path>> bitmaps;  // resource id, .bmp
};

// The whole script: manifest, icon, bitmaps, menus, accelerators, strings, dialogs and version.
// Throws std::runtime_error on a table entry the script has no words for.
void WriteResourceScript(std::ostream& out, const ScriptFiles& files);

// The DIALOGEX statements of every dialog template (DialogScript.cpp).
void WriteDialogs(std::ostream& out);
