#pragma once

#include "game.h"

namespace game {

/// A device that each use turns on or off.
class simpleEventSystem : public Component {
public:
    EventList eventToCallOnActivate;
    EventList eventToCallOnDisable;

    bool activated = false;

    void activateDevice();
};

} // namespace game
