// The About box and the settings dialogs belong to the main frame's window and open centred
// over it, wherever it stands and whichever window is active: here on the offscreen platform,
// where no window manager places them.
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "framework/FrameworkIds.h"
#include "res/resource.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/dialogs/MenuChoice.h"
#include "tests/support/QtProgram.h"

namespace {

struct OwnedCase {
    const char* name;
    UINT command;
    const char* caption;
};

void PrintTo(const OwnedCase& c, std::ostream* os) { *os << c.name; }

// Anywhere but where Qt puts a window of its own accord, and off the screen's centre, so that
// a dialog centred on the screen, or left where Qt put it, is told from one centred on the frame.
constexpr QPoint FramePosition(40, 30);

class OwnedDialog : public QtProgramTest, public testing::WithParamInterface<OwnedCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start());
        FrameWidget()->move(FramePosition);
        Settle();
        ASSERT_EQ(FrameWidget()->pos(), FramePosition);
    }

    // Runs open, which must open the case's dialog, and checks the dialog from inside its own
    // loop: its owner and its place. Escape closes it.
    void ExpectOwnedAndCentred(const std::function<void()>& open) {
        QMainWindow* frame = FrameWidget();
        bool seen = false;
        ModalDriver driver;
        driver
            .Then(Closing([&](QDialog& dialog) {
                seen = true;
                EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(GetParam().caption));
                EXPECT_TRUE(dialog.isWindow());
                EXPECT_EQ(dialog.parentWidget(), frame);
                ASSERT_NE(dialog.windowHandle(), nullptr);
                EXPECT_EQ(dialog.windowHandle()->transientParent(), frame->windowHandle());
                const QPoint offset = dialog.frameGeometry().center() - frame->frameGeometry().center();
                EXPECT_LE(std::abs(offset.x()), 1) << "dialog " << dialog.frameGeometry().x() << ", frame "
                                                   << frame->frameGeometry().x();
                EXPECT_LE(std::abs(offset.y()), 1) << "dialog " << dialog.frameGeometry().y() << ", frame "
                                                   << frame->frameGeometry().y();
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
            }))
            .ForbidOthers();
        open();
        EXPECT_TRUE(seen);
    }
};

TEST_P(OwnedDialog, ChosenFromTheMenuOpensOverTheMainFrame) {
    ExpectOwnedAndCentred([&] { ChooseFromMenu(*FrameWidget(), GetParam().command); });
}

TEST_P(OwnedDialog, OpensOverTheMainFrameWhileAnotherWindowIsActive) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.setGeometry(420, 260, 200, 150);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ExpectOwnedAndCentred([&] { Frame().OnCommand(GetParam().command); });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, OwnedDialog,
                         testing::Values(OwnedCase{"AboutBox", ID_APP_ABOUT, "About Prismel"},
                                         OwnedCase{"BoardSize", ID_OPTIONS_BOARDSIZE, "Row Column Dialog"},
                                         OwnedCase{"MarbleSetup", ID_OPTIONS_MARBLES, "Marble Setup Dialog"}),
                         [](const testing::TestParamInfo<OwnedCase>& param) { return std::string(param.param.name); });

}  // namespace
