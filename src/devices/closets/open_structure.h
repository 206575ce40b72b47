#pragma once

#include "game.h"
#include "platform/render/material.h"

namespace game {

/// Fades a group of objects (walls, a roof) out so that the player sees inside, and back in. Faded out they stay
/// active but lose their colliders.
class openStructure : public Component {
public:
    List<Ref<SceneObject>> objectsToFade; ///< Each with a renderer and a collider.
    Shader transparent = Shader::seeThrough;
    Shader normalShader = Shader::lit;

    bool activate = false; ///< A fade runs.
    bool changed = false;  ///< The see-through shading is on.
    int option = 1;        ///< -1 fades out, 1 fades in.

    /// Turns the fade's direction round and starts it.
    void changeStructureState();

    void onFrame() override;

private:
    void fadeStep();
    void finishFade();
};

} // namespace game
