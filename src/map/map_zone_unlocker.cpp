#include "map/map_zone_unlocker.h"

namespace game {

COMPONENT(mapZoneUnlocker, METHODS(unlockMapZone));

} // namespace game
