// The StringFileInfo values of the program's version block.
#include "VersionStrings.h"

std::string DottedVersion(const unsigned (&parts)[4]) {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

std::vector<VersionString> VersionStrings(const VersionResource& version) {
    return {
        {"FileDescription", "Prismel"},
        {"FileVersion", DottedVersion(version.fileVersion)},
        {"InternalName", "prismel"},
        {"OriginalFilename", "prismel.exe"},
        {"ProductName", "Prismel"},
        {"ProductVersion", DottedVersion(version.productVersion)},
    };
}
