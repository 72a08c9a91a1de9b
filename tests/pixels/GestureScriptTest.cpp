// The script of gestures as every backend's runner reads it: what each line becomes, and which
// line a mistake is on.
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/GestureScript.h"

namespace {

TEST(GestureScript, ReadsEveryKindOfStepAndSkipsComments) {
    std::istringstream script(
        "# a comment\n"
        "seed 7\n"
        "\n"
        "choose Options/Show actual board   # words with spaces\n"
        "press right 21 87\n"
        "release left 3 4\n"
        "snapshot light-held\n");
    const auto steps = ReadGestureScript(script);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, Gesture::Kind::Seed);
    EXPECT_EQ(steps[0].seed, 7u);
    EXPECT_EQ(steps[1].menu, "Options");
    EXPECT_EQ(steps[1].item, "Show actual board");
    EXPECT_EQ(steps[2].kind, Gesture::Kind::Press);
    EXPECT_TRUE(steps[2].rightButton);
    EXPECT_EQ(steps[2].x, 21);
    EXPECT_EQ(steps[2].y, 87);
    EXPECT_EQ(steps[3].kind, Gesture::Kind::Release);
    EXPECT_FALSE(steps[3].rightButton);
    EXPECT_EQ(steps[4].name, "light-held");
}

TEST(GestureScript, NamesTheLineOfAMistake) {
    const char* mistakes[] = {"seed seven", "choose New", "press middle 1 2", "press left 1",
                              "snapshot", "release left 1 2 3", "wait 10"};
    for (const char* mistake : mistakes) {
        std::istringstream script(std::string("seed 1\n\n") + mistake + "\n");
        try {
            (void)ReadGestureScript(script);
            ADD_FAILURE() << "read without complaint: " << mistake;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("line 3: ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
