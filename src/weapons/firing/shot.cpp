#include "weapons/firing/player_weapon_system.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(automatic, useBurst, (burstAmount, "", 0), (fireRate, "s", 0), (reloadTimeThirdPerson, "s", 0),
               (reloadTimeFirstPerson, "s", 0), useReloadDelayThirdPerson, (reloadDelayThirdPerson, "s", 0),
               useReloadDelayFirstPerson, (reloadDelayFirstPerson, "s", 0), usePreReloadDelayThirdPerson,
               (preReloadDelayThirdPerson, "s", 0), usePreReloadDelayFirstPerson, (preReloadDelayFirstPerson, "s", 0),
               (projectilesPerShoot, "", 0), useProjectileSpread, (spreadAmount, "degrees"), sameSpreadInThirdPerson,
               (thirdPersonSpreadAmount, "degrees"), useSpreadAming, useLowerSpreadAiming,
               (lowerSpreadAmount, "degrees"), fireWeaponForward, applyForceAtShoot, forceDirection, forceAmount));
CONCERN(playerWeaponSystem,
        STATE((lastShoot, "s"), shootingBurst, currentBurstAmount, aimingHommingProjectile, locatedEnemies,
              objectiveFound, aimedZone, forceDirection),
        CODE_ONLY(closestEnemy, surfaceFound, surfaceFoundHit, hit, hitCamera, hitWeapon, newProjectileSceneObject,
                  newProjectileInfo, currentProjectileRigidbody, usingScreenSpaceCamera, targetOnScreen, screenPoint),
        METHODS(checkWeaponAbilityHoldButton, activateSecondaryAction, activateSecondaryActionOnDownPress,
                activateSecondaryActionOnUpPress, activateSecondaryActionOnUpHold, removeLocatedEnemiesIcons));

} // namespace game

namespace game {

void playerWeaponSystem::onFrame() { notBuilt("playerWeaponSystem::onFrame"); }
void playerWeaponSystem::shootWeapon(bool, bool) { notBuilt("playerWeaponSystem::shootWeapon"); }
void playerWeaponSystem::checkWeaponAbilityHoldButton() {
    notBuilt("playerWeaponSystem::checkWeaponAbilityHoldButton");
}
void playerWeaponSystem::activateSecondaryAction() { notBuilt("playerWeaponSystem::activateSecondaryAction"); }
void playerWeaponSystem::activateSecondaryActionOnDownPress() {
    notBuilt("playerWeaponSystem::activateSecondaryActionOnDownPress");
}
void playerWeaponSystem::activateSecondaryActionOnUpPress() {
    notBuilt("playerWeaponSystem::activateSecondaryActionOnUpPress");
}
void playerWeaponSystem::activateSecondaryActionOnUpHold() {
    notBuilt("playerWeaponSystem::activateSecondaryActionOnUpHold");
}
void playerWeaponSystem::removeLocatedEnemiesIcons() { notBuilt("playerWeaponSystem::removeLocatedEnemiesIcons"); }

} // namespace game
