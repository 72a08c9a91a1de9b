// Building the menu bar and keeping its items' state.
#include "Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Sets a menu item's state as the enabling handler decides it.
class CMenuItemCmdUI : public CCmdUI {
public:
    CMenuItemCmdUI(UINT id, QAction& action) : CCmdUI(id), m_action(action) {}

    void Enable(bool on) override {
        CCmdUI::Enable(on);
        m_action.setEnabled(on);
    }
    void SetCheck(int check) override {
        CCmdUI::SetCheck(check);
        SetChecked(m_action, check != 0);
    }

    // Only a checked item is checkable, so that an unchecked one shows no empty box.
    static void SetChecked(QAction& action, bool checked) {
        action.setCheckable(checked);
        action.setChecked(checked);
    }

private:
    QAction& m_action;
};

QString PromptOf(UINT command) {
    return QString::fromStdString(StringField(AfxLoadString(command), 0));
}

}  // namespace

void CMenu::Load(const MenuResource& resource, QMenuBar* bar, QObject* context,
                 CommandHandler onCommand, UpdateHandler onUpdate) {
    m_pBar = bar;
    for (const PopupResource& popup : resource.popups) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(popup.title));
        std::vector<std::pair<UINT, QAction*>> items;
        for (const MenuItemResource& item : popup.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setStatusTip(PromptOf(item.command));
            QObject::connect(action, &QAction::triggered, context,
                             [onCommand, command = item.command] { onCommand(command); });
            items.emplace_back(item.command, action);
        }
        QObject::connect(menu, &QMenu::aboutToShow, context, [onUpdate, items] {
            for (const auto& [command, action] : items) {
                CMenuItemCmdUI ui(command, *action);
                onUpdate(ui);
            }
        });
        m_items.insert(m_items.end(), items.begin(), items.end());
    }
}

UINT CMenu::CheckMenuItem(UINT command, UINT check) {
    QAction* action = FindItem(command);
    if (!action) {
        return MENU_ITEM_NOT_FOUND;
    }
    const UINT previous = action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    CMenuItemCmdUI::SetChecked(*action, (check & MF_CHECKED) != 0);
    return previous;
}

QAction* CMenu::FindItem(UINT command) const {
    for (const auto& [id, action] : m_items) {
        if (id == command) {
            return action;
        }
    }
    return nullptr;
}
