// Loads menu 128 and compares every drop-down and item, in order, with the menu table.
#include "ResourceCheck.h"
#include "res/PrismelResources.h"

#include "platform/win32/Win32Api.h"

namespace {

struct ItemRead {
    bool separator = false;
    UINT id = 0;
    HMENU popup = nullptr;
    std::wstring text;
};

ItemRead ReadItem(HMENU menu, UINT position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    if (!GetMenuItemInfoW(menu, position, TRUE, &info)) {
        return {};
    }
    std::wstring text(info.cch, L'\0');
    info.cch += 1;
    info.dwTypeData = text.data();
    if (!text.empty()) {
        GetMenuItemInfoW(menu, position, TRUE, &info);
    }
    return {(info.fType & MFT_SEPARATOR) != 0, info.wID, info.hSubMenu, text};
}

void CheckPopup(HMENU popup, const PopupResource& expected) {
    const std::string where = std::string("menu 128, \"") + expected.title + "\"";
    Check(GetMenuItemCount(popup) == static_cast<int>(expected.items.size()),
          where + ": " + std::to_string(expected.items.size()) + " items");
    for (UINT i = 0; i < expected.items.size() && static_cast<int>(i) < GetMenuItemCount(popup); ++i) {
        const MenuItemResource& item = expected.items[i];
        const ItemRead read = ReadItem(popup, i);
        if (item.text == nullptr) {
            Check(read.separator, where + ", item " + std::to_string(i) + ": a separator");
        } else {
            Check(!read.separator && read.popup == nullptr && read.id == item.command && read.text == Widen(item.text),
                  where + ", item " + std::to_string(i) + ": \"" + Narrow(read.text) + "\" " +
                      std::to_string(read.id) + " (wanted \"" + item.text + "\" " + std::to_string(item.command) +
                      ")");
        }
    }
}

}  // namespace

void CheckMenus() {
    for (const MenuResource& expected : PrismelMenus) {
        const HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(expected.id));
        const std::string where = "menu " + std::to_string(expected.id);
        Check(menu != nullptr, where + " loads");
        if (menu == nullptr) {
            continue;
        }
        Check(GetMenuItemCount(menu) == static_cast<int>(expected.popups.size()),
              where + ": " + std::to_string(expected.popups.size()) + " drop-downs");
        for (UINT i = 0; i < expected.popups.size() && static_cast<int>(i) < GetMenuItemCount(menu); ++i) {
            const ItemRead read = ReadItem(menu, i);
            Check(read.popup != nullptr && read.text == Widen(expected.popups[i].title),
                  where + ", drop-down " + std::to_string(i) + ": \"" + Narrow(read.text) + "\" (wanted \"" +
                      expected.popups[i].title + "\")");
            if (read.popup != nullptr) {
                CheckPopup(read.popup, expected.popups[i]);
            }
        }
        DestroyMenu(menu);
    }
}
