#pragma once

#include "game.h"

namespace game {

/// The scene's checkpoints. None can be reached yet.
class checkpointSystem : public Component {
public:
    enum class deathLoadCheckpoint { reloadScene, respawn, none };

    deathLoadCheckpoint deathLoackCheckpointType{};
    Ref<Component> currentCheckpointElement;

    bool thereIsLasCheckpoint() const { return bool(currentCheckpointElement); }
    void respawnPlayer(Ref<SceneObject>) { notBuilt("checkpointSystem::respawnPlayer"); }
};

} // namespace game
