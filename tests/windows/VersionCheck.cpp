// Reads the version block of the running executable and compares it with the version table.
#include "ResourceCheck.h"
#include "res/PrismelResources.h"
#include "tools/rcgen/VersionStrings.h"

#include "platform/win32/Win32Api.h"

#include <vector>

namespace {

// The one string table: U.S. English (0x0409) in the Unicode code page (1200 = 0x04B0).
constexpr const wchar_t* StringTable = L"\\StringFileInfo\\040904B0\\";

std::vector<BYTE> ReadOwnVersionInfo() {
    wchar_t path[MAX_PATH];
    if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) {
        return {};
    }
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<BYTE> info(size);
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, info.data())) {
        return {};
    }
    return info;
}

bool SameVersion(DWORD high, DWORD low, const unsigned (&parts)[4]) {
    return high == static_cast<DWORD>(MAKELONG(parts[1], parts[0])) &&
           low == static_cast<DWORD>(MAKELONG(parts[3], parts[2]));
}

void CheckFixedInfo(std::vector<BYTE>& info) {
    void* data = nullptr;
    UINT length = 0;
    const bool found = VerQueryValueW(info.data(), L"\\", &data, &length) && length >= sizeof(VS_FIXEDFILEINFO);
    Check(found, "fixed file information present");
    if (!found) {
        return;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(data);
    Check(fixed->dwSignature == VS_FFI_SIGNATURE, "fixed file information signature");
    Check(SameVersion(fixed->dwFileVersionMS, fixed->dwFileVersionLS, PrismelVersion.fileVersion),
          "file version " + DottedVersion(PrismelVersion.fileVersion));
    Check(SameVersion(fixed->dwProductVersionMS, fixed->dwProductVersionLS, PrismelVersion.productVersion),
          "product version " + DottedVersion(PrismelVersion.productVersion));
    Check(fixed->dwFileType == VFT_APP, "file type application");
    Check((fixed->dwFileFlags & fixed->dwFileFlagsMask) == 0, "no debug, pre-release or patched flag");
}

void CheckTranslation(std::vector<BYTE>& info) {
    void* data = nullptr;
    UINT length = 0;
    const bool found = VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &data, &length);
    const auto* pairs = static_cast<const WORD*>(data);
    Check(found && length == 2 * sizeof(WORD) && pairs[0] == 0x0409 && pairs[1] == 1200,
          "one translation: U.S. English, code page 1200");
}

void CheckStringValues(std::vector<BYTE>& info) {
    for (const VersionString& expected : VersionStrings(PrismelVersion)) {
        const std::wstring key = StringTable + Widen(expected.name);
        void* data = nullptr;
        UINT length = 0;
        // VerQueryValue counts the characters of a string value, its terminator included or not.
        const bool found = VerQueryValueW(info.data(), key.c_str(), &data, &length);
        const std::wstring value = found && length > 0 ? std::wstring(static_cast<const wchar_t*>(data)) : L"";
        Check(found && value == Widen(expected.value), std::string(expected.name) + " = \"" + Narrow(value) +
                                                           "\" (wanted \"" + expected.value + "\")");
    }
}

}  // namespace

void CheckVersion() {
    std::vector<BYTE> info = ReadOwnVersionInfo();
    Check(!info.empty(), "version resource present");
    if (!info.empty()) {
        CheckFixedInfo(info);
        CheckTranslation(info);
        CheckStringValues(info);
    }
}
