// Loads every string of the string table and compares it, field separators included, with the table.
#include "ResourceCheck.h"
#include "res/PrismelResources.h"

#include "platform/win32/Win32Api.h"

void CheckStrings() {
    for (const StringResource& expected : PrismelStrings) {
        // With no buffer LoadStringW hands out the resource's own characters and their number,
        // so an embedded character cannot cut the string short.
        const wchar_t* text = nullptr;
        const int length =
            LoadStringW(GetModuleHandleW(nullptr), expected.id, reinterpret_cast<LPWSTR>(&text), 0);
        const std::wstring read = length > 0 ? std::wstring(text, static_cast<size_t>(length)) : L"";
        std::string shown = Narrow(read);
        for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at)) {
            shown.replace(at, 1, "\\n");
        }
        Check(read == Widen(expected.text), "string " + std::to_string(expected.id) + ": \"" + shown + "\"");
    }
}
