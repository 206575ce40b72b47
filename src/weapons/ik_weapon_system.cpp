#include "weapons/ik_weapon_system.h"

#include "weapons/firing/player_weapon_system.h"

namespace game {

COMPONENT(IKWeaponSystem, FIELDS(weaponSystemManager, weaponEnabled));
RECORD(IKWeaponSystem::weaponShotShakeInfo,
       FIELDS(shotForce, shakeSmooth, (shakeDuration, "s", 0), shakePosition, (shakeRotation, "degrees")));

std::string IKWeaponSystem::getWeaponSystemName() const { return weaponSystemManager->weaponSettings.Name; }

} // namespace game
