// Where a command stands in the main frame's menu (menu 128 of the program's resources): the
// index of its title on the menu bar and of its item in that menu, which the Qt menu bar holds
// in the same order (separators are items there too).
#pragma once

#include <cstddef>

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
