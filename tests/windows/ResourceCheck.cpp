// The resource checker: reads back through the Windows API every resource the program relies on
// and compares it with the tables in res/ and the artwork. Exit status 0 when every check holds.
#include "ResourceCheck.h"

#include "platform/win32/Win32Api.h"

#include <cstdio>

namespace {

int failures = 0;

}  // namespace

void Check(bool holds, const std::string& what) {
    std::printf("%s: %s\n", holds ? "ok  " : "FAIL", what.c_str());
    failures += holds ? 0 : 1;
}

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
    return out;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

std::string ResourceFolder() { return "Z:" PRISMEL_RES_DIR; }

int main() {
    CheckVersion();
    CheckIcon();
    CheckManifest();
    CheckMenus();
    CheckAccelerators();
    CheckStrings();
    CheckDialogs();
    CheckBitmaps();
    std::printf("%d check(s) failed\n", failures);
    return failures == 0 ? 0 : 1;
}
