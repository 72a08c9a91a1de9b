// The platform's own boxes and pictures on Win32: the message box with the layer's caption and
// text in any script, and the board's bitmaps read from the resource script at every ratio.
#include <gtest/gtest.h>

#include "res/resource.h"
#include "platform/win32/Win32Text.h"
#include "tests/support/Completions.h"
#include "tests/win32/Win32Driving.h"

namespace {

constexpr int MessageBoxText = 0xFFFF;  // the static control that holds a message box's text

TEST(Platform, MessageBoxShowsTheCaptionAndTextWithOkAndAWarning) {
    const std::string text = "Cannot open \"Призма 棋盘.prismel\".\nThe file does not exist.";
    int result = 0;
    ASSERT_TRUE(WhileModal([&] { AfxGetPlatform().ShowMessageBox(nullptr, "Prismel", text, MB_OK, StoreIn(result)); },
                           [&](HWND box) {
                               EXPECT_EQ(WindowText(box), L"Prismel");
                               EXPECT_EQ(Narrow(WindowText(::GetDlgItem(box, MessageBoxText))), text);
                               EXPECT_NE(::GetDlgItem(box, IDOK), nullptr);
                               EXPECT_EQ(::GetDlgItem(box, IDCANCEL), nullptr);
                               PressButton(box, IDOK);
                           }));
    EXPECT_EQ(result, IDOK);
}

TEST(Platform, BitmapsComeAtEachRatioDrawnForItAndNothingForAPictureNotInTheScript) {
    for (const int ratio : {1, 2, 3}) {
        const CPixels marble = AfxGetPlatform().LoadBitmap(IDB_RED_MARBLE, ratio);
        ASSERT_EQ(marble.width, 30 * ratio) << ratio;
        ASSERT_EQ(marble.height, 30 * ratio) << ratio;
        // Rows top to bottom, the marble's red in the middle and the board's grey at the corner.
        EXPECT_EQ(marble.At(15 * ratio, 15 * ratio) & 0xffffffu, 0xff0000u) << ratio;
        EXPECT_EQ(marble.At(0, 0) & 0xffffffu, 0x808080u) << ratio;
    }
    const CPixels port = AfxGetPlatform().LoadBitmap(IDB_PORT_LEFT, 1);
    EXPECT_EQ(port.width, 42);
    EXPECT_EQ(port.height, 30);
    EXPECT_TRUE(AfxGetPlatform().LoadBitmap(9999, 1).IsNull());
}

}  // namespace
