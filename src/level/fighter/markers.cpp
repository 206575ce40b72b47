/*
 * Registers the two marker components; only the spawn point has a field.
 */
#include "level/fighter/markers.h"

namespace game {

COMPONENT(PlayerSpawnPoint, FIELDS(defaultPlayerTemplate));
COMPONENT(StickAnimController);

} // namespace game
