#pragma once

#include "game.h"

namespace game {

/// On a moving part: names the object that carries whatever stands on the part, grabs it or marks it.
class parentAssignedSystem : public Component {
public:
    Ref<SceneObject> parentSceneObject;

    void assignParent(Ref<SceneObject> newParent) { parentSceneObject = newParent; }
    Ref<SceneObject> getAssignedParent() const { return parentSceneObject; }
};

} // namespace game
