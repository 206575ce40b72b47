#pragma once

// Components that only mark a place in a scene.

#include "game.h"

namespace game {

/// Where a fighter may start.
class PlayerSpawnPoint : public Component {
public:
    Ref<SceneObject> defaultPlayerTemplate;
};

/// A trigger volume on a wall that the player can stick to.
class StickAnimController : public Component {};

} // namespace game
