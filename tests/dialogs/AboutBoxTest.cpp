// The About box: template 100, opened modally and closed by OK, Enter or Escape.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "app/AboutBox.h"
#include "framework/StaticControls.h"

namespace {

TEST(AboutBox, MatchesTemplate100) {
    CAboutBox box;
    ExpectLayoutMatchesTemplate(box);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Prismel"));
    // The version line is shown exactly as written.
    const auto texts = box.findChildren<CStaticText*>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text(), QStringLiteral("Prismel Version 1.0"));
}

struct CloseCase {
    const char* name;
    int key;  // 0: a click on OK
    int result;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class AboutBoxCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(AboutBoxCloses, Closes) {
    CAboutBox box;
    const CloseCase& c = GetParam();
    const int result = RunModal(box, [&] {
        EXPECT_TRUE(box.isVisible());
        if (c.key == 0) {
            QTest::mouseClick(qobject_cast<QPushButton*>(box.GetDlgItem(IDOK)), Qt::LeftButton);
        } else {
            QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(c.key));
        }
    });
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloses,
                         testing::Values(CloseCase{"OK", 0, IDOK},
                                         CloseCase{"Enter", Qt::Key_Return, IDOK},
                                         CloseCase{"Escape", Qt::Key_Escape, IDCANCEL}),
                         [](const testing::TestParamInfo<CloseCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
