// The frame's window on Win32: its decorations, a client area that fits the board exactly at
// every size and ratio, and the status bar's panes.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "tests/core/CaseName.h"
#include "view/BoardGeometry.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

SIZE ClientSize(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

class FrameWindow : public ::testing::TestWithParam<int> {};

TEST(FrameWindow, HasCaptionSystemMenuAndMinimizeBoxOnlyItsTitleMenuAndIconAndShows) {
    Win32Program program;
    ASSERT_TRUE(program.Start());
    const auto style = static_cast<DWORD>(::GetWindowLongPtrW(program.Frame(), GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(::IsWindowVisible(program.Frame()));
    EXPECT_EQ(WindowText(program.Frame()), L"Prismel");
    EXPECT_NE(::GetMenu(program.Frame()), nullptr);
    // Icon 128 of the resource script, big and small.
    EXPECT_NE(::SendMessageW(program.Frame(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(::SendMessageW(program.Frame(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_P(FrameWindow, ClientAreaIsTheBoardExactly) {
    const int cells = GetParam();
    Win32Program program;
    ASSERT_TRUE(program.Start());
    // Through the Board size dialog, from the 8 x 8 the program starts with.
    ASSERT_TRUE(WhileModal([&] { Choose(program.Frame(), FindCommand(program.Frame(), L"Options", L"Board size")); },
                           [&](HWND dialog) {
                               for (int step = 8; step != cells; step += cells > 8 ? 1 : -1) {
                                   PressArrow(dialog, IDC_COLUMNS_SPIN, cells > 8);
                                   PressArrow(dialog, IDC_ROWS_SPIN, cells > 8);
                               }
                               PressButton(dialog, IDOK);
                           }));
    ASSERT_EQ(program.Columns(), cells);
    ASSERT_EQ(program.Rows(), cells);
    const int ratio = ExpectedRatio();
    const SIZE view = ClientSize(program.View());
    RECT window{};
    RECT area{};
    ::GetWindowRect(program.Frame(), &window);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const int board = BoardPixels(cells) * ratio;
    // Where the screen has the room the view is the board exactly; where it has not, the window
    // takes the work area that way, to within the last view pixel, and stays inside it.
    if (board + (window.right - window.left) - view.cx <= area.right - area.left) {
        EXPECT_EQ(view.cx, board);
    } else {
        EXPECT_LT(view.cx, board);
        EXPECT_GT(window.right - window.left, (area.right - area.left) - ratio);
    }
    if (board + (window.bottom - window.top) - view.cy <= area.bottom - area.top) {
        EXPECT_EQ(view.cy, board);
    } else {
        EXPECT_LT(view.cy, board);
        EXPECT_GT(window.bottom - window.top, (area.bottom - area.top) - ratio);
    }
    // Whole view pixels only, so that every cell covers the same square of device pixels.
    EXPECT_EQ(view.cx % ratio, 0);
    EXPECT_EQ(view.cy % ratio, 0);
    EXPECT_GE(window.left, area.left);
    EXPECT_GE(window.top, area.top);
    EXPECT_LE(window.right, area.right);
    EXPECT_LE(window.bottom, area.bottom);
    // The frame holds the view, with its edge, over the status bar and nothing else.
    RECT viewWindow{};
    RECT barWindow{};
    ::GetWindowRect(program.View(), &viewWindow);
    ::GetWindowRect(program.StatusBar(), &barWindow);
    const SIZE frame = ClientSize(program.Frame());
    EXPECT_EQ(frame.cx, viewWindow.right - viewWindow.left);
    EXPECT_EQ(frame.cy, (viewWindow.bottom - viewWindow.top) + (barWindow.bottom - barWindow.top));
    EXPECT_EQ(program.Surface().Ratio(), ratio);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameWindow, ::testing::Values(4, 8, 32), PrintedName());

TEST(FrameWindow, StatusBarHasThreePanesTheScorePanesSixtyFourViewPixelsWide) {
    Win32Program program;
    ASSERT_TRUE(program.Start());
    int edges[4] = {};
    ASSERT_EQ(::SendMessageW(program.StatusBar(), SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 3);
    const int ratio = ExpectedRatio();
    EXPECT_EQ(edges[2] - edges[1], 64 * ratio);
    EXPECT_EQ(edges[1] - edges[0], 64 * ratio);
    EXPECT_EQ(edges[2], ClientSize(program.StatusBar()).cx);
    EXPECT_EQ(StatusText(program.StatusBar(), 0), L"Ready");
    // The score panes show the layer's numbers.
    for (const int pane : {1, 2}) {
        const std::string text = program.PaneText(pane);
        EXPECT_EQ(StatusText(program.StatusBar(), pane), std::wstring(text.begin(), text.end())) << pane;
    }
}

}  // namespace
