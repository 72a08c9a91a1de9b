// The player's gestures, through Qt's test input functions.
#include "tests/abuse/Gestures.h"

#include <cstddef>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QtTest/QTest>

#include "tests/support/MenuPlace.h"

void PressKey(QMainWindow& frame, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Shortcuts answer only in the active window.
    frame.activateWindow();
    (void)QTest::qWaitForWindowActive(&frame, 1000);
    QTest::keyClick(frame.windowHandle(), key, modifiers);
}

bool ChooseMenuItem(QMainWindow& frame, UINT command) {
    const MenuPlace place = FindMenuPlace(command);
    QMenuBar* bar = frame.menuBar();
    if (place.popup < 0 || place.popup >= bar->actions().size()) {
        return false;
    }
    QAction* title = bar->actions().at(place.popup);
    QMenu* menu = title->menu();
    if (!menu || place.item >= menu->actions().size()) {
        return false;
    }
    QAction* item = menu->actions().at(place.item);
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

void PressButton(QWidget& view, Qt::MouseButton button, QPoint at) { QTest::mousePress(&view, button, {}, at); }

void ReleaseButton(QWidget& view, Qt::MouseButton button, QPoint at) {
    QTest::mouseRelease(&view, button, {}, at);
}

void DoubleClick(QWidget& view, Qt::MouseButton button, QPoint at) {
    QTest::mouseDClick(&view, button, {}, at);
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
