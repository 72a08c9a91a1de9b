// rcgen: writes the Windows program's resource script and the bitmaps it names into a build folder.
//   rcgen --res DIR --manifest FILE --version X.Y.Z.W --out DIR
// DIR/prismel.rc and DIR/bitmaps/<resource id>.bmp; the version is the project's, which the
// version table must equal.
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

#include "PictureTable.h"
#include "PngToDib.h"
#include "ResourceScript.h"
#include "VersionStrings.h"
#include "platform/win32/Win32ResourceIds.h"
#include "res/PrismelResources.h"

namespace {

std::map<std::string, std::string> ReadArguments(int argc, char** argv) {
    std::map<std::string, std::string> arguments;
    for (int i = 1; i + 1 < argc; i += 2) {
        arguments[argv[i]] = argv[i + 1];
    }
    for (const char* needed : {"--res", "--manifest", "--version", "--out"}) {
        if (!arguments.contains(needed) || argc % 2 != 1) {
            throw std::runtime_error("usage: rcgen --res DIR --manifest FILE --version X.Y.Z.W --out DIR");
        }
    }
    return arguments;
}

// The .deb and the version block must say the same; both come from the project's version.
void RequireVersion(const std::string& project) {
    for (const auto* parts : {&PrismelVersion.fileVersion, &PrismelVersion.productVersion}) {
        if (DottedVersion(*parts) != project) {
            throw std::runtime_error("res/Version.cpp says " + DottedVersion(*parts) + ", the project says " +
                                     project);
        }
    }
}

void Generate(const std::map<std::string, std::string>& arguments) {
    RequireVersion(arguments.at("--version"));
    const std::filesystem::path res = std::filesystem::absolute(arguments.at("--res"));
    const std::filesystem::path out = std::filesystem::absolute(arguments.at("--out"));
    std::filesystem::create_directories(out / "bitmaps");

    ScriptFiles files{std::filesystem::absolute(arguments.at("--manifest")), res / "icon" / "prismel.ico", {}};
    for (const PictureFile& picture : ReadPictureTable(res / "pictures.qrc")) {
        const UINT id = BitmapResourceId(picture.bitmap, picture.ratio);
        const std::filesystem::path bmp = out / "bitmaps" / (std::to_string(id) + ".bmp");
        WriteDibFromPng(picture.png, bmp);
        files.bitmaps.emplace_back(id, bmp);
    }

    // Written whole and then renamed, so a failed run leaves no half script for the compiler.
    const std::filesystem::path script = out / "prismel.rc";
    const std::filesystem::path partial = out / "prismel.rc.partial";
    {
        std::ofstream stream(partial, std::ios::trunc);
        WriteResourceScript(stream, files);
        if (!stream.flush()) {
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::filesystem::rename(partial, script);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Generate(ReadArguments(argc, argv));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rcgen: %s\n", error.what());
        return 1;
    }
}
