#pragma once

#include "foundation/menu/menu_pause.h"

namespace game {

/// The names of the player's menus that their owners report open, in the order of the in-game list.
inline std::vector<std::string> openMenus(const menuPause& pause) {
    std::vector<std::string> open;
    for (const auto& menu : pause.ingameMenuInfoList)
        if (menu.menuOpened) open.push_back(menu.Name);
    return open;
}

} // namespace game
