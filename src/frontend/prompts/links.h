#pragma once

#include "game.h"

namespace game {

/// The addresses that the rate, more-games and privacy buttons open.
class links : public Component {
public:
    struct Addresses {
        std::string rate_us_link;
        std::string more_games_link;
        std::string more_games_link1;
    };

    static Addresses& all() { return appWide<Addresses>(); }
};

} // namespace game
