/*
 * Turns a trigger call into shots and carries on what follows from them frame by frame.
 * shootWeapon passes the gates, plays the effects and fires each muzzle; a muzzle spawns its
 * projectiles, settles ray hits at once and then spends a round. onFrame ejects the casings, winds
 * the fire clip back or reloads, locks targets and continues a burst by calling shootWeapon again.
 * The two sides communicate through lastShoot, shellCreated, the two animation flags and the burst
 * counter. The camera transform, weaponsManager and IKWeaponManager must be set before the first
 * shot.
 */
#include "weapons/firing/player_weapon_system.h"

#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/physics.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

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

namespace {

/// A ray weapon that misses draws its tracer this far ahead, in this many seconds.
constexpr float missReach = 50;
// 50 units in 0.3 seconds is a tracer speed of about 167 units a second.
constexpr float missTrailSeconds = 0.3f;

} // namespace

// shootAtKeyDown is true for a press and false for a release; abilities, homing weapons and the
// last call of a burst depend on the difference.
void playerWeaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {
    if (!passesGates(shootAtKeyDown)) return;
    const weaponInfo& weapon = weaponSettings;
    // Begins the burst with this shot. The test of shootingBurst keeps the calls from
    // continueBurst from refilling the counter, which would make the burst endless.
    if (weapon.automatic && weapon.useBurst && weapon.burstAmount > 0 && !shootingBurst) {
        shootingBurst = true;
        currentBurstAmount = weapon.burstAmount;
    }
    playShotEffects(isThirdPersonView);
    // Decided once, before anything is spawned, and shared by all muzzles of this shot.
    const bool otherSurface = muzzleSeesOtherSurface(isThirdPersonView);
    if (weaponHasAnimation && weapon.useFireAnimation) {
        // The speed is set again for each shot because returnFireAnimation leaves it negative
        // after playing the clip backward.
        weaponAnimation->setSpeed(weapon.animation, weapon.animationSpeed);
        weaponAnimation->play(weapon.animation);
        animationForwardPlayed = true;
        if (weapon.cockSound) playSound(weapon.cockSound);
    }
    // Asks onFrame for a casing. Weapons that eject on reload leave the flag alone.
    if (!weapon.createShellsOnReload) shellCreated = false;
    const Vec3 aimDirection = mainCameraTransform->forward();
    for (int muzzle = 0; muzzle < weapon.projectilePosition.size(); muzzle++)
        fireMuzzle(muzzle, aimDirection, otherSurface);
    // fireMuzzle sets the same values, but an ability may have no muzzle at all; without this,
    // fireRate would not hold it back.
    if (weapon.weaponWithAbility) {
        lastShoot = Clock::now();
        destroyShellsTimer = 0;
    }
    pushShooter();
    // Must follow the muzzle loop, since fireProjectile still reads the locked targets and the
    // flag.
    if (weapon.isHommingProjectile && !shootAtKeyDown && aimingHommingProjectile) {
        removeLocatedEnemiesIcons();
        aimingHommingProjectile = false;
    }
}

// More than a test: it can run ability actions, play the empty click, change the weapon and make
// the shooter visible to the AI. Call it once for each trigger call.
bool playerWeaponSystem::passesGates(bool shootAtKeyDown) {
    const weaponInfo& weapon = weaponSettings;
    if (!IKWeaponManager->weaponCanFire() || IKWeaponManager->isWeaponMoving() || reloading) return false;
    // These come before the ammunition and rate tests, so an ability's button actions run even if
    // no shot follows.
    if (weapon.weaponWithAbility) {
        if (shootAtKeyDown && weapon.useDownButton) weapon.downButtonAction();
        if (!shootAtKeyDown && weapon.useUpButton) weapon.upButtonAction();
    }
    // Below 1 rather than equal to 0, because several muzzles can take the clip below zero.
    if (weapon.clipSize < 1 && weapon.weaponUsesAmmo) {
        // With rounds left the reload is on its way; without, the weapon clicks.
        if (weapon.remainAmmo != 0 || weapon.infiniteAmmo) return false;
        playWeaponSoundEffect(false);
        if (weaponsManager->changeToNextWeaponIfAmmoEmpty) weaponsManager->changeToNextWeaponWithAmmo();
        return false;
    }
    // The comparison is strict: after a shot at 10.0 with a fireRate of 0.5, a call at exactly
    // 10.5 is still refused.
    if (!(Clock::now() > lastShoot + weapon.fireRate)) return false;
    if (weapon.shootAProjectile || weapon.launchProjectile) weaponsManager->setVisibleToAIState(true);
    if (!shot::passesHomingGate(weapon.isHommingProjectile, shootAtKeyDown, !locatedEnemies.empty(),
                                aimingHommingProjectile))
        return false;
    // The fire clip, and its backward run if there is one, has to finish first. A long clip can
    // thus make the weapon slower than fireRate allows.
    return !(weaponHasAnimation && weapon.useFireAnimation && (animationForwardPlayed || animationBackPlayed));
}

// True when the camera and the first muzzle look at different colliders. fireProjectile then
// leaves out its aim correction and resolves the hit with a ray from the camera, even for a weapon
// that normally sends a flying projectile.
bool playerWeaponSystem::muzzleSeesOtherSurface(bool isThirdPersonView) {
    const List<Ref<Transform>>& muzzles = weaponSettings.projectilePosition;
    if (isThirdPersonView || muzzles.empty()) return false;
    // In first person the barrel may poke into a wall that the eye does not see; the camera's hit then counts.
    const Vec3 forward = mainCameraTransform->forward();
    hitCamera = Physics::castRay(mainCameraTransform->position(), forward, infinity, layer);
    if (!hitCamera) return false;
    hitWeapon = Physics::castRay(muzzles[0]->position(), forward, infinity, layer);
    // If the muzzle's ray meets nothing there is no obstacle at the barrel, so the shot stays a
    // normal one.
    return hitWeapon && hitWeapon.collider != hitCamera.collider;
}

// With 2 muzzles and 8 projectiles per shot, 16 projectiles leave and useAmmo is called twice.
void playerWeaponSystem::fireMuzzle(int muzzleIndex, Vec3 aimDirection, bool otherSurface) {
    const Ref<Transform> muzzle = weaponSettings.projectilePosition[muzzleIndex];
    for (int i = 0; i < weaponSettings.projectilesPerShoot; i++)
        fireProjectile(muzzleIndex, muzzle, aimDirection, otherSurface);
    // One round for each muzzle, however many projectiles leave it.
    useAmmo();
    lastShoot = Clock::now();
    destroyShellsTimer = 0;
}

// The steps build on each other: spawn, aim, launch, spread, record, target and finally the ray.
// The ray comes last because it may destroy the projectile.
void playerWeaponSystem::fireProjectile(int muzzleIndex, Ref<Transform> muzzle, Vec3 aimDirection, bool otherSurface) {
    const weaponInfo& weapon = weaponSettings;
    surfaceFound = false;
    const auto projectile = shot::spawnProjectile(weaponProjectile, muzzle, mainCameraTransform->rotation());
    newProjectileSceneObject = projectile->object;
    // The muzzle sits beside the camera's line of sight, so the projectile is turned towards the
    // point the camera sees. If nothing is hit it keeps its spawn rotation.
    if (!weapon.launchProjectile && !otherSurface && !weapon.fireWeaponForward) {
        surfaceFoundHit =
            shot::castPastShooter(mainCameraTransform->position(), aimDirection, layer, playerCollider, true);
        if (surfaceFoundHit) {
            newProjectileSceneObject->lookAt(surfaceFoundHit.point);
            surfaceFound = true;
        }
    }
    if (weapon.launchProjectile) {
        currentProjectileRigidbody = newProjectileSceneObject->get<RigidBody>();
        currentProjectileRigidbody->setKinematic(true);
        const Vec3 up = gravitySystemManager ? gravitySystemManager->getCurrentNormal() : Vec3::up;
        // Just a character whose up differs from the world's gives the projectile its own gravity,
        // directed against that up.
        if (up != Vec3::up) newProjectileSceneObject->getOrAdd<artificialObjectGravity>()->setCurrentGravity(-up);
        // Has to precede the launch, which is made towards the point found here.
        if (weapon.useParableSpeed) findAimPoint(aimDirection);
        launchCurrentProjectile(newProjectileSceneObject);
    }
    Quat spread;
    // Applied after lookAt, which would overwrite it. The same rotation is passed on to
    // resolveRayHit, so the ray scatters too; without spread it stays the identity.
    if (weapon.useProjectileSpread) {
        spread = setProjectileSpread();
        newProjectileSceneObject->setRotation(newProjectileSceneObject->rotation() * spread);
    }
    newProjectileInfo = shotRecord(aimDirection);
    projectile->setProjectileInfo(newProjectileInfo);
    if (weapon.isSeeker) setSeekerProjectileInfo(projectile, muzzle);
    // Each muzzle's projectiles chase the target locked in its turn.
    if (aimingHommingProjectile && muzzleIndex < locatedEnemies.size())
        projectile->setEnemy(locatedEnemies[muzzleIndex]);
    if (otherSurface || weapon.useRayCastShoot) resolveRayHit(projectile, muzzle, aimDirection, spread, otherSurface);
}

// Settles the shot immediately. The ray starts at the camera, except for a weapon that fires along
// its own forward direction; an obstacle at the barrel brings even that one back to the camera.
void playerWeaponSystem::resolveRayHit(Ref<projectileSystem> projectile, Ref<Transform> muzzle, Vec3 aimDirection,
                                       Quat spread, bool otherSurface) {
    const weaponInfo& weapon = weaponSettings;
    Vec3 origin = mainCameraTransform->position();
    Vec3 direction = aimDirection;
    if (weapon.fireWeaponForward && !otherSurface) {
        origin = muzzle->position();
        direction = object->forward();
    }
    direction = spread * direction;
    bool passedShooter = false;
    hit = shot::castPastShooter(origin, direction, layer, playerCollider, false, &passedShooter);
    // Past the shooter into nothing: the projectile is left as it is.
    if (!hit && passedShooter) return;
    if (hit) {
        // The tracer goes first: it is started from the projectile, which the hit may use up.
        if (weapon.useFakeProjectileTrails) projectile->creatFakeProjectileTrail(hit.point);
        projectile->rayCastShoot(hit.collider, hit.point, direction);
        return;
    }
    if (weapon.useFakeProjectileTrails) {
        // Travel time and lifetime are set before the tracer starts. There is no surface to stop
        // it in this case, so its lifetime ends it.
        projectile->setFakeProjectileTrailSpeedMultiplier(missTrailSeconds);
        projectile->setDestroyTrailAfterTimeState(true);
        projectile->creatFakeProjectileTrail(origin + direction * missReach);
    }
    // Last, because the tracer must have left the projectile before that is destroyed.
    projectile->destroyProjectile();
}

projectileInfo playerWeaponSystem::shotRecord(Vec3 aimDirection) const {
    projectileInfo info;
    // Copies just the ShotSettings part of the weapon's record, with the values of this moment,
    // including any special ammunition mode. The fields below are not part of it and are filled in
    // separately.
    static_cast<ShotSettings&>(info) = weaponSettings;
    info.owner = playerControllerSceneObject;
    info.targetToDamageLayer = weaponsManager->targetToDamageLayer;
    info.targetForScorchLayer = weaponsManager->targetForScorchLayer;
    info.forwardDirection = aimDirection;
    info.impactDecalIndex = impactDecalIndex;
    return info;
}

// Later tests override earlier ones: third-person carrying replaces the first-person amount, and
// first-person aiming replaces both. With spreadAmount 5 and lowerSpreadAmount 1, aiming in first
// person gives 1 with both aiming options on, 5 with just useSpreadAming, and 0 without it. Aiming
// in third person changes nothing.
Quat playerWeaponSystem::setProjectileSpread() const {
    const weaponInfo& weapon = weaponSettings;
    float amount = 0;
    if (carryingWeaponInFirstPerson) amount = weapon.spreadAmount;
    if (carryingWeaponInThirdPerson)
        amount = weapon.sameSpreadInThirdPerson ? weapon.spreadAmount : weapon.thirdPersonSpreadAmount;
    if (aimingInFirstPerson) {
        if (!weapon.useSpreadAming)
            amount = 0;
        else if (weapon.useLowerSpreadAiming)
            amount = weapon.lowerSpreadAmount;
    }
    return shot::spread(amount);
}

// Called once for each shot, so several muzzles or projectiles do not multiply the push.
void playerWeaponSystem::pushShooter() {
    const weaponInfo& weapon = weaponSettings;
    if (!weapon.applyForceAtShoot) return;
    forceDirection = shot::shooterPush(mainCameraTransform, weapon.forceDirection, weapon.forceAmount);
    weaponsManager->externalForce(forceDirection);
}

// Like the secondary actions below, this goes past passesGates: neither ammunition, fireRate nor a
// reload holds it back.
void playerWeaponSystem::checkWeaponAbilityHoldButton() {
    if (weaponSettings.weaponWithAbility && weaponSettings.useHoldButton) weaponSettings.holdButtonAction();
}

void playerWeaponSystem::activateSecondaryAction() {
    if (weaponSettings.useSecondaryAction) weaponSettings.secondaryAction();
}

void playerWeaponSystem::activateSecondaryActionOnDownPress() {
    if (weaponSettings.useSecondaryActionOnDownPress) weaponSettings.secondaryActionOnDownPress();
}

void playerWeaponSystem::activateSecondaryActionOnUpPress() {
    if (weaponSettings.useSecondaryActionOnUpPress) weaponSettings.secondaryActionOnUpPress();
}

void playerWeaponSystem::activateSecondaryActionOnUpHold() {
    if (weaponSettings.useSecondaryActionOnHoldPress) weaponSettings.secondaryActionOnHoldPress();
}

void playerWeaponSystem::onFrame() {
    // Stands before the early return so that casings are also cleared away after the weapon has
    // been lowered or put away.
    shot::removeShellsAfterWhile(shells, destroyShellsTimer);
    // In third person the weapon must be aimed for the rest to run; in first person carrying it is
    // enough.
    if (!(aimingInThirdPerson || carryingWeaponInFirstPerson)) return;
    const weaponInfo& weapon = weaponSettings;
    const bool fireAnimation = weaponHasAnimation && weapon.useFireAnimation;
    // Must be worked out before returnFireAnimation, which clears animationForwardPlayed; the
    // casing would otherwise miss the end of the clip.
    const bool fireClipDone = fireAnimation && animationForwardPlayed && !weaponAnimation->isPlaying(weapon.animation);
    if (!shellCreated && !weapon.createShellsOnReload && (!fireAnimation || fireClipDone)) createShells();
    // During a reload neither the backward clip nor a second automatic reload is started.
    if (!reloading) returnFireAnimation();
    lockOnTargets();
    continueBurst();
}

void playerWeaponSystem::returnFireAnimation() {
    const weaponInfo& weapon = weaponSettings;
    const bool fireAnimation = weaponHasAnimation && weapon.useFireAnimation;
    if (!fireAnimation || (weapon.clipSize <= 0 && weapon.weaponUsesAmmo)) {
        // Only a clip of exactly 0 reloads by itself; several muzzles that took it below wait for the reload input.
        const bool rounds = weapon.remainAmmo > 0 || weapon.infiniteAmmo;
        if (weapon.clipSize == 0 && weapon.weaponUsesAmmo && rounds && weapon.autoReloadWhenClipEmpty) reloadWeapon();
        return;
    }
    // Without a backward run the flags are dropped at once, so the clip does not hold up the next
    // shot.
    if (!weapon.playAnimationBackward) {
        animationForwardPlayed = animationBackPlayed = false;
        return;
    }
    // Read before the clip is started backward below, so the second branch is first considered on
    // a later frame.
    const bool playing = weaponAnimation->isPlaying(weapon.animation);
    if (animationForwardPlayed && !playing) {
        // Playing backward has to begin at the clip's end; from time 0 it would be over
        // immediately.
        weaponAnimation->setTime(weapon.animation, weaponAnimation->length(weapon.animation));
        weaponAnimation->setSpeed(weapon.animation, -weapon.animationSpeed);
        weaponAnimation->play(weapon.animation);
        animationBackPlayed = true;
        animationForwardPlayed = false;
    } else if (animationBackPlayed && !playing) {
        animationBackPlayed = false;
    }
}

// With burstAmount 3, three calls follow the opening shot: the counter goes to 2 and 1 with a
// press, then to 0 with a release. The counter drops even if a gate refuses the call, so a burst
// on an empty clip runs out instead of staying open.
void playerWeaponSystem::continueBurst() {
    const weaponInfo& weapon = weaponSettings;
    if (!shootingBurst || !(Clock::now() > lastShoot + weapon.fireRate)) return;
    if (weaponHasAnimation && weapon.useFireAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    currentBurstAmount--;
    const bool thirdPerson = !weaponsManager->isFirstPersonActive();
    if (currentBurstAmount > 0) {
        shootWeapon(thirdPerson, true);
        return;
    }
    shootWeapon(thirdPerson, false);
    // Cleared after the last call; cleared before it, that call would start a new burst.
    shootingBurst = false;
}

} // namespace game
