// The menu bar on Win32: items greyed and checked from the layer's enabling as each menu opens,
// accelerators through the real message loop (a disabled command by key is dropped), and the
// status bar's prompt for the highlighted item.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

bool Greyed(HWND frame, UINT command) { return (MenuItemState(frame, command) & MF_GRAYED) != 0; }
bool Checked(HWND frame, UINT command) { return (MenuItemState(frame, command) & MF_CHECKED) != 0; }

// Ctrl and a letter as the keyboard gives them, into the window with the focus.
void PressControlAnd(WORD key) {
    ::keybd_event(VK_CONTROL, 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    ::keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    Settle();
}

std::string Label(const wchar_t* item) {
    std::string label = "after ";
    for (const wchar_t* c = item; *c; ++c) {
        label.push_back(static_cast<char>(*c));
    }
    return *item ? label : "at the start";
}

class MenuBar : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.Start());
        frame = program.Frame();
        ::SetForegroundWindow(frame);
        ::SetFocus(program.View());
        Settle();
    }
    Win32Program program;
    HWND frame = nullptr;
};

TEST_F(MenuBar, EveryItemOfTheTablesIsFoundByItsText) {
    EXPECT_EQ(FindCommand(frame, L"File", L"New"), ID_FILE_NEW);
    EXPECT_EQ(FindCommand(frame, L"File", L"Done"), ID_GAME_DONE);
    EXPECT_EQ(FindCommand(frame, L"File", L"Exit"), ID_APP_EXIT);
    EXPECT_EQ(FindCommand(frame, L"Options", L"Board size"), ID_OPTIONS_BOARDSIZE);
    EXPECT_EQ(FindCommand(frame, L"Options", L"Marble number"), ID_OPTIONS_MARBLES);
    EXPECT_EQ(FindCommand(frame, L"Options", L"Show actual board"), ID_OPTIONS_SHOWACTUAL);
    EXPECT_EQ(FindCommand(frame, L"Help", L"About Prismel..."), ID_APP_ABOUT);
}

TEST_F(MenuBar, NewAndDoneGreyEachOtherAndTheSettingsOutWhileAGameRuns) {
    struct Moment {
        const wchar_t* after;  // the File item chosen before; none at the start
        bool newGreyed, doneGreyed, settingsGreyed;
    };
    const Moment moments[] = {
        {L"", false, true, false},
        {L"New", true, false, true},
        {L"Done", false, true, false},
    };
    for (const Moment& moment : moments) {
        if (*moment.after) {
            Choose(frame, FindCommand(frame, L"File", moment.after));
        }
        EXPECT_EQ(Greyed(frame, ID_FILE_NEW), moment.newGreyed) << Label(moment.after);
        EXPECT_EQ(Greyed(frame, ID_GAME_DONE), moment.doneGreyed) << Label(moment.after);
        EXPECT_EQ(Greyed(frame, ID_OPTIONS_BOARDSIZE), moment.settingsGreyed) << Label(moment.after);
        EXPECT_EQ(Greyed(frame, ID_OPTIONS_MARBLES), moment.settingsGreyed) << Label(moment.after);
        EXPECT_FALSE(Greyed(frame, ID_APP_ABOUT));
    }
}

TEST_F(MenuBar, ShowActualBoardIsCheckedWhileTheHiddenMarblesShow) {
    Choose(frame, ID_FILE_NEW);
    EXPECT_FALSE(Checked(frame, ID_OPTIONS_SHOWACTUAL));
    Choose(frame, FindCommand(frame, L"Options", L"Show actual board"));
    ASSERT_TRUE(program.ShowingActualBoard());
    EXPECT_TRUE(Checked(frame, ID_OPTIONS_SHOWACTUAL));
    Choose(frame, ID_OPTIONS_SHOWACTUAL);
    EXPECT_FALSE(Checked(frame, ID_OPTIONS_SHOWACTUAL));
}

TEST_F(MenuBar, ControlNStartsAGameByKeyAndIsDroppedWhileNewIsGreyed) {
    ASSERT_TRUE(program.GameOver());
    PressControlAnd('N');
    ASSERT_FALSE(program.GameOver()) << "Ctrl+N did not reach the frame's accelerators";
    // A port fired in this game would be cleared by a second New that got through.
    Mouse(program.View(), false, true, 21, 87, ExpectedRatio());
    Mouse(program.View(), false, false, 21, 87, ExpectedRatio());
    const std::string score = program.PaneText(1);
    PressControlAnd('N');
    EXPECT_FALSE(program.GameOver());
    EXPECT_EQ(program.PaneText(1), score);
    EXPECT_TRUE(program.Messages().empty());
}

TEST_F(MenuBar, PaneZeroShowsTheHighlightedItemsPromptGreyedOrNotAndReadyOnceTheMenuCloses) {
    const HMENU file = ::GetSubMenu(::GetMenu(frame), 0);
    const HWND bar = program.StatusBar();
    ASSERT_EQ(StatusText(bar, 0), L"Ready");
    struct Highlight {
        UINT command;
        const wchar_t* prompt;
    };
    // Done is greyed before a game starts; its prompt shows all the same.
    for (const Highlight& item : {Highlight{ID_FILE_NEW, L"Create a new document"},
                                  Highlight{ID_GAME_DONE, L"Finish Game"}, Highlight{ID_APP_EXIT, L"Quit game"}}) {
        ::SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(item.command, MF_HILITE), reinterpret_cast<LPARAM>(file));
        EXPECT_EQ(StatusText(bar, 0), item.prompt);
    }
    // The drop-down's own title and a separator have no prompt.
    ::SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP | MF_HILITE), reinterpret_cast<LPARAM>(::GetMenu(frame)));
    EXPECT_EQ(StatusText(bar, 0), L"Ready");
    ::SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(ID_APP_EXIT, MF_HILITE), reinterpret_cast<LPARAM>(file));
    ::SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(StatusText(bar, 0), L"Ready");
    EXPECT_TRUE(program.GameOver()) << "a highlight carried a command out";
}

}  // namespace
