// Building the menu bar and keeping its items' state.
#include "platform/qt/QtMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtMenuStyle.h"

namespace {

// Only a checked item is checkable, so that an unchecked one shows no empty box.
void SetChecked(QAction& action, bool checked) {
    action.setCheckable(checked);
    action.setChecked(checked);
}

}  // namespace

void CQtMenuBar::Load(const MenuResource& resource, QMenuBar& bar, Handlers handlers) {
    bar.clear();
    m_items.clear();
    m_menus.clear();
    for (const PopupResource& popup : resource.popups) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(popup.title));
        // A greyed item must still be highlighted, so that its prompt shows as it does elsewhere.
        menu->setStyle(MenuStyle());
        std::vector<Item> items;
        for (const MenuItemResource& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            QObject::connect(action, &QAction::triggered, &bar,
                             [onCommand = handlers.onCommand, command = item.command] { onCommand(command); });
            items.push_back({item.command, action});
        }
        QObject::connect(menu, &QMenu::aboutToShow, &bar, [onUpdate = handlers.onUpdate, items] {
            for (const Item& item : items) {
                if (item.action) {
                    const CMenuItemState state = onUpdate(item.command);
                    item.action->setEnabled(state.enabled);
                    SetChecked(*item.action, state.checked);
                }
            }
        });
        // The frame hears of every change of highlight as a status tip; these are the changes
        // that bring none: a hover reported before its tip, and the menu closing.
        QObject::connect(menu, &QMenu::hovered, &bar, [onHighlight = handlers.onHighlight] { onHighlight(); });
        QObject::connect(menu, &QMenu::aboutToHide, &bar, [onHighlight = handlers.onHighlight] { onHighlight(); });
        m_items.insert(m_items.end(), items.begin(), items.end());
        m_menus.emplace_back(menu);
    }
}

void CQtMenuBar::CheckItem(UINT command, bool checked) {
    if (QAction* action = FindItem(command)) {
        SetChecked(*action, checked);
    }
}

UINT CQtMenuBar::HighlightedCommand() const {
    for (const QPointer<QMenu>& menu : m_menus) {
        if (!menu || !menu->isVisible()) {
            continue;
        }
        if (const QAction* active = menu->activeAction(); active && !active->isSeparator()) {
            for (const Item& item : m_items) {
                if (item.action == active) {
                    return item.command;
                }
            }
        }
    }
    return 0;
}

QAction* CQtMenuBar::FindItem(UINT command) const {
    for (const Item& item : m_items) {
        if (item.command == command) {
            return item.action;
        }
    }
    return nullptr;
}
