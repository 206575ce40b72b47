#pragma once

#include "game.h"

namespace game {

/// Something to pick up. So far it only has the amount that its label shows.
class pickUpObject : public Component {
public:
    int amount = 0;
};

} // namespace game
