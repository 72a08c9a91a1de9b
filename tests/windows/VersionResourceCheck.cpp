// Reads the version block and icon 128 of its own executable through the Windows API and checks
// them against what the program ships. tools/test-windows-core.sh links it with res/prismel.rc and
// runs it under Wine; exit status 0 when every check holds.
#define UNICODE  // the resource type names (RT_*) as wide strings
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ExpectedString {
    const wchar_t* name;
    const wchar_t* value;
};

// The one string table: U.S. English (0x0409) in the Unicode code page (1200 = 0x04B0).
constexpr const wchar_t* StringTable = L"\\StringFileInfo\\040904B0\\";
constexpr ExpectedString ExpectedStrings[] = {
    {L"CompanyName", L""},
    {L"FileDescription", L"Prismel MFC Application"},
    {L"FileVersion", L"1, 0, 0, 1"},
    {L"InternalName", L"Prismel"},
    {L"LegalTrademarks", L""},
    {L"OriginalFilename", L"Prismel.EXE"},
    {L"ProductName", L"Prismel Application"},
    {L"ProductVersion", L"1, 0, 0, 1"},
};
constexpr DWORD VersionHigh = MAKELONG(0, 1);  // 1.0
constexpr DWORD VersionLow = MAKELONG(1, 0);   // .0.1
constexpr WORD IconId = 128;

int failures = 0;

std::string Narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

void Check(bool holds, const std::string& what) {
    std::printf("%s: %s\n", holds ? "ok  " : "FAIL", what.c_str());
    failures += holds ? 0 : 1;
}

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
    Check(fixed->dwFileVersionMS == VersionHigh && fixed->dwFileVersionLS == VersionLow, "file version 1.0.0.1");
    Check(fixed->dwProductVersionMS == VersionHigh && fixed->dwProductVersionLS == VersionLow,
          "product version 1.0.0.1");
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

void CheckStrings(std::vector<BYTE>& info) {
    for (const auto& expected : ExpectedStrings) {
        const std::wstring key = std::wstring(StringTable) + expected.name;
        void* data = nullptr;
        UINT length = 0;
        // VerQueryValue counts the characters of a string value, its terminator included or not.
        const bool found = VerQueryValueW(info.data(), key.c_str(), &data, &length);
        const std::wstring value = found && length > 0 ? std::wstring(static_cast<const wchar_t*>(data)) : L"";
        Check(found && value == expected.value,
              Narrow(expected.name) + " = \"" + Narrow(value) + "\" (wanted \"" + Narrow(expected.value) + "\")");
    }
}

#pragma pack(push, 2)
struct GroupIconEntry {  // one image of an icon group resource
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD iconId;
};
#pragma pack(pop)

void CheckIcon() {
    const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(IconId), RT_GROUP_ICON);
    Check(group != nullptr, "icon 128 present");
    if (group == nullptr) {
        return;
    }
    const auto* header = static_cast<const WORD*>(LockResource(LoadResource(nullptr, group)));
    const DWORD groupSize = SizeofResource(nullptr, group);
    const WORD count = groupSize >= 3 * sizeof(WORD) ? header[2] : 0;
    Check(groupSize >= 3 * sizeof(WORD) + count * sizeof(GroupIconEntry) && count > 0, "icon 128 lists its images");
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 3);
    bool has32 = false;
    for (WORD i = 0; i < count; ++i) {
        has32 = has32 || (entries[i].width == 32 && entries[i].height == 32);
    }
    Check(has32, "icon 128 has a 32 by 32 image");
    // The loader picks an image from the group and decodes it, as the window's icon would.
    const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IconId), IMAGE_ICON,
                                                    32, 32, LR_DEFAULTCOLOR));
    Check(icon != nullptr, "icon 128 loads as a 32 by 32 icon");
    if (icon != nullptr) {
        DestroyIcon(icon);
    }
}

}  // namespace

int main() {
    std::vector<BYTE> info = ReadOwnVersionInfo();
    Check(!info.empty(), "version resource present");
    if (!info.empty()) {
        CheckFixedInfo(info);
        CheckTranslation(info);
        CheckStrings(info);
    }
    CheckIcon();
    std::printf("%d check(s) failed\n", failures);
    return failures == 0 ? 0 : 1;
}
