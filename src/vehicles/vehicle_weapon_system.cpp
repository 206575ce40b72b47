/*
 * Registers the weapon list and each weapon's record, keeping the reserved ammunition as state.
 */
#include "vehicles/vehicle_weapon_system.h"

namespace game {

COMPONENT(vehicleWeaponSystem, FIELDS(weapons));
RECORD(vehicleWeaponSystem::vehicleWeapons, FIELDS(Name, enabled, (ammoLimit, "", 0)), STATE(auxRemainAmmo));

} // namespace game
