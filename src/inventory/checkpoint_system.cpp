#include "inventory/checkpoint_system.h"

namespace game {

COMPONENT(checkpointSystem, FIELDS(deathLoackCheckpointType));
ENUM(checkpointSystem::deathLoadCheckpoint, reloadScene, respawn, none);

} // namespace game
