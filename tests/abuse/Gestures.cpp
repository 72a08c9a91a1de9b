// The player's gestures, through Qt's test input functions.
#include "tests/abuse/Gestures.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWindow>
#include <QtTest/QTest>

#include "framework/FrameWnd.h"
#include "framework/Menu.h"

void PressKey(CFrameWnd& frame, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts answer only in the active window.
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame, 1000);
    QTest::keyClick(frame.windowHandle(), key, modifiers);
}

bool ChooseMenuItem(CFrameWnd& frame, UINT command) {
    CMenu* menuBar = frame.GetMenu();
    QAction* item = menuBar ? menuBar->FindItem(command) : nullptr;
    if (!item) {
        return false;
    }
    QMenuBar* bar = menuBar->GetBar();
    for (QAction* title : bar->actions()) {
        QMenu* menu = title->menu();
        if (!menu || !menu->actions().contains(item)) {
            continue;
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
            return true;
        }
        // Clicking an item that opens a modal window returns only once the window has closed.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (menu->isVisible()) {
            // The first Escape closes the menu and leaves its title selected on the bar; the
            // second leaves the bar too, as a player would, so that no key goes to it later.
            QTest::keyClick(menu, Qt::Key_Escape);
            QTest::keyClick(bar, Qt::Key_Escape);
        }
        return true;
    }
    return false;
}

void PressButton(QWidget& view, Qt::MouseButton button, QPoint at) { QTest::mousePress(&view, button, {}, at); }

void ReleaseButton(QWidget& view, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(&view, button, {}, at);
}

void DoubleClick(QWidget& view, Qt::MouseButton button, QPoint at) {
    QTest::mouseDClick(&view, button, {}, at);
}

void ClickArrow(QScrollBar& bar, bool up) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect arrow = bar.style()->subControlRect(
        QStyle::CC_ScrollBar, &option, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, &bar);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow.center());
}

void PressKeyIn(QWidget& modal, Qt::Key key) {
    QWidget* focus = modal.focusWidget();
    QTest::keyClick(focus ? focus : &modal, key);
}

bool TypeFileName(QWidget& modal, const std::string& path) {
    auto* edit = qobject_cast<QFileDialog*>(&modal) ? modal.findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!edit) {
        return false;
    }
    edit->setText(QString::fromStdString(path));
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}
