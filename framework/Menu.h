// A frame's menu bar, built from a menu resource. Each item carries its command: choosing it
// issues the command, and opening a menu asks the command's enabling for every item's state.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "CmdTarget.h"
#include "Resources.h"

class QAction;
class QMenuBar;
class QObject;

inline constexpr UINT MF_BYCOMMAND = 0;
inline constexpr UINT MF_UNCHECKED = 0;
inline constexpr UINT MF_CHECKED = 1u << 3;
inline constexpr UINT MENU_ITEM_NOT_FOUND = 0xFFFFFFFF;

class CMenu {
public:
    using CommandHandler = std::function<void(UINT command)>;
    using UpdateHandler = std::function<void(CCmdUI& ui)>;

    // Fills bar with the menus of resource. The handlers are called only while context lives.
    void Load(const MenuResource& resource, QMenuBar* bar, QObject* context,
              CommandHandler onCommand, UpdateHandler onUpdate);

    // Checks or unchecks the item of command (MF_BYCOMMAND | MF_CHECKED or MF_UNCHECKED).
    // Returns the previous state, or MENU_ITEM_NOT_FOUND when no item has that command.
    UINT CheckMenuItem(UINT command, UINT check);

    QAction* FindItem(UINT command) const;
    QMenuBar* GetBar() const { return m_pBar; }

private:
    QMenuBar* m_pBar = nullptr;
    std::vector<std::pair<UINT, QAction*>> m_items;  // the actions are owned by their menus
};
