/*
 * Turns fire input into shots of the current power. The input handlers lead to powerShoot, which
 * asks passesShotGates, then spends energy, plays effects and either calls the power's event or
 * sends out a projectile set up from the power's settings. Homing powers split this in two: the
 * press opens a phase in which locateHomingTargets fills locatedEnemies, and the release sends a
 * volley at them. Bursts begin in powerShoot and are carried on by burstStep. The steps share
 * lastShoot and the burst and homing flags; helpers such as fireProjectile read currentPower
 * unchecked because powerShoot has already tested it.
 */
#include "powers/controller/other_powers.h"

#include "damage/router/apply_damage.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/artificial_object_gravity.h"
#include "movement/ik/ik_system.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "powers/grab/grab_objects.h"
#include "weapons/firing/projectile_system.h"
#include "weapons/firing/shot_steps.h"

namespace game {

// lastShoot drives the firing interval and also moves on some refused attempts, whereas
// lastTimeFired is stamped by shootPower whether or not the gates let the shot through.
// homingProjectiles marks the phase in which targets are being locked.
CONCERN(otherPowers, FIELDS(layerToDamage, targetForScorchLayer, (minimumFireRate, "s", 0)),
        STATE(shooting, (lastShoot, "s"), shootingBurst, currentBurstAmount, homingProjectiles, locatedEnemies,
              currentProjectile, objectiveFound, aimedZone, forceDirection, usingScreenSpaceCamera),
        METHODS(inputHoldOrReleaseShootPower, inputHoldShootPower, inputActivateSecondaryAction, shootPower,
                checkAutoShootOnTag, fireHomingProjectiles, launchCurrentProjectile, createShootParticles,
                checkPowerShake, activatePowerHandRecoil, activateSecondaryAction, enableMuzzleFlashLight,
                removeLocatedEnemiesIcons, setLastTimeFired));

// The ShotSettings base is the part a power has in common with projectileInfo, which lets
// setPowerProjectileInfo copy it across in one assignment.
RECORD(otherPowers::Powers, BASE(ShotSettings),
       FIELDS(Name, projectile, (numberKey, "", 0), texture, powerEnabled, powerAssigned, amountPowerNeeded, useRecoil,
              recoilSpeed, recoilAmount, shootAProjectile, powerWithAbility, useDownButton, downButtonAction,
              useHoldButton, holdButtonAction, useUpButton, upButtonAction, useSecondaryAction, secondaryAction,
              automatic, useBurst, (burstAmount, "", 0), useFireRate, (fireRate, "s", 0), useProjectileSpread,
              (spreadAmount, "degrees", 0), useEventToCall, eventToCall, autoShootOnTag, layerToAutoShoot,
              autoShootTagList, (maxDistanceToRaycast, "m", 0), shootAtLayerToo, applyForceAtShoot, forceDirection,
              forceAmount, (homingProjectilesMaxAmount, "", 0), shootSoundEffect, shootParticles, tagToLocate,
              locatedEnemyIconName, activateLaunchParableThirdPerson, activateLaunchParableFirstPerson,
              useParableSpeed, parableDirectionTransform, impactDecalName, (impactDecalIndex, "", -2), useShake,
              useShakeInFirstPerson, useShakeInThirdPerson, sameValueBothViews, thirdPersonShakeInfo,
              firstPersonShakeInfo, showShakeSettings, useMuzzleFlash, muzzleFlahsLight,
              (muzzleFlahsDuration, "s", 0)));

// Defaults that differ from a weapon's.
otherPowers::Powers::Powers() {
    applyExplosionForceToVehicles = true;
    explosionForceToVehiclesMultiplier = 0.2f;
    impactForceToVehiclesMultiplier = 1;
}

// The fire input.

void otherPowers::inputHoldOrReleaseShootPower(bool holdingButton) {
    if (playerCurrentlyBusy || !powersModeActive || playerIsDead || !canMove) return;
    if (!holdingButton) {
        shooting = false;
        // Must run before the volley: fireHomingProjectiles empties locatedEnemies, and the gates
        // turn away a homing release that has no locked target.
        powerShoot(false);
        if (homingProjectiles) fireHomingProjectiles();
        freeFireRelease();
        return;
    }
    freeFireStep();
    // This test and the one in inputHoldShootPower are exact opposites, so a power is fired by one
    // handler or the other and not by both. Single shots and bursts start on the press; plain
    // automatic fire comes from the hold.
    if (currentPower && (!currentPower->automatic || currentPower->useBurst)) shootPower(true);
}

void otherPowers::inputHoldShootPower() {
    if (playerCurrentlyBusy || !powersModeActive || playerIsDead || !canMove) return;
    freeFireStep();
    if (currentPower && currentPower->automatic && !currentPower->useBurst) shootPower(true);
}

void otherPowers::inputActivateSecondaryAction() {
    if (!playerCurrentlyBusy && powersModeActive) activateSecondaryAction();
}

void otherPowers::shootPower(bool state) {
    if (!state) {
        shooting = false;
        powerShoot(false);
        return;
    }
    // A running burst is paced by burstStep, so further presses are ignored until it ends.
    if (shootingBurst) return;
    shooting = getCurrentEnergyAmount() > 0;
    powerShoot(true);
    lastTimeFired = Clock::now();
}

// The shot.

void otherPowers::powerShoot(bool shootAtKeyDown) {
    if (!currentPower || !passesShotGates(shootAtKeyDown)) return;
    Powers& power = *currentPower;
    // The shot being fired now counts as the first of the burst, and burstStep supplies the rest.
    // The shootingBurst test stops those later shots from refilling the counter, which would make
    // the burst endless. A burstAmount below 1 gives a single shot.
    if (power.automatic && power.useBurst && power.burstAmount >= 1 && !shootingBurst) {
        shootingBurst = true;
        currentBurstAmount = power.burstAmount;
    }
    if (shootZoneAudioSource && power.shootSoundEffect) shootZoneAudioSource->playOnce(power.shootSoundEffect);
    usePowerBar(power.amountPowerNeeded);
    checkPowerShake();
    // An event power still pays its energy and gets sound and shake, but the event takes the place
    // of both projectile and recoil.
    if (power.useEventToCall) {
        power.eventToCall();
        return;
    }
    // Homing projectiles are created in fireHomingProjectiles, and an ability acts through its
    // button actions, so neither needs one here.
    if (!power.isHommingProjectile && !power.powerWithAbility) fireProjectile();
    activatePowerHandRecoil();
}

bool otherPowers::passesShotGates(bool shootAtKeyDown) {
    const Powers& power = *currentPower;
    const float rate = power.useFireRate || power.automatic ? power.fireRate : minimumFireRate;
    // With minimumFireRate 0.2 and the last shot at 10.0, an attempt at 10.1 is turned away and
    // one at 10.3 passes this test. An attempt that comes too early leaves lastShoot alone;
    // otherwise a button held down with calls closer together than the interval would never fire.
    if (Clock::now() < lastShoot + rate) return false;
    // A refused attempt restarts the interval too.
    lastShoot = Clock::now();
    if (!isAimingPower() && !firstPersonActive) return false;
    if (playerControllerManager->isGravityPowerActive() || laserActive || !settings.shootEnabled || !canMove)
        return false;
    const bool holding = grabObjectsManager && grabObjectsManager->isGrabbedObject();
    if (getCurrentEnergyAmount() < power.amountPowerNeeded || amountPowersEnabled < 1 || holding) {
        // Firing while an object is held acts on that object.
        if (holding) grabObjectsManager->checkGrabbedObjectAction();
        return false;
    }
    // Has to come before the press and release split below: an ordinary power's release returns
    // false there, and its up action would never run.
    checkWeaponAbility(shootAtKeyDown);
    // Ordinary powers fire as the button goes down, homing ones as it comes up on what they locked.
    if (power.isHommingProjectile && shootAtKeyDown) {
        // Refusing the press holds back sound and energy while locateHomingTargets, which works
        // only with this flag set, gathers targets.
        homingProjectiles = true;
        return false;
    }
    if (!shootAtKeyDown && (!power.isHommingProjectile || locatedEnemies.empty())) {
        homingProjectiles = false;
        return false;
    }
    return true;
}

void otherPowers::fireProjectile() {
    const Powers& power = *currentPower;
    createShootParticles();
    const Ref<Transform> zone = shootsettings.shootZone;
    currentProjectile = clone(power.projectile, zone->position(), mainCameraTransform->rotation());
    const Vec3 aimDirection = mainCameraTransform->forward();
    const bool blocked = muzzleBlockedInFirstPerson(aimDirection);
    if (!power.launchProjectile && !blocked) {
        // The projectile starts at the shoot zone but the player aims with the camera, so it is
        // turned towards the point the camera sees to make both lines meet there. If the ray hits
        // nothing, it keeps the camera's rotation.
        const RayHit aimed = shot::castPastShooter(mainCameraTransform->position(), aimDirection, layerToDamage,
                                                   playerCollider);
        if (aimed) currentProjectile->lookAt(aimed.point);
    }
    if (power.launchProjectile) {
        currentProjectile->get<RigidBody>()->setKinematic(true);
        const Vec3 up = gravityManager->getCurrentNormal();
        // When the player stands on a surface whose normal is not world up, the projectile is
        // given a pull against that normal, so its arc bends towards the player's own ground.
        if (up != Vec3::up) currentProjectile->getOrAdd<artificialObjectGravity>()->setCurrentGravity(-up);
        if (power.useParableSpeed) {
            const RayHit aimed = shot::castPastShooter(mainCameraTransform->position(), aimDirection, layerToDamage,
                                                       playerCollider);
            // On a miss aimedZone keeps the point of an earlier shot, so it means something only
            // while objectiveFound is true. Both must be settled before launchCurrentProjectile
            // reads them.
            objectiveFound = static_cast<bool>(aimed);
            if (aimed) aimedZone = aimed.point;
        }
        launchCurrentProjectile();
    }
    // Applied after lookAt, which would otherwise overwrite it. The same spread is passed to
    // resolveRayHit, so a ray shot is scattered as well.
    const Quat spread = setProjectileSpread();
    currentProjectile->setRotation(currentProjectile->rotation() * spread);
    const Ref<projectileSystem> projectile = currentProjectile->get<projectileSystem>();
    if (projectile) {
        projectile->setProjectileInfo(setPowerProjectileInfo(power));
        if (blocked || power.useRayCastShoot) resolveRayHit(currentProjectile, spread, aimDirection);
    }
    if (power.isSeeker) setSeekerProjectileInfo(currentProjectile);
    if (power.applyForceAtShoot) {
        forceDirection = shot::shooterPush(mainCameraTransform, power.forceDirection, power.forceAmount);
        playerControllerManager->externalForce(forceDirection);
    }
}

// In first person the shoot zone may sit inside a wall that the eye looks past.
bool otherPowers::muzzleBlockedInFirstPerson(Vec3 aimDirection) {
    if (!aimingInFirstPerson) return false;
    const RayHit fromCamera = Physics::castRay(mainCameraTransform->position(), aimDirection, infinity, layerToDamage);
    const RayHit fromZone =
        Physics::castRay(shootsettings.shootZone->position(), aimDirection, infinity, layerToDamage);
    // Counts as blocked only if both rays hit and meet different colliders; one miss is enough to
    // say no. A blocked shot is resolved by a ray from the camera even when the power does not use
    // ray shots.
    return fromCamera && fromZone && fromCamera.collider != fromZone.collider;
}

void otherPowers::resolveRayHit(Ref<SceneObject> projectileObject, Quat spread, Vec3 aimDirection) {
    const Ref<projectileSystem> projectile = projectileObject->get<projectileSystem>();
    // The ray leaves from the camera, not the shoot zone, and an identity spread leaves the
    // direction unchanged. A ray that meets nothing destroys the projectile, so none is left over.
    // Callers must have checked that the object has a projectileSystem.
    const Vec3 direction = spread * aimDirection;
    const RayHit hit = shot::castPastShooter(mainCameraTransform->position(), direction, layerToDamage, playerCollider);
    if (hit)
        projectile->rayCastShoot(hit.collider, hit.point, direction);
    else
        projectile->destroyProjectile();
}

projectileInfo otherPowers::setPowerProjectileInfo(const Powers& selectedPower) const {
    projectileInfo info;
    // Copies just the shared base part, and has to come first: the assignments below override some
    // of its values, and a later copy would bring the power's own back.
    static_cast<ShotSettings&>(info) = selectedPower;
    // A power's shot has no ray delay and no fake trail.
    info.useRaycastShootDelay = info.getDelayWithDistance = info.useFakeProjectileTrails = false;
    info.raycastShootDelay = info.delayWithDistanceSpeed = info.maxDelayWithDistance = 0;
    info.owner = object;
    info.targetToDamageLayer = shootsettings.targetToDamageLayer;
    info.targetForScorchLayer = targetForScorchLayer;
    info.forwardDirection = mainCameraTransform->forward();
    info.impactDecalIndex = selectedPower.impactDecalIndex;
    return info;
}

void otherPowers::setSeekerProjectileInfo(Ref<SceneObject> projectile) {
    const Ref<projectileSystem> seeker = projectile->get<projectileSystem>();
    if (!seeker) return;
    const Ref<SceneObject> target = shot::seekerTarget(currentPower->tagToLocate, shootsettings.shootZone, object,
                                                       layerToDamage, mainCamera, usingScreenSpaceCamera,
                                                       playerCollider);
    if (target) seeker->setEnemy(target);
}

void otherPowers::launchCurrentProjectile() {
    const Powers& power = *currentPower;
    // Without useParableSpeed the arc stays zero and projectileSpeed is what sets the pace. The
    // arc is worked out from the projectile's own position, so the projectile must already be
    // placed.
    const Vec3 arc = power.useParableSpeed ? getParableSpeed(currentProjectile->position(), aimedZone) : Vec3{};
    const Ref<Transform> direction = power.parableDirectionTransform;
    shot::launch(currentProjectile->get<RigidBody>(), power.useParableSpeed, arc,
                 direction ? direction : mainCameraTransform, power.projectileSpeed);
}

Vec3 otherPowers::getParableSpeed(Vec3 origin, Vec3 target) const {
    return shot::parableSpeed(object, origin, target, objectiveFound);
}

Quat otherPowers::setProjectileSpread() const {
    return currentPower->useProjectileSpread ? shot::spread(currentPower->spreadAmount) : Quat::identity;
}

// Bursts, homing volleys and fire at tagged targets.

void otherPowers::burstStep() {
    // Waits until strictly after the interval, so the interval test in passesShotGates, which uses
    // the same fireRate for an automatic power, does not turn the next shot away.
    if (!shootingBurst || !currentPower || Clock::now() <= lastShoot + currentPower->fireRate) return;
    // For a burstAmount of 3, powerShoot fires the first shot with the counter at 3; the next two
    // steps lower it to 2 and 1 and fire, and the step that reaches 0 only ends the burst. The
    // counter also falls when the gates refuse a shot, so a burst that runs out of energy still
    // finishes.
    currentBurstAmount--;
    if (currentBurstAmount == 0) {
        powerShoot(false);
        // Cleared only after the release call, because a release that passed the gates with the
        // flag already down would start a new burst.
        shootingBurst = false;
    } else {
        powerShoot(true);
    }
}

void otherPowers::locateHomingTargets() {
    // At most one target is added per call, and none once the power's maximum is reached, so a
    // maximum of 0 locks nothing. The contains test below stops a target held in view from filling
    // several places.
    if (!homingProjectiles || !currentPower || locatedEnemies.size() >= currentPower->homingProjectilesMaxAmount)
        return;
    const Ref<SceneObject> target =
        shot::lockOnTarget(mainCameraTransform, layerToDamage, object, currentPower->tagToLocate, playerCollider);
    if (!target || locatedEnemies.contains(target)) return;
    locatedEnemies.add(target);
    shot::markLockedTarget(playerScreenObjectivesManager, target, currentPower->locatedEnemyIconName,
                           shot::LockTint::none);
}

void otherPowers::fireHomingProjectiles() {
    const Powers& power = *currentPower;
    if (!locatedEnemies.empty()) createShootParticles();
    logInfo(fmt::format("homing volley at {} targets", locatedEnemies.size()));
    // Walks a copy, so a change to locatedEnemies while projectiles are being set up cannot upset
    // the loop. Targets that no longer exist are skipped.
    for (const Ref<SceneObject>& target : List<Ref<SceneObject>>(locatedEnemies)) {
        if (!target) continue;
        const Ref<Transform> zone = shootsettings.shootZone;
        currentProjectile = clone(power.projectile, zone->position(), mainCameraTransform->rotation());
        const Ref<projectileSystem> projectile = currentProjectile->get<projectileSystem>();
        if (!projectile) continue;
        projectile->setProjectileInfo(setPowerProjectileInfo(power));
        projectile->setEnemy(target);
        if (power.useRayCastShoot) resolveRayHit(currentProjectile, Quat::identity, mainCameraTransform->forward());
    }
    // Remembered here because the next call empties the list. The energy below is charged once for
    // the volley, not per target.
    const bool volley = !locatedEnemies.empty();
    removeLocatedEnemiesIcons();
    if (volley) {
        if (shootZoneAudioSource && power.shootSoundEffect) shootZoneAudioSource->playOnce(power.shootSoundEffect);
        usePowerBar(power.amountPowerNeeded);
        activatePowerHandRecoil();
    }
    homingProjectiles = false;
}

void otherPowers::removeLocatedEnemiesIcons() {
    // The marks are taken down by way of the list, so it can be cleared only afterwards.
    // powerChanged uses this too when the power is switched.
    shot::removeLockedTargetMarks(playerScreenObjectivesManager, locatedEnemies);
    locatedEnemies.clear();
}

void otherPowers::checkAutoShootOnTag() {
    if (!currentPower || !currentPower->autoShootOnTag) return;
    const Powers& power = *currentPower;
    const RayHit hit = Physics::castRay(mainCameraTransform->position(), mainCameraTransform->forward(),
                                        power.maxDistanceToRaycast, power.layerToAutoShoot);
    if (!hit) return;
    // A hit on part of a character or vehicle is judged by the tag of the whole. Scenery, or the
    // shooter itself, falls back to the hit object's own tag and, if shootAtLayerToo is set, its
    // layer.
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    bool fire = false;
    if (target && target != object)
        fire = power.autoShootTagList.contains(target->tag());
    else
        fire = power.autoShootTagList.contains(hit.object->tag()) ||
               (power.shootAtLayerToo && power.layerToAutoShoot.contains(hit.object->layer()));
    // Goes through the same gates as button fire, so the interval, aiming and energy rules still
    // hold.
    if (fire) shootPower(true);
}

// The shot's effects.

void otherPowers::createShootParticles() {
    if (!currentPower || !currentPower->shootParticles) return;
    const Ref<Transform> zone = shootsettings.shootZone;
    clone(currentPower->shootParticles, zone->position(), Quat::look(mainCameraTransform->forward()));
}

void otherPowers::checkPowerShake() {
    const Powers& power = *currentPower;
    if (!power.useShake || !headBobManager) return;
    // One shake for both views means the third person values, and the two per-view switches are
    // then not consulted.
    if (power.sameValueBothViews)
        headBobManager->setShotShakeState(power.thirdPersonShakeInfo);
    else if (firstPersonActive && power.useShakeInFirstPerson)
        headBobManager->setShotShakeState(power.firstPersonShakeInfo);
    else if (!firstPersonActive && power.useShakeInThirdPerson)
        headBobManager->setShotShakeState(power.thirdPersonShakeInfo);
}

void otherPowers::activatePowerHandRecoil() {
    if (currentPower->useRecoil) IKSystemManager->startRecoil(currentPower->recoilSpeed, currentPower->recoilAmount);
}

void otherPowers::checkWeaponAbility(bool keyDown) {
    const Powers& power = *currentPower;
    if (!power.powerWithAbility) return;
    if (keyDown && power.useDownButton) power.downButtonAction();
    if (!keyDown && power.useUpButton) power.upButtonAction();
}

void otherPowers::activateSecondaryAction() {
    if (currentPower && currentPower->useSecondaryAction) currentPower->secondaryAction();
}

void otherPowers::enableMuzzleFlashLight() {
    if (currentPower && currentPower->useMuzzleFlash && currentPower->muzzleFlahsLight)
        restart(muzzleFlahsRoutine, muzzleFlash());
}

Sequence otherPowers::muzzleFlash() {
    // Light and duration are copied before the wait, so switching powers in the middle of a flash
    // still turns off the light that was turned on.
    const Ref<Light> light = currentPower->muzzleFlahsLight;
    const float duration = currentPower->muzzleFlahsDuration;
    light->setEnabled(true);
    co_await seconds(duration);
    light->setEnabled(false);
}

} // namespace game
