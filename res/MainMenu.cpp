// Menu 128, the main frame's menu bar.
#include <array>

#include "res/PrismelResources.h"
#include "res/resource.h"

namespace {

constexpr MenuItemResource Separator{nullptr, 0};

constexpr std::array<MenuItemResource, 4> FileItems{{
    {"&New\tCtrl+N", ID_FILE_NEW},
    {"&Done", ID_GAME_DONE},
    Separator,
    {"E&xit", ID_APP_EXIT},
}};

constexpr std::array<MenuItemResource, 4> OptionsItems{{
    {"&Board size", ID_OPTIONS_BOARDSIZE},
    {"&Marble number", ID_OPTIONS_MARBLES},
    Separator,
    {"&Show actual board", ID_OPTIONS_SHOWACTUAL},
}};

constexpr std::array<MenuItemResource, 1> HelpItems{{
    {"&About Prismel...", ID_APP_ABOUT},
}};

constexpr std::array<PopupResource, 3> Popups{{
    {"&File", FileItems},
    {"Options", OptionsItems},
    {"&Help", HelpItems},
}};

constexpr std::array<MenuResource, 1> Menus{{
    {IDR_MAINFRAME, Popups},
}};

}  // namespace

constinit const std::span<const MenuResource> PrismelMenus{Menus};
