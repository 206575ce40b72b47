/*
 * Registers the checkpoint component's field, its state and its enum values.
 */
#include "inventory/checkpoint_system.h"

namespace game {

COMPONENT(checkpointSystem, FIELDS(deathLoackCheckpointType), STATE(currentCheckpointElement));
ENUM(checkpointSystem::deathLoadCheckpoint, reloadScene, respawn, none);

} // namespace game
