/*
 * Turns a trigger press or release into a mounted weapon's shot and carries on its after-effects
 * frame by frame. `shootWeapon` passes the gates, plays the effects and fires each muzzle; each
 * projectile is spawned, turned, given its settings and, for ray weapons, resolved at once.
 * `onFrame` does the later work: shells, reload, animation, lock-on and the burst, which calls
 * `shootWeapon` again. The two sides meet in shared members: `lastShoot` spaces the shots, the two
 * animation flags hold them back, `shellCreated` asks for shells, and `locatedEnemies` gathers the
 * targets that a release hands out and then clears.
 */
#include "weapons/attachments/weapon_system.h"

#include "camera/rig/player_camera.h"
#include "damage/router/apply_damage.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

// The mounted weapon's shot: the player's weapon's shot on this weapon's own record, with the differences of a
// smaller weapon: no silencer, sound pool or trail, the motor told directly, and its rounds in the attachment panel.

namespace game {

// `shootAtKeyDown` is true for a press and false for a release; the ability actions and the homing
// gate depend on it, and only a release ends a lock-on. Nothing of the shot itself may be spent or
// played above the gates.
void weaponSystem::shootWeapon(bool isThirdPersonView, bool shootAtKeyDown) {
    if (!passesShotGates(shootAtKeyDown)) return;
    weaponInfo& record = weaponSettings;
    // The opening shot starts the burst. The later shots come back through here from
    // `continueBurst`, and `!shootingBurst` keeps them from refilling the counter, which would
    // make the burst endless.
    if (record.automatic && record.useBurst && record.burstAmount > 0 && !shootingBurst) {
        shootingBurst = true;
        currentBurstAmount = record.burstAmount;
    }
    playShotEffects(isThirdPersonView);
    const bool otherSurface = muzzleSeesOtherSurface(isThirdPersonView);
    if (weaponHasAnimation) {
        weaponAnimation->play(record.animation);
        animationForwardPlayed = true;
        playOnOwnSource(record.cockSound);
    }
    // Asks `onFrame` for this shot's shells; `createShells` sets the flag again, so they are
    // ejected once for each shot.
    shellCreated = false;

    const Vec3 aimDirection = mainCameraTransform->forward();
    for (int muzzle = 0; muzzle < record.projectilePosition.size(); ++muzzle) {
        fireMuzzle(muzzle, aimDirection, otherSurface);
        // Ammunition is counted by muzzle, not by projectile: two muzzles with
        // `projectilesPerShoot` 5 send out ten projectiles and call `useAmmo` twice.
        useAmmo();
        lastShoot = Clock::now();
        destroyShellsTimer = 0;
    }
    // The loop has already done this if there is a muzzle. An ability weapon without muzzles skips
    // the loop, and without these lines its fire rate would not hold back the next shot.
    if (record.weaponWithAbility) {
        lastShoot = Clock::now();
        destroyShellsTimer = 0;
    }
    if (record.applyForceAtShoot) {
        forceDirection = shot::shooterPush(mainCameraTransform, record.forceDirection, record.forceAmount);
        playerControllerManager->externalForce(forceDirection);
    }
    // Has to follow the loop, because `handOverShot` reads `locatedEnemies` and the aiming flag
    // for each projectile.
    if (record.isHommingProjectile && !shootAtKeyDown && aimingHommingProjectile) endLockOn();
}

/// The gates of a shot, in order; a homing weapon fires only on the release, after a lock-on.
bool weaponSystem::passesShotGates(bool shootAtKeyDown) {
    const weaponInfo& record = weaponSettings;
    if (!IKWeaponManager->weaponCanFire() || IKWeaponManager->isWeaponMoving() || reloading) return false;
    // The ability's actions run ahead of the clip and fire-rate gates, so they also run on an
    // empty clip or between two shots.
    if (record.weaponWithAbility) {
        if (shootAtKeyDown && record.useDownButton && record.downButtonAction.wiredCount() > 0)
            record.downButtonAction();
        if (!shootAtKeyDown && record.useUpButton && record.upButtonAction.wiredCount() > 0) record.upButtonAction();
    }
    // An empty clip always ends the attempt. The click is kept for a weapon with no reserve
    // either; with reserve rounds it stays silent, and `onFrame` can reload it.
    if (record.clipSize < 1) {
        if (record.remainAmmo == 0 && !record.infiniteAmmo) playOutOfAmmoClick();
        return false;
    }
    // The time must be strictly past: after a shot at 10.0 with a fire rate of 0.2, a call at
    // exactly 10.2 is still refused.
    if (Clock::now() <= lastShoot + record.fireRate) return false;
    if (record.shootAProjectile || record.launchProjectile) playerControllerManager->setVisibleToAIState(true);
    if (!shot::passesHomingGate(record.isHommingProjectile, shootAtKeyDown, !locatedEnemies.empty(),
                                aimingHommingProjectile))
        return false;
    // `returnFireAnimation` clears both flags, so an animated weapon waits for that as well as for
    // its fire rate.
    return !(weaponHasAnimation && (animationForwardPlayed || animationBackPlayed));
}

// Runs once for each shot, however many muzzles and projectiles follow.
void weaponSystem::playShotEffects(bool isThirdPersonView) {
    const weaponInfo& record = weaponSettings;
    IKWeaponManager->checkWeaponCameraShake();
    IKWeaponManager->startRecoil(isThirdPersonView);
    IKWeaponManager->setLastTimeMoved();
    if (record.shakeUpperBodyWhileShooting)
        weaponsManager->checkShakeUpperBodyRotationRoutine(record.shakeAmount, record.shakeSpeed);
    IKWeaponManager->setShotCameraNoise();
    if (record.useNoise)
        shot::makeNoise(playerControllerSceneObject, record.useNoiseDetection, record.noiseRadius,
                        record.noiseExpandSpeed, record.noiseDetectionLayer, record.showNoiseDetectionGizmo,
                        noiseMeshManager);
    // A missing source costs only the sound: the flash, the particles and the projectiles still
    // follow.
    if (!weaponsEffectsSource) {
        logWarning("WARNING: no audio source attached on " + object->name() + " weapon");
    } else if (record.shootSoundEffect) {
        weaponsEffectsSource->clip = record.shootSoundEffect;
        // The shot's pitch follows `weaponSpeed`, while the click and the cock sound follow the
        // clock's scale. They share one source, so each sets its pitch before it plays.
        weaponsEffectsSource->pitch = weaponSpeed;
        weaponsEffectsSource->play();
    }
    if (record.useMuzzleFlash) restart(muzzleFlahsRoutine, enableMuzzleFlashRoutine());
    if (record.shootParticles) shot::muzzleParticles(record.shootParticles, record.projectilePosition);
}

/// In first person a wall that the muzzle touches but the camera does not see would swallow the shot: then the
/// projectiles hit at once where the camera looks.
bool weaponSystem::muzzleSeesOtherSurface(bool isThirdPersonView) {
    // Only the first muzzle is tested, and its answer then holds for all muzzles of the shot.
    if (isThirdPersonView || weaponSettings.projectilePosition.empty()) return false;
    const Vec3 forward = mainCameraTransform->forward();
    hitCamera = Physics::castRay(mainCameraTransform->position(), forward, infinity, layer);
    if (!hitCamera) return false;
    hitWeapon = Physics::castRay(weaponSettings.projectilePosition[0]->position(), forward, infinity, layer);
    // If the camera sees a wall and the muzzle's ray meets a crate, the colliders differ and the
    // answer is true. If both meet the same wall, or the muzzle's ray meets nothing, it is false.
    return hitWeapon && hitWeapon.collider != hitCamera.collider;
}

void weaponSystem::fireMuzzle(int muzzleIndex, Vec3 aimDirection, bool otherSurface) {
    for (int i = 0; i < weaponSettings.projectilesPerShoot; ++i)
        fireProjectile(muzzleIndex, aimDirection, otherSurface);
}

// The order matters: the spread is laid over the aim, so the aim comes first, and the ray comes
// last because it may destroy the projectile or make it hit, which needs its settings in place.
void weaponSystem::fireProjectile(int muzzleIndex, Vec3 aimDirection, bool otherSurface) {
    const weaponInfo& record = weaponSettings;
    const Ref<Transform> muzzle = record.projectilePosition[muzzleIndex];
    const Ref<projectileSystem> projectile =
        shot::spawnProjectile(weaponProjectile, muzzle, mainCameraTransform->rotation());
    if (!record.launchProjectile && !otherSurface) {
        // Muzzle and camera stand apart, so a path parallel to the view would miss the point
        // looked at by that distance. Turning the projectile to the camera's hit point makes the
        // lines meet there; on a miss, a trigger collider or `fireWeaponForward` it keeps the
        // rotation it was spawned with.
        hit = Physics::castRay(mainCameraTransform->position(), aimDirection, infinity, layer);
        if (hit && !record.fireWeaponForward && !hit.collider->isTrigger()) projectile->object->lookAt(hit.point);
    }
    if (record.launchProjectile) aimLobbedProjectile(projectile);

    const Quat spread = record.useProjectileSpread ? shot::spread(spreadAmount()) : Quat::identity;
    // Multiplied on the right, the spread turns the projectile about its own axes, as a deviation
    // from the aim just found.
    projectile->object->setRotation(projectile->object->rotation() * spread);
    handOverShot(projectile, muzzleIndex);
    if (otherSurface || record.useRayCastShoot) hitByRay(projectile, muzzleIndex, aimDirection, otherSurface, spread);
}

/// A lobbed projectile falls along the character's gravity and flies to where the camera looks, or straight on.
void weaponSystem::aimLobbedProjectile(const Ref<projectileSystem>& projectile) {
    const weaponInfo& record = weaponSettings;
    const Ref<RigidBody> body = projectile->object->get<RigidBody>();
    body->setKinematic(true);
    const Vec3 up = gravitySystemManager->getCurrentNormal();
    // Gravity points against the character's up: an up of (1, 0, 0) gives (-1, 0, 0). With the
    // ordinary up the projectile needs no gravity component of its own.
    if (up != Vec3::up) projectile->object->getOrAdd<artificialObjectGravity>()->setCurrentGravity(-up);
    Vec3 arcVelocity;
    if (record.useParableSpeed) {
        hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity, layer);
        // On a miss `aimedZone` keeps the point of an earlier shot, so `objectiveFound` goes along
        // with it to tell a fresh point from an old one.
        objectiveFound = static_cast<bool>(hit);
        if (hit) aimedZone = hit.point;
        arcVelocity = shot::parableSpeed(object, projectile->object->position(), aimedZone, objectiveFound);
    }
    shot::launch(body, record.useParableSpeed, arcVelocity, record.parableDirectionTransform, record.projectileSpeed);
}

/// The shot's record: this weapon's settings, without the ray delays, the trail and the vehicle multipliers.
void weaponSystem::handOverShot(const Ref<projectileSystem>& projectile, int muzzleIndex) {
    projectileInfo info;
    // Assigns only the `ShotSettings` part of the record. It has to come first, or it would
    // overwrite those of the values below that belong to that part.
    static_cast<ShotSettings&>(info) = weaponSettings;
    info.useRaycastShootDelay = false;
    info.raycastShootDelay = 0;
    info.getDelayWithDistance = false;
    info.delayWithDistanceSpeed = 0;
    info.maxDelayWithDistance = 0;
    info.useFakeProjectileTrails = false;
    info.impactForceToVehiclesMultiplier = 0;
    info.applyExplosionForceToVehicles = false;
    info.explosionForceToVehiclesMultiplier = 0;
    info.owner = playerControllerSceneObject;
    info.targetToDamageLayer = weaponsManager->targetToDamageLayer;
    info.targetForScorchLayer = weaponsManager->targetForScorchLayer;
    info.forwardDirection = mainCameraTransform->forward();
    info.impactDecalIndex = impactDecalIndex;
    projectile->setProjectileInfo(info);

    const Ref<Transform> muzzle = weaponSettings.projectilePosition[muzzleIndex];
    if (weaponSettings.isSeeker) {
        closestEnemy = shot::seekerTarget(weaponSettings.tagToLocate, muzzle, object,
                                          weaponsManager->targetToDamageLayer, mainCamera, usingScreenSpaceCamera,
                                          playerCollider);
        if (closestEnemy) projectile->setEnemy(closestEnemy);
    }
    // Targets go by muzzle: with two enemies locked and three muzzles, the third muzzle's
    // projectiles get no locked target. Coming after the seeker's choice, a locked target is the
    // last one set.
    if (aimingHommingProjectile && locatedEnemies.hasIndex(muzzleIndex))
        projectile->setEnemy(locatedEnemies[muzzleIndex]);
}

/// An instant hit where the ray ends, or no projectile when it meets nothing.
void weaponSystem::hitByRay(const Ref<projectileSystem>& projectile, int muzzleIndex, Vec3 aimDirection,
                            bool otherSurface, Quat spread) {
    // When the muzzle faces another surface the ray starts at the camera even for a weapon that
    // fires forward, or it would end on that surface.
    const bool fromMuzzle = weaponSettings.fireWeaponForward && !otherSurface;
    const Vec3 origin =
        fromMuzzle ? weaponSettings.projectilePosition[muzzleIndex]->position() : mainCameraTransform->position();
    const Vec3 direction = spread * (fromMuzzle ? object->forward() : aimDirection);
    hit = Physics::castRay(origin, direction, infinity, layer);
    if (hit)
        projectile->rayCastShoot(hit.collider, hit.point, direction);
    else
        projectile->destroyProjectile();
}

/// As for a player's weapon: carried in first person it spreads by `spreadAmount`, less or none while aimed.
float weaponSystem::spreadAmount() const {
    const weaponInfo& record = weaponSettings;
    // With neither carrying flag set the spread is 0. Carried in first person with `spreadAmount`
    // 4 and `lowerSpreadAmount` 1 it is 4; aiming there gives 0 without `useSpreadAming`, 1 with
    // the lower spread, and otherwise still 4.
    float amount = 0;
    if (carryingWeaponInFirstPerson) amount = record.spreadAmount;
    if (carryingWeaponInThirdPerson)
        amount = record.sameSpreadInThirdPerson ? record.spreadAmount : record.thirdPersonSpreadAmount;
    if (aimingInFirstPerson) {
        if (!record.useSpreadAming) return 0;
        if (record.useLowerSpreadAiming) return record.lowerSpreadAmount;
    }
    return amount;
}

// The gates call this before their own fire-rate test, so it makes that test itself. Writing
// `lastShoot` spaces the clicks of a held trigger, and also delays a real shot that follows a
// click.
void weaponSystem::playOutOfAmmoClick() {
    if (Clock::now() <= lastShoot + weaponSettings.fireRate) return;
    lastShoot = Clock::now();
    if (!weaponsEffectsSource) {
        logWarning("WARNING: no audio source attached on " + object->name() + " weapon");
        return;
    }
    weaponsEffectsSource->pitch = Clock::scale();
    weaponsEffectsSource->playOnce(outOfAmmo);
}

void weaponSystem::playOnOwnSource(const Asset<SoundClip>& clip) {
    if (!weaponsEffectsSource || !clip) return;
    weaponsEffectsSource->pitch = Clock::scale();
    weaponsEffectsSource->playOnce(clip);
}

Sequence weaponSystem::enableMuzzleFlashRoutine() {
    // Held in a local, so the light that was lit is the one put out, even if the settings change
    // during the wait.
    const Ref<Light> light = weaponSettings.muzzleFlahsLight;
    light->object->setActive(true);
    co_await seconds(weaponSettings.muzzleFlahsDuration);
    light->object->setActive(false);
    co_await nextFrame();
}

// Every frame: shells, the automatic reload, the fire animation's return, the lock-on and the burst.

void weaponSystem::onFrame() {
    // Stands before the early return so that shells already on the ground are still cleared away
    // while the weapon is not in use.
    shot::removeShellsAfterWhile(shells, destroyShellsTimer);
    if (!aimingInThirdPerson && !carryingWeaponInFirstPerson) return;
    const weaponInfo& record = weaponSettings;
    const bool forwardAnimationDone = animationForwardPlayed && !weaponAnimation->isPlaying();
    if (!shellCreated && (!weaponHasAnimation || forwardAnimationDone)) createShells();
    if (!reloading) {
        const bool empty = weaponHasAnimation ? record.clipSize <= 0 : record.clipSize == 0;
        if (empty && (record.remainAmmo > 0 || record.infiniteAmmo) && record.autoReloadWhenClipEmpty)
            reloadWeapon(record.reloadTime);
        else if (weaponHasAnimation && record.clipSize > 0)
            returnFireAnimation();
    }
    // Stops at one target for each muzzle, since further ones would have no muzzle to go to.
    if (aimingHommingProjectile && locatedEnemies.size() < record.projectilePosition.size()) lockOnTargets();
    if (shootingBurst) continueBurst();
}

// With `playAnimationBackward` the flags go from forward to back to none, one step each time the
// clip ends. A clip of 0.4 s at speed 1 therefore holds the next shot for about 0.8 s, even with a
// shorter fire rate.
void weaponSystem::returnFireAnimation() {
    if (!weaponSettings.playAnimationBackward) {
        animationForwardPlayed = animationBackPlayed = false;
        return;
    }
    if (animationForwardPlayed && !weaponAnimation->isPlaying()) {
        weaponAnimation->play(weaponSettings.animation);
        weaponAnimation->setSpeed(weaponSettings.animation, -weaponSettings.animationSpeed);
        // Played backward the clip has to start at its end; from its beginning it would have
        // nothing left to play.
        weaponAnimation->setNormalizedTime(weaponSettings.animation, 1);
        animationBackPlayed = true;
        animationForwardPlayed = false;
    } else if (animationBackPlayed && !weaponAnimation->isPlaying()) {
        animationBackPlayed = false;
        weaponAnimation->setSpeed(weaponSettings.animation, weaponSettings.animationSpeed);
    }
}

/// The burst's later shots, a fire rate apart; the last one is a release.
void weaponSystem::continueBurst() {
    if (Clock::now() <= lastShoot + weaponSettings.fireRate) return;
    if (weaponHasAnimation && (animationForwardPlayed || animationBackPlayed)) return;
    // Counted only after both waits, so waiting costs no shot; a shot refused by the gates does
    // count, so the burst still ends on an empty clip. A burst amount of 3 counts 2, 1, 0 after
    // the opening shot.
    currentBurstAmount--;
    const bool thirdPerson = !playerCameraManager->isFirstPersonActive();
    if (currentBurstAmount > 0) {
        shootWeapon(thirdPerson, true);
    } else {
        shootWeapon(thirdPerson, false);
        // Cleared after the call, or the last shot would begin a new burst.
        shootingBurst = false;
    }
}

void weaponSystem::createShells() {
    shot::ejectShells(weaponSettings.shell, weaponSettings.shellPosition, weaponSettings.shellEjectionForce,
                      weaponSettings.shellDropSoundList, lastShellDropSound, playerCollider, shells);
    shellCreated = true;
}

/// A target under the camera's ray joins the lock-on, one for each muzzle.
void weaponSystem::lockOnTargets() {
    const RayHit target = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(), infinity,
                                           weaponsManager->targetToDamageLayer);
    if (!target) return;
    const Ref<SceneObject> character = applyDamage::getCharacterOrVehicle(target.object);
    if (!character || character == playerControllerSceneObject) return;
    if (!weaponSettings.tagToLocate.contains(character->tag())) return;
    const Ref<SceneObject> placeToShoot = applyDamage::getPlaceToShootSceneObject(character);
    // `addOnce` is true only for a new target, so one that stays under the ray is marked once.
    if (locatedEnemies.addOnce(placeToShoot))
        shot::markLockedTarget(playerScreenObjectivesManager, placeToShoot, weaponSettings.locatedEnemyIconName);
}

void weaponSystem::endLockOn() {
    // The marks are found through the list, so they go before it is cleared.
    shot::removeLockedTargetMarks(playerScreenObjectivesManager, locatedEnemies);
    locatedEnemies.clear();
    aimingHommingProjectile = false;
}

} // namespace game
