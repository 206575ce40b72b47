#pragma once

#include "game.h"

namespace game {

/// A weapon that holds objects at a distance. So far it never holds one.
class gravityGun : public Component {
public:
    bool grabbed = false;

    bool isCarryingObject() const { return grabbed; }
    void checkIfDropObject(Ref<SceneObject>) { notBuilt("gravityGun::checkIfDropObject"); }
};

} // namespace game
