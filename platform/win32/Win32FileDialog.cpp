// GetOpenFileNameW and GetSaveFileNameW with the request's title, name and one filter.
#include "platform/win32/Win32FileDialog.h"

#include <vector>

#include "platform/win32/Win32Text.h"

std::optional<std::string> PromptWin32FileName(HWND owner, const FileDialogRequest& request) {
    // The one filter: its label, then its pattern, each ended by a null, and a null after both.
    std::wstring filter = Widen(request.filterLabel);
    filter.push_back(L'\0');
    filter += L"*.*";
    filter.push_back(L'\0');
    const std::wstring title = Widen(request.title);
    // Long enough for any path the system takes.
    std::vector<wchar_t> name(32768, L'\0');
    const std::wstring proposed = Widen(request.proposedName);
    proposed.copy(name.data(), std::min(proposed.size(), name.size() - 1));

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = title.c_str();
    // The program's own working folder stays as it was; replacing a file is asked about first.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (request.open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT);
    const BOOL chosen = request.open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog);
    if (!chosen) {
        return std::nullopt;
    }
    return Narrow(name.data());
}
