// Where a command stands in the main frame's menu (menu 128 of the program's resources): the
// index of its title on the menu bar and of its item in that menu, which the Qt menu bar holds
// in the same order (separators are items there too).
#pragma once

#include <cstddef>
#include <string>

#include "res/PrismelResources.h"
#include "res/resource.h"

struct MenuPlace {
    int popup = -1;  // -1: the command is on no menu
    int item = -1;
};

inline MenuPlace FindMenuPlace(UINT command) {
    for (const MenuResource& menu : PrismelMenus) {
        if (menu.id != IDR_MAINFRAME) {
            continue;
        }
        for (std::size_t popup = 0; popup < menu.popups.size(); ++popup) {
            const auto& items = menu.popups[popup].items;
            for (std::size_t item = 0; item < items.size(); ++item) {
                if (items[item].text && items[item].command == command) {
                    return {static_cast<int>(popup), static_cast<int>(item)};
                }
            }
        }
    }
    return {};
}

// A menu item's text as a player reads it: without the '&' and the shortcut after the tab.
inline std::string ShownMenuText(const char* text) {
    std::string shown;
    for (const char* c = text; *c && *c != '\t'; ++c) {
        if (*c != '&') {
            shown += *c;
        }
    }
    return shown;
}

// The command of the item of menu 128 that a player reads as popup / item; 0 when none is.
inline UINT FindMenuCommand(const std::string& popup, const std::string& item) {
    for (const MenuResource& menu : PrismelMenus) {
        if (menu.id != IDR_MAINFRAME) {
            continue;
        }
        for (const PopupResource& shownPopup : menu.popups) {
            if (ShownMenuText(shownPopup.title) != popup) {
                continue;
            }
            for (const MenuItemResource& shownItem : shownPopup.items) {
                if (shownItem.text && ShownMenuText(shownItem.text) == item) {
                    return shownItem.command;
                }
            }
        }
    }
    return 0;
}
