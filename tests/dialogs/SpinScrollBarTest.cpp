// The spinner's step on its own: one notification, one step, each bound on its own side.
#include <gtest/gtest.h>
#include <ostream>

#include "dialogs/SpinScrollBar.h"
#include "framework/FrameworkIds.h"
#include "tests/core/CaseName.h"

namespace {

struct StepCase {
    const char* before;
    UINT code;
    const char* after;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    constexpr const char* Codes[] = {"line up", "line down", "page up", "page down", "thumb position",
                                     "thumb track", "top", "bottom", "end scroll"};
    *os << "from \"" << c.before << "\" " << Codes[c.code] << " to \"" << c.after << '"';
}

class SpinnerStep : public testing::TestWithParam<StepCase> {};

TEST_P(SpinnerStep, StepsTheBoundTextByOne) {
    const StepCase& c = GetParam();
    CString text = c.before;
    CSpinScrollBar spinner;
    spinner.BindText(&text, 4, 32);
    spinner.VScroll(c.code, 0);
    EXPECT_EQ(text, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpinnerStep,
    testing::Values(StepCase{"8", SB_LINEUP, "9"}, StepCase{"8", SB_LINEDOWN, "7"},
                    StepCase{"31", SB_LINEUP, "32"}, StepCase{"32", SB_LINEUP, "32"},
                    StepCase{"5", SB_LINEDOWN, "4"}, StepCase{"4", SB_LINEDOWN, "4"},
                    // Each bound only on the side the step goes towards.
                    StepCase{"2", SB_LINEUP, "3"}, StepCase{"40", SB_LINEDOWN, "39"},
                    StepCase{"2", SB_LINEDOWN, "4"}, StepCase{"40", SB_LINEUP, "32"},
                    // atoi's reading of the text.
                    StepCase{"", SB_LINEUP, "1"}, StepCase{" 12", SB_LINEUP, "13"},
                    StepCase{"12abc", SB_LINEDOWN, "11"},
                    // Beyond int: clamped, never overflowing.
                    StepCase{"2147483647", SB_LINEUP, "32"},
                    StepCase{"99999999999", SB_LINEDOWN, "2147483646"},
                    StepCase{"-2147483648", SB_LINEDOWN, "4"},
                    // Page steps, the thumb, the ends and the end of scrolling change nothing.
                    StepCase{"8", SB_PAGEUP, "8"}, StepCase{"8", SB_PAGEDOWN, "8"},
                    StepCase{"8", SB_THUMBPOSITION, "8"}, StepCase{"8", SB_THUMBTRACK, "8"},
                    StepCase{"8", SB_TOP, "8"}, StepCase{"8", SB_BOTTOM, "8"},
                    StepCase{"8", SB_ENDSCROLL, "8"}),
    PrintedName());

TEST(SpinnerStep, DoesNothingBeforeItIsBound) {
    CSpinScrollBar spinner;
    EXPECT_EQ(spinner.m_pText, nullptr);
    spinner.VScroll(SB_LINEUP, 0);  // must not touch a text it does not have
}

}  // namespace
