#pragma once

#include "game.h"

namespace game {

/// A device that sends one message when it is used.
class simpleActionButton : public Component {
public:
    Ref<SceneObject> objectToActive;
    std::string functionName;

    void activateDevice() { objectToActive->send(functionName); }
};

} // namespace game
