#pragma once

#include "game.h"

namespace game {

/// The main menu.
class main_menu_1 : public Component {
public:
    /// A level's Next button sets this, so that the menu opens on the level selection.
    static bool& coming_from_inner_scene() { return appWide<ClassWide>().comingFromInnerScene; }

private:
    struct ClassWide {
        bool comingFromInnerScene = false;
    };
};

} // namespace game
