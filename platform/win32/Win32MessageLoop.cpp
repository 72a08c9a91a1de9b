// Getting, translating and dispatching messages, with quits passed outwards.
#include "platform/win32/Win32MessageLoop.h"

#include "platform/win32/Win32Frame.h"

namespace {

int g_nDepth = 0;  // loops running now, nested

}  // namespace

std::optional<int> PumpMessages(HWND dialog, const std::function<bool()>& done) {
    ++g_nDepth;
    std::optional<int> quit;
    MSG msg{};
    while (!done()) {
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            quit = got == 0 ? static_cast<int>(msg.wParam) : 1;
            break;
        }
        if (dialog ? ::IsDialogMessageW(dialog, &msg) : TranslateFrameAccelerators(msg)) {
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    --g_nDepth;
    if (quit && g_nDepth > 0) {
        ::PostQuitMessage(*quit);  // for the loop outside this one
    }
    return quit;
}

bool InsideMessageLoop() { return g_nDepth > 0; }
