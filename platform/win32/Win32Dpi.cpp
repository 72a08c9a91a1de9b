// DPI awareness and the window's ratio, through calls found at run time.
#include "platform/win32/Win32Dpi.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Function>
Function User32Function(const char* name) {
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(user32, name))) : nullptr;
}

}  // namespace

void BecomeDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (const auto set = User32Function<SetContext>("SetProcessDpiAwarenessContext")) {
        // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2; failing means the manifest said so already.
        set(reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4)));
    }
}

UINT WindowDpi(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto getDpi = User32Function<GetDpi>("GetDpiForWindow");
    if (getDpi && window) {
        if (const UINT dpi = getDpi(window); dpi > 0) {
            return dpi;
        }
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int RatioOfDpi(UINT dpi) { return std::max(1, static_cast<int>(std::lround(dpi / 96.0))); }

void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD extendedStyle, UINT dpi) {
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = User32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (!adjust || !adjust(&rect, style, menu, extendedStyle, dpi)) {
        ::AdjustWindowRectEx(&rect, style, menu, extendedStyle);
    }
}
