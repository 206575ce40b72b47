/*
 * Chooses where a lobbed projectile flies and which targets homing and seeking projectiles follow.
 * findAimPoint() leaves its result in `aimedZone` and `objectiveFound`, which
 * launchCurrentProjectile() and getParableSpeed() read, so the aim point has to be settled before
 * a lob. Locked targets gather in `locatedEnemies`, which also tells removeLocatedEnemiesIcons()
 * whose markers to take away.
 */
#include "weapons/firing/player_weapon_system.h"

#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(autoShootOnTag, layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0), shootAtLayerToo,
               locatedEnemyIconName, tagToLocate, activateLaunchParableThirdPerson, activateLaunchParableFirstPerson,
               useParableSpeed, parableDirectionTransform, shakeUpperBodyWhileShooting, (shakeAmount, "degrees"),
               shakeSpeed, shakeUpperBodyShootingDualWeapons, (dualWeaponShakeAmount, "degrees"),
               dualWeaponShakeSpeed));

// A surface hit already stored in `surfaceFoundHit` wins and saves the ray; otherwise the ray
// starts at the camera.
void playerWeaponSystem::findAimPoint(Vec3 aimDirection) {
    if (surfaceFound) {
        aimedZone = surfaceFoundHit.point;
        objectiveFound = true;
        return;
    }
    bool passedShooter = false;
    const RayHit target = shot::castPastShooter(mainCameraTransform->position(), aimDirection, layer, playerCollider,
                                                false, &passedShooter);
    // A ray that passed the shooter into nothing keeps the aim point of before.
    if (target) {
        aimedZone = target.point;
        objectiveFound = true;
    } else if (!passedShooter) {
        objectiveFound = false;
    }
}

void playerWeaponSystem::launchCurrentProjectile(Ref<SceneObject> projectile) {
    const weaponInfo& weapon = weaponSettings;
    // The arc starts at the projectile's own position, so it must already stand at its launch
    // place. Without `useParableSpeed` a zero arc is passed.
    const Vec3 arc = weapon.useParableSpeed ? getParableSpeed(projectile->position(), aimedZone) : Vec3{};
    shot::launch(projectile->get<RigidBody>(), weapon.useParableSpeed, arc, weapon.parableDirectionTransform,
                 weapon.projectileSpeed);
}

Vec3 playerWeaponSystem::getParableSpeed(Vec3 origin, Vec3 target) const {
    return shot::parableSpeed(object, origin, target, objectiveFound);
}

void playerWeaponSystem::setSeekerProjectileInfo(Ref<projectileSystem> projectile, Ref<Transform> muzzle) {
    closestEnemy = shot::seekerTarget(weaponSettings.tagToLocate, muzzle, object, weaponsManager->targetToDamageLayer,
                                      mainCamera, usingScreenSpaceCamera, playerCollider);
    // Without a find, `closestEnemy` is null and the projectile keeps the target it had.
    if (closestEnemy) projectile->setEnemy(closestEnemy);
}

void playerWeaponSystem::lockOnTargets() {
    // One lock for each muzzle position: with 4 entries in `projectilePosition`, a fifth target is
    // not taken.
    if (!aimingHommingProjectile || locatedEnemies.size() >= weaponSettings.projectilePosition.size()) return;
    const Ref<SceneObject> target = shot::lockOnTarget(mainCameraTransform, weaponsManager->targetToDamageLayer,
                                                       playerControllerSceneObject, weaponSettings.tagToLocate);
    // This runs repeatedly while aiming, so a target already locked must not use up a second place
    // or get a second marker.
    if (!target || locatedEnemies.contains(target)) return;
    locatedEnemies.add(target);
    shot::markLockedTarget(playerScreenObjectivesManager, target, weaponSettings.locatedEnemyIconName);
}

void playerWeaponSystem::removeLocatedEnemiesIcons() {
    // The markers are found through the list, so it may be emptied only afterwards.
    shot::removeLockedTargetMarks(playerScreenObjectivesManager, locatedEnemies);
    locatedEnemies.clear();
}

} // namespace game
