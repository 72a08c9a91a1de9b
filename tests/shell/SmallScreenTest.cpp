// The largest board on a screen shorter than it (one 1366 x 768 screen, which the test's
// registration gives the offscreen platform): the frame, its menu bar and its status bar stay
// inside the screen's available area, and the view shows less of the board, from its corner.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtInput.h"
#include "tests/support/QtProgram.h"
#include "view/BitmapTable.h"
#include "view/BoardGeometry.h"

namespace {

// The widget's rectangle on the screen.
QRect OnScreen(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// Options > Board size, both spinners up to 32 (the upper arrow counts up, and stops at 32),
// then OK.
void SetLargestBoard(QtProgramTest& test) {
    ModalDriver driver;
    driver
        .Then([](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Row Column Dialog");
            const QList<QScrollBar*> spinners = dialog->findChildren<QScrollBar*>();
            ASSERT_EQ(spinners.size(), 2);
            for (QScrollBar* spinner : spinners) {
                ClickArrow(spinner, QStyle::SC_ScrollBarSubLine, 30);
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == "OK") {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            ADD_FAILURE() << "no OK button";
        })
        .ForbidOthers();
    QMenu* options = test.ClickMenu(1);
    QAction* boardSize = options->actions().at(0);
    ASSERT_EQ(boardSize->text(), "&Board size");
    QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(boardSize).center());
}

TEST_F(QtProgramTest, LargestBoardKeepsTheFrameWithItsMenuAndStatusBarInsideTheScreen) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768))
        << "not the screen this test is registered with (prismel_use_test_screen)";
    ASSERT_TRUE(Start());

    SetLargestBoard(*this);
    Settle();  // the window fits again once it has moved and its frame is known
    ASSERT_EQ(Doc().m_nColumns, 32);
    ASSERT_EQ(Doc().m_nRows, 32);

    const QRect area = screen->availableGeometry();
    const QMainWindow* frame = FrameWidget();
    EXPECT_TRUE(area.contains(frame->frameGeometry())) << "frame at " << frame->frameGeometry().x() << ","
                                                       << frame->frameGeometry().y() << " size "
                                                       << frame->frameGeometry().width() << "x"
                                                       << frame->frameGeometry().height();
    const QWidget* menuBar = frame->menuBar();
    const QWidget* statusBar = frame->findChild<QStatusBar*>();
    ASSERT_NE(statusBar, nullptr);
    for (const QWidget* bar : {menuBar, statusBar}) {
        EXPECT_TRUE(bar->isVisible()) << bar->metaObject()->className();
        EXPECT_FALSE(bar->size().isEmpty()) << bar->metaObject()->className();
        EXPECT_TRUE(area.contains(OnScreen(bar))) << bar->metaObject()->className();
    }

    // The whole board is 1044 x 1044: the view takes what the screen leaves, and no more.
    const QSize client = ViewWidget()->size();
    EXPECT_LE(client.width(), BoardPixels(32));
    EXPECT_LT(client.height(), BoardPixels(32));
    EXPECT_GT(client.height(), 0);
    EXPECT_TRUE(area.contains(OnScreen(ViewWidget())));
    const CSize known = View().GetClientSize();
    EXPECT_EQ(QSize(known.cx, known.cy), client) << "the view was not told its size";

    // Not scrolled: what the window shows at its top-left is the board's top-left corner piece.
    const QImage shown = ViewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const CPixels& corner = View().m_pBitmaps[TopLeftCornerBitmap]->Picture(1);
    ASSERT_EQ(corner.width, BOARD_MARGIN);
    ASSERT_EQ(corner.height, BOARD_MARGIN);
    int wrong = 0;
    for (int y = 0; y < corner.height; ++y) {
        for (int x = 0; x < corner.width; ++x) {
            wrong += shown.pixel(x, y) != corner.At(x, y);
        }
    }
    EXPECT_EQ(shown.pixel(0, 0), corner.At(0, 0));
    EXPECT_EQ(wrong, 0) << "pixels of the corner piece that the view does not show at its top-left";
}

}  // namespace
