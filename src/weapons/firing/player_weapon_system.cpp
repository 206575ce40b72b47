#include "weapons/firing/player_weapon_system.h"

namespace game {

COMPONENT(playerWeaponSystem, FIELDS(weaponSettings));
RECORD(playerWeaponSystem::weaponInfo, FIELDS(Name, (ammoLimit, "", 0)), STATE(auxRemainAmmo));

} // namespace game
