#pragma once

#include "game.h"

namespace game {

/// Marks an object as one that a player may take control of.
class objectToOverrideSystem : public Component {
public:
    bool canBeOverriden = true;
    Ref<SceneObject> objectToOverride; ///< What is really controlled; this object when not set.

    bool canBeOverridenActive() const { return canBeOverriden; }
    Ref<SceneObject> getObjectToOverride() const { return objectToOverride ? objectToOverride : object; }
};

} // namespace game
