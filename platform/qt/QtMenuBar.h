// A frame's menu bar made from a menu resource: its items issue their commands, take their state
// from the frame's events as a menu opens, and tell which item is highlighted.
#pragma once

#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

#include "framework/Platform.h"

class QAction;
class QMenu;
class QMenuBar;

class CQtMenuBar {
public:
    // Called only while the menu bar's widgets live.
    struct Handlers {
        std::function<void(UINT command)> onCommand;
        std::function<CMenuItemState(UINT command)> onUpdate;
        // Something about the highlight may have changed: ask HighlightedCommand.
        std::function<void()> onHighlight;
    };

    // Fills bar with the menus of resource, replacing what it held.
    void Load(const MenuResource& resource, QMenuBar& bar, Handlers handlers);

    void CheckItem(UINT command, bool checked);
    // The command of the item highlighted in the open menu, enabled or not; 0 for none.
    UINT HighlightedCommand() const;

    QAction* FindItem(UINT command) const;

private:
    struct Item {
        UINT command;
        QPointer<QAction> action;
    };
    std::vector<Item> m_items;
    std::vector<QPointer<QMenu>> m_menus;
};
