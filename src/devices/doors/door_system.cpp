#include "devices/doors/door_system.h"

namespace game {

COMPONENT(doorSystem, FIELDS(doorsInfo));
RECORD(doorSystem::singleDoorInfo, FIELDS(doorMesh));

} // namespace game
