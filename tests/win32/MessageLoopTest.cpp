// The platform's message loop on Win32: a quit from inside a modal dialog's nested loop ends the
// dialog and then the program's own loop with its status; a quit while no loop runs ends nothing.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

HWND g_hFrame = nullptr;

// Whatever happens, the loop under test ends within seconds, with a status no test expects.
constexpr int WatchdogStatus = 99;
void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD) { ::PostQuitMessage(WatchdogStatus); }

int RunLoopWith(TIMERPROC first) {
    const UINT_PTR start = ::SetTimer(nullptr, 0, 10, first);
    const UINT_PTR watchdog = ::SetTimer(nullptr, 0, 10000, Watchdog);
    const int status = AfxGetPlatform().Run();
    ::KillTimer(nullptr, start);
    ::KillTimer(nullptr, watchdog);
    return status;
}

TEST(MessageLoop, AQuitInsideAModalDialogEndsTheDialogAndThenTheProgramsLoop) {
    Win32Program program;
    ASSERT_TRUE(program.Start());
    g_hFrame = program.Frame();
    static bool s_bActed = false;
    static bool s_bDialogReturned = false;
    s_bActed = s_bDialogReturned = false;
    const int status = RunLoopWith([](HWND, UINT, UINT_PTR self, DWORD) {
        ::KillTimer(nullptr, self);
        WhileModal([] { Choose(g_hFrame, ID_OPTIONS_BOARDSIZE); },
                   [](HWND dialog) {
                       s_bActed = true;
                       PressArrow(dialog, IDC_COLUMNS_SPIN, true);
                       AfxGetPlatform().Quit(7);
                   });
        s_bDialogReturned = true;
    });
    EXPECT_TRUE(s_bActed);
    EXPECT_TRUE(s_bDialogReturned);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(program.Columns(), 8) << "the dialog that was quit took its numbers";
    EXPECT_TRUE(::IsWindowEnabled(g_hFrame));
}

TEST(MessageLoop, AQuitWhileNoLoopRunsDoesNotEndTheNextLoop) {
    AfxGetPlatform().Quit(3);
    const int status = RunLoopWith([](HWND, UINT, UINT_PTR self, DWORD) {
        ::KillTimer(nullptr, self);
        AfxGetPlatform().Quit(5);
    });
    EXPECT_EQ(status, 5);
}

}  // namespace
