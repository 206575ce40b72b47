#pragma once

#include "game.h"

namespace game {

/// Throws out an item when its unit dies.
class SpawnItemOnDestroy : public Component {
public:
    Ref<SceneObject> itemToSpawn;
    Vec3 SpawnOffset{0, 1.5f, 0};
    float spawnUpForce = 5; ///< Metres a second.

    void Death();

private:
    Sequence throwOut();

    bool dropped = false;
};

} // namespace game
