// Choosing commands from the menu bar in tests.
#include "tests/dialogs/MenuChoice.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/MenuPlace.h"

void ChooseFromMenu(QMainWindow& frame, UINT command) {
    const MenuPlace place = FindMenuPlace(command);
    ASSERT_GE(place.popup, 0) << "command " << command << " is on no menu";
    QMenuBar* bar = frame.menuBar();
    ASSERT_LT(place.popup, bar->actions().size());
    QAction* title = bar->actions().at(place.popup);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); })) << "the menu did not open";
    ASSERT_LT(place.item, menu->actions().size());
    QAction* action = menu->actions().at(place.item);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString() << " is greyed";
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}
