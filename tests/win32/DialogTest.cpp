// The dialogs on Win32: made from the resource script's templates, modal over a disabled frame,
// their spinners real scroll bars whose arrows step and clamp the numbers, and OK, Cancel, Enter
// and Escape ending them as the dialog manager does.
#include <gtest/gtest.h>

#include <string>

#include "res/resource.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

std::wstring ItemText(HWND dialog, int id) { return WindowText(::GetDlgItem(dialog, id)); }

// The left button pressed on the scroll bar's upper or lower arrow and let go heldMs later (at
// once for 0), as the mouse gives them: the control tracks the press in a loop of its own,
// repeating its step while the button is down over the arrow.
void HoldArrow(HWND dialog, int id, bool up, UINT heldMs) {
    const HWND bar = ::GetDlgItem(dialog, id);
    RECT rect{};
    ::GetClientRect(bar, &rect);
    POINT arrow{rect.right / 2, up ? 2 : rect.bottom - 3};
    ::ClientToScreen(bar, &arrow);
    ::SetCursorPos(arrow.x, arrow.y);
    UINT_PTR timer = 0;
    ::mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    if (heldMs == 0) {
        ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);  // queued behind the press: a click
    } else {
        timer = ::SetTimer(nullptr, 0, heldMs, [](HWND, UINT, UINT_PTR self, DWORD) {
            ::KillTimer(nullptr, self);
            ::mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        });
    }
    MSG msg{};
    const DWORD until = ::GetTickCount() + heldMs + 500;
    while (::GetTickCount() < until) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!::IsDialogMessageW(dialog, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    }
    if (timer) {
        ::KillTimer(nullptr, timer);
    }
}

void PressKey(WORD key) {
    ::keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
}

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.Start());
        frame = program.Frame();
        ::SetForegroundWindow(frame);
        Settle();
    }
    bool Open(const wchar_t* menu, const wchar_t* item, const std::function<void(HWND)>& act) {
        return WhileModal([&] { Choose(frame, FindCommand(frame, menu, item)); }, act);
    }
    Win32Program program;
    HWND frame = nullptr;
};

TEST_F(Dialogs, BoardSizeIsModalOverTheDisabledFrameAndItsSpinnersAreScrollBarsHeldAtTheMiddle) {
    ASSERT_TRUE(Open(L"Options", L"Board size", [&](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"Row Column Dialog");
        EXPECT_EQ(::GetWindow(dialog, GW_OWNER), frame);
        EXPECT_FALSE(::IsWindowEnabled(frame));
        for (const int id : {IDC_COLUMNS_SPIN, IDC_ROWS_SPIN}) {
            const HWND bar = ::GetDlgItem(dialog, id);
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(::GetWindowLongPtrW(bar, GWL_STYLE) & SBS_VERT);
            int low = -1;
            int high = -1;
            ::GetScrollRange(bar, SB_CTL, &low, &high);
            EXPECT_EQ(low, 0);
            EXPECT_EQ(high, 2);
            EXPECT_EQ(::GetScrollPos(bar, SB_CTL), 1);
        }
        EXPECT_EQ(ItemText(dialog, IDC_COLUMNS_TEXT), L"8");
        EXPECT_EQ(ItemText(dialog, IDC_ROWS_TEXT), L"8");
        PressButton(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(::IsWindowEnabled(frame));
}

TEST_F(Dialogs, BoardSizeArrowsClampToFourAndThirtyTwoAndOkTakesThem) {
    ASSERT_TRUE(Open(L"Options", L"Board size", [](HWND dialog) {
        for (int i = 0; i < 30; ++i) {
            PressArrow(dialog, IDC_COLUMNS_SPIN, true);
        }
        for (int i = 0; i < 10; ++i) {
            PressArrow(dialog, IDC_ROWS_SPIN, false);
        }
        EXPECT_EQ(ItemText(dialog, IDC_COLUMNS_TEXT), L"32");
        EXPECT_EQ(ItemText(dialog, IDC_ROWS_TEXT), L"4");
        PressButton(dialog, IDOK);
    }));
    EXPECT_EQ(program.Columns(), 32);
    EXPECT_EQ(program.Rows(), 4);
}

TEST_F(Dialogs, BoardSizeCancelAndEscapeLeaveTheBoardAsItWas) {
    for (const bool escape : {false, true}) {
        ASSERT_TRUE(Open(L"Options", L"Board size", [escape](HWND dialog) {
            PressArrow(dialog, IDC_COLUMNS_SPIN, false);
            EXPECT_EQ(ItemText(dialog, IDC_COLUMNS_TEXT), L"7");
            if (escape) {
                PressKey(VK_ESCAPE);  // the dialog manager's Cancel, from its own loop
            } else {
                PressButton(dialog, IDCANCEL);
            }
        })) << (escape ? "Escape" : "Cancel");
        EXPECT_EQ(program.Columns(), 8);
    }
}

TEST_F(Dialogs, EnterPressesOk) {
    ASSERT_TRUE(Open(L"Options", L"Board size", [](HWND dialog) {
        PressArrow(dialog, IDC_ROWS_SPIN, true);
        PressKey(VK_RETURN);
    }));
    EXPECT_EQ(program.Rows(), 9);
}

TEST_F(Dialogs, AClickOnAnArrowStepsOnceAndAHeldArrowRepeats) {
    ASSERT_TRUE(Open(L"Options", L"Board size", [](HWND dialog) {
        HoldArrow(dialog, IDC_COLUMNS_SPIN, true, 0);
        EXPECT_EQ(ItemText(dialog, IDC_COLUMNS_TEXT), L"9");
        HoldArrow(dialog, IDC_ROWS_SPIN, false, 1500);
        const int rows = std::stoi(ItemText(dialog, IDC_ROWS_TEXT));
        EXPECT_LT(rows, 6) << "the held arrow did not repeat";
        PressButton(dialog, IDOK);
    }));
    EXPECT_EQ(program.Columns(), 9);
}

TEST_F(Dialogs, MarbleCountsClampToNoneAndNineOkKeepsThemCancelDoesNot) {
    ASSERT_TRUE(Open(L"Options", L"Marble number", [](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"Marble Setup Dialog");
        for (int i = 0; i < 12; ++i) {
            PressArrow(dialog, IDC_RED_SPIN, true);
            PressArrow(dialog, IDC_WHITE_SPIN, false);
        }
        EXPECT_EQ(ItemText(dialog, IDC_RED_COUNT), L"9");
        EXPECT_EQ(ItemText(dialog, IDC_WHITE_COUNT), L"0");
        PressButton(dialog, IDOK);
    }));
    ASSERT_TRUE(Open(L"Options", L"Marble number", [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_RED_COUNT), L"9");
        EXPECT_EQ(ItemText(dialog, IDC_WHITE_COUNT), L"0");
        PressArrow(dialog, IDC_RED_SPIN, false);
        EXPECT_EQ(ItemText(dialog, IDC_RED_COUNT), L"8");
        PressButton(dialog, IDCANCEL);
    }));
    ASSERT_TRUE(Open(L"Options", L"Marble number", [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_RED_COUNT), L"9");
        PressButton(dialog, IDCANCEL);
    }));
}

TEST_F(Dialogs, AboutBoxShowsTheTemplatesTextsAndOkEndsIt) {
    ASSERT_TRUE(Open(L"Help", L"About Prismel...", [](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"About Prismel");
        EXPECT_NE(::FindWindowExW(dialog, nullptr, L"Static", L"Prismel Version 1.0"), nullptr);
        PressButton(dialog, IDOK);
    }));
    EXPECT_TRUE(::IsWindowEnabled(frame));
}

}  // namespace
