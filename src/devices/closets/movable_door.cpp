/*
 * Only registers the hinged door's two settings; nothing here turns it.
 */
#include "devices/closets/movable_door.h"

namespace game {

COMPONENT(movableDoor, FIELDS((rotationSpeed, "1/s", 0), (limitXAxis, "degrees", 0, 360)));

} // namespace game
