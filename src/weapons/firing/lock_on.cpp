#include "weapons/firing/player_weapon_system.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(autoShootOnTag, layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0), shootAtLayerToo,
               locatedEnemyIconName, tagToLocate, activateLaunchParableThirdPerson, activateLaunchParableFirstPerson,
               useParableSpeed, parableDirectionTransform, shakeUpperBodyWhileShooting, (shakeAmount, "degrees"),
               shakeSpeed, shakeUpperBodyShootingDualWeapons, (dualWeaponShakeAmount, "degrees"),
               dualWeaponShakeSpeed));

} // namespace game
