#pragma once

#include "game.h"

namespace game {

/// A breakable crate, as far as a grab needs it: whether it may break now.
class crate : public Component {
public:
    bool canBeBroken = true;

    void crateCanBeBrokenState(bool state) { canBeBroken = state; }
};

} // namespace game
