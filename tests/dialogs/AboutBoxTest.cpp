// The About box: template 100, opened modally and closed by OK, Enter or Escape.
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "app/AboutBox.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtTestAccess.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/dialogs/LayoutChecks.h"

namespace {

TEST(AboutBox, MatchesTemplate100) {
    CAboutBox box;
    EXPECT_EQ(box.GetTemplate().id, 100u);
    const TemplateWindow made(box.GetTemplate());
    ExpectLayoutMatchesTemplate(made.Window(), box.GetTemplate(), made.Peer().GetBaseUnits());
    EXPECT_EQ(made.Window().windowTitle(), QStringLiteral("About Prismel"));
    // The version line is shown exactly as written.
    const auto texts = made.Window().findChildren<CStaticText*>();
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
    QPointer<QDialog> window;
    const int result = RunModal(box, [&] {
        window = QtDialogWidget(box.GetPeer());
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        if (c.key == 0) {
            QTest::mouseClick(qobject_cast<QPushButton*>(QtDialogItem(box.GetPeer(), IDOK)), Qt::LeftButton);
        } else {
            QTest::keyClick(window->windowHandle(), static_cast<Qt::Key>(c.key));
        }
    });
    EXPECT_EQ(result, c.result);
    // Its window lives only while the box is open.
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(box.GetPeer(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutBoxCloses,
                         testing::Values(CloseCase{"OK", 0, IDOK}, CloseCase{"Enter", Qt::Key_Return, IDOK},
                                         CloseCase{"Escape", Qt::Key_Escape, IDCANCEL}),
                         [](const testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

}  // namespace
