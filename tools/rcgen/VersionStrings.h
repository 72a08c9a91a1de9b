// The version block's texts, made from the version table: one list for the resource script and
// for the checker that reads them back.
#pragma once

#include <string>
#include <vector>

#include "framework/Resources.h"

struct VersionString {
    const char* name;
    std::string value;
};

// "1.0.0.1" for {1, 0, 0, 1}.
std::string DottedVersion(const unsigned (&parts)[4]);

// The StringFileInfo values, in the order they are written.
std::vector<VersionString> VersionStrings(const VersionResource& version);
