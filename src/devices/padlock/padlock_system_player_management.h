#pragma once

#include "game.h"

namespace game {

class padlockSystem;

/// On the player: passes the player's mouse-wheel actions to the padlock in use.
class padlockSystemPlayerManagement : public Component {
public:
    bool usingPadlock = false;
    Ref<padlockSystem> currentPadlockSystem;

    void setCurrentPadlockSystem(Ref<padlockSystem> padlock) { currentPadlockSystem = padlock; }
    void setUsingPadlockState(bool state) { usingPadlock = state; }
    void inputRotateWheel(bool directionUp);
};

} // namespace game
