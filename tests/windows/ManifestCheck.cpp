// The manifest is resource 1 of type 24 and the loader acted on it: the common controls are
// version 6 and the process is aware of each monitor's DPI.
#include "ResourceCheck.h"

#include "platform/win32/Win32Api.h"

#include <string_view>

namespace {

// The version-6 common controls come from their side-by-side assembly, not from the system
// folder. (Wine's copy reports 5.81 from DllGetVersion either way, so the path is what tells.)
void CheckCommonControlsVersion() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH);
    std::wstring lower = path;
    CharLowerW(lower.data());
    Check(lower.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0.") != std::wstring::npos,
          "the common controls are the version-6 assembly (" + Narrow(path) + ")");
}

void CheckDpiAwareness() {
    const auto awareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    Check(awareness == DPI_AWARENESS_PER_MONITOR_AWARE,
          "the process is per-monitor DPI aware (awareness " + std::to_string(static_cast<int>(awareness)) + ")");
}

}  // namespace

void CheckManifest() {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    Check(found != nullptr, "manifest present as resource 1 of type 24");
    if (found == nullptr) {
        return;
    }
    const std::string_view text(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                                SizeofResource(nullptr, found));
    Check(text.find("<dpiAwareness") != std::string_view::npos &&
              text.find("PerMonitorV2") != std::string_view::npos,
          "manifest asks for per-monitor DPI awareness v2");
    CheckCommonControlsVersion();
    CheckDpiAwareness();
}
