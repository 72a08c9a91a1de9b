// Messages to the program's windows, and their state read back.
#include "tests/win32/Win32Driving.h"

#include <cstdlib>

#include "platform/win32/Win32MessageLoop.h"

namespace {

std::wstring Plain(std::wstring text) {
    text = text.substr(0, text.find(L'\t'));
    std::wstring plain;
    for (const wchar_t c : text) {
        if (c != L'&') {
            plain.push_back(c);
        }
    }
    return plain;
}

std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[256] = {};
    ::GetMenuStringW(menu, position, text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    return Plain(text);
}

struct ModalRun {
    std::function<void(HWND)> act;
    bool acted = false;
    bool cancelled = false;
    int ticks = 0;
};
ModalRun* g_pRun = nullptr;

HWND ShownDialog() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            wchar_t name[16] = {};
            ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
            if (::IsWindowVisible(window) && std::wstring(name) == L"#32770") {
                *reinterpret_cast<HWND*>(out) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Every tenth of a second inside the dialog's loop: acts once the dialog shows, and after five
// seconds cancels whatever dialog is still there.
void CALLBACK OnModalTick(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_pRun) {
        return;
    }
    const HWND dialog = ShownDialog();
    ++g_pRun->ticks;
    if (dialog && !g_pRun->acted) {
        g_pRun->acted = true;
        g_pRun->act(dialog);
    } else if (dialog && g_pRun->ticks > 50) {
        g_pRun->cancelled = true;
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
}

}  // namespace

void Settle() {
    MSG msg{};
    PumpMessages(nullptr, [&msg] { return !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); });
}

int ExpectedRatio() {
    const char* ratio = std::getenv("PRISMEL_TEST_RATIO");
    return ratio ? std::max(1, std::atoi(ratio)) : 1;
}

UINT FindCommand(HWND frame, const std::wstring& menu, const std::wstring& item) {
    const HMENU bar = ::GetMenu(frame);
    for (int m = 0; m < ::GetMenuItemCount(bar); ++m) {
        if (MenuText(bar, static_cast<UINT>(m)) != menu) {
            continue;
        }
        const HMENU popup = ::GetSubMenu(bar, m);
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            if (MenuText(popup, static_cast<UINT>(i)) == item) {
                return ::GetMenuItemID(popup, i);
            }
        }
    }
    return 0;
}

void Choose(HWND frame, UINT command) {
    ::SendMessageW(frame, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    Settle();
}

UINT MenuItemState(HWND frame, UINT command) {
    const HMENU bar = ::GetMenu(frame);
    for (int m = 0; m < ::GetMenuItemCount(bar); ++m) {
        ::SendMessageW(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(::GetSubMenu(bar, m)), MAKELPARAM(m, FALSE));
    }
    return ::GetMenuState(bar, command, MF_BYCOMMAND);
}

std::wstring StatusText(HWND bar, int pane) {
    const auto length = LOWORD(::SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(pane), 0));
    std::wstring text(length + 1u, L'\0');
    ::SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return text;
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Mouse(HWND view, bool right, bool down, int x, int y, int ratio) {
    const UINT message = right ? (down ? WM_RBUTTONDOWN : WM_RBUTTONUP) : (down ? WM_LBUTTONDOWN : WM_LBUTTONUP);
    const WPARAM keys = down ? (right ? MK_RBUTTON : MK_LBUTTON) : 0;
    // The middle of the view pixel's square of device pixels.
    ::SendMessageW(view, message, keys, MAKELPARAM(x * ratio + ratio / 2, y * ratio + ratio / 2));
    Settle();
}

bool WhileModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& act) {
    ModalRun run{act};
    g_pRun = &run;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, OnModalTick);
    open();
    ::KillTimer(nullptr, timer);
    g_pRun = nullptr;
    Settle();
    return run.acted && !run.cancelled;
}

void PressArrow(HWND dialog, int id, bool up) {
    const HWND bar = ::GetDlgItem(dialog, id);
    const WORD code = up ? SB_LINEUP : SB_LINEDOWN;
    ::SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(bar));
    ::SendMessageW(dialog, WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), reinterpret_cast<LPARAM>(bar));
}

void PressButton(HWND dialog, int id) { ::SendMessageW(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
