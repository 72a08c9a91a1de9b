// The tests' main: the program's Win32 platform for every test, as the program starts it.
#include <gtest/gtest.h>

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    BecomeDpiAware();
    CWin32Platform platform;
    AfxSetPlatform(&platform);
    const int status = RUN_ALL_TESTS();
    AfxSetPlatform(nullptr);
    return status;
}
