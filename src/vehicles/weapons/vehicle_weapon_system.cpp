/*
 * Runs the vehicle's weapons around the shot: it prepares their ammo at start, takes over the
 * driver's camera and HUD, changes the current weapon and steps aiming, input and launches each
 * frame. changeWeaponState switches the whole on and off, and onFrame does only the shell cleanup
 * while it is off. Keys, swipes and the next or previous input all meet in chooseWeapon, which
 * puts the beam out, and weaponChanged, which brings currentWeapon in line with choosedWeapon.
 * onStart has to come first, because it records the full clip sizes and picks the first weapon.
 */
#include "vehicles/weapons/vehicle_weapon_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"
#include "hud/markers/player_screen_objectives_system.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/firing/shot_steps.h"
#include "weapons/impacts/decal_manager.h"

namespace game {

COMPONENT(vehicleWeaponSystem,
          FIELDS(weaponsEnabled, weaponsEffectsSource, outOfAmmo, layer, targetForScorchLayer,
                 (minimumX, "degrees", 0, 360), (maximumX, "degrees", 0, 360), (minimumY, "degrees", 0, 360),
                 (maximumY, "degrees", 0, 360), hasBaseRotation, baseX, baseY, weaponLookDirection,
                 (weaponsSlotsAmount, "", 0), (touchZoneSize, "px", 0), (minSwipeDist, "px", 0), showGizmo, gizmoColor,
                 weapons, vehicle, noInputWeaponDirection, canRotateWeaponsWithNoCameraInput,
                 noCameraInputWeaponRotationSpeed, weaponCursorMovementSpeed, (weaponCursorHorizontalLimit, "px", 0),
                 (weaponCursorVerticalLimit, "px", 0), weaponCursorRaycastLayer, useWeaponCursorScreenLimit,
                 baseXRotationSpeed, baseYRotationSpeed, impactDecalList, impactDecalManager, weaponIndexToStart,
                 swipeCenterPosition, vehicleCameraManager, mainRigidbody, actionManager, hudManager, parable,
                 gravityControlManager),
          STATE(weaponsActivate, reloading, aimingCorrectly, currentWeapon, currentLockedCameraCursorSize,
                weaponCursorDisabled, (horizontaLimit, "px"), (verticalLimit, "px"), locatedEnemies,
                playerScreenObjectivesManager, shells, (rotationY, "degrees"), (rotationX, "degrees"), (lastShoot, "s"),
                (lastTimeFired, "s"), (destroyShellsTimer, "s"), choosedWeapon, aimingHomingProjectile, usingLaser,
                launchingProjectile, objectiveFound, touchPlatform, touchEnabled, touching, shootingPreviously,
                currentProjectile, closestEnemy, currentWeaponDirection, vehicleCameraTransform, baseXTargetRotation,
                baseYTargetRotation, noInputWeaponDirectionTargetRotation, axisValues, horizontalMouse, verticalMouse,
                (lookAngle, "degrees"), hit, parableSceneObject, touchZoneRect, touchZone, swipeStartPos, aimedZone,
                currentDriver, mainCameraTransform, currentMainCameraPosition, mainCamera, playerControllerManager,
                playerCameraManager, vehicleHUDInfoManager, weaponsPaused, currentCameraUseRotationInput, weaponCursor,
                pointTargetPosition, projectileDirectionToLook, weaponCursorImage, currentDetectedSurface,
                currentTargetDetected, currentTargetToAim, posX, posY, newCameraPosition, targetDirection,
                targetRotation, playerCameraIsLocked, usingCameraWithNoInput, homingProjectileRayPosition,
                autoShootRayPosition, pointTargetPositionFound, pointTargetPositionSurfaceFound,
                currentPointTargetSurfaceFound, previousPointTargetSurfaceFound, currentHUDElements, usingCustomReticle,
                screenPoint, targetOnScreen, usingScreenSpaceCamera),
          CODE_ONLY(ray, newRay, currentTouch),
          METHODS(changeWeaponState, setWeaponsPausedState, inputShootWeapon, inputHoldOrReleaseShootWeapon,
                  inputNextOrPreviousWeapon, enableMuzzleFlashLight, testWeaponShake, getImpactListInfo,
                  updateComponent));
// clipSize and remainAmmo are settings that also serve as running counts. ammoPerClip and
// auxRemainAmmo keep their configured values, which onStart copies before play changes them.
RECORD(vehicleWeaponSystem::vehicleWeapons, BASE(ShotSettings),
       FIELDS(Name, numberKey, useCustomReticle, customReticle, useCustomReticleColor, customReticleColor,
              useCustomReticleSize, (customReticleSize, "px", 0), disableWeaponCursorWhileNotShooting,
              (delayToDisableWeaponCursor, "s", 0), useRaycastAllToCheckSurfaceFound, (maxDistanceToRaycastAll, "m", 0),
              fireWeaponForward, enabled, removePreviousAmmoOnClip, infiniteAmmo, (remainAmmo, "", 0),
              (clipSize, "", 0), startWithEmptyClip, autoReloadWhenClipEmpty, useAmmoLimit, (ammoLimit, "", 0),
              shootAProjectile, automatic, (fireRate, "s", 0), (reloadTime, "s", 0), (projectilesPerShoot, "", 0),
              useProjectileSpread, (spreadAmount, "degrees", 0), projectilePosition, ejectShellOnShot, shell,
              shellPosition, shellEjectionForce, shellDropSoundList, weapon, animation, autoShootOnTag,
              layerToAutoShoot, autoShootTagList, (maxDistanceToRaycast, "m", 0), shootAtLayerToo, applyForceAtShoot,
              forceDirection, forceAmount, reloadSoundEffect, shootSoundEffect, outOfAmmo, muzzleParticles,
              locatedEnemyIconName, tagToLocate, activateLaunchParable, useParableSpeed, parableTrayectoryPosition,
              parableDirectionTransform, projectileModel, projectileToShoot, showShakeSettings, shootShakeInfo,
              (impactDecalIndex, "", -2), impactDecalName, isLaser, useMuzzleFlash, muzzleFlahsLight,
              (muzzleFlahsDuration, "s", 0)),
       STATE(ammoPerClip, auxRemainAmmo, weaponAnimation));

// The body assigns these because a constructor cannot name its base's members in its initialiser
// list.
vehicleWeaponSystem::vehicleWeapons::vehicleWeapons() {
    // A vehicle's shots push vehicles by default, at a fifth of the explosion and fully by the hit.
    applyExplosionForceToVehicles = true;
    explosionForceToVehiclesMultiplier = 0.2f;
    impactForceToVehiclesMultiplier = 1;
}

// Start.

void vehicleWeaponSystem::onStart() {
    // With weaponsEnabled off nothing is set up and currentWeapon is not chosen; onFrame leaves at
    // the same test.
    if (!weaponsEnabled) return;
    for (const Shared<vehicleWeapons>& weapon : weapons) {
        // The full size has to be read before the clip may be emptied two lines down. A clipSize
        // of 30 with startWithEmptyClip becomes ammoPerClip 30 and clipSize 0; in the other order
        // both would be 0.
        weapon->ammoPerClip = weapon->clipSize;
        // The player is looked up once here; playShotAnimation and updateLaunchedProjectile do
        // without the animation when it is missing.
        if (weapon->weapon) weapon->weaponAnimation = weapon->weapon->get<ClipPlayer>();
        if (weapon->startWithEmptyClip) weapon->clipSize = 0;
        weapon->auxRemainAmmo = weapon->remainAmmo;
    }
    if (parable) parableSceneObject = parable->object;
    touchPlatform = touchJoystick::checkTouchPlatform();
    setHudZone();
    chooseStartWeapon();
    // A system with no vehicle assigned takes its own object as the vehicle, which is then what
    // its aiming rays pass through and what its projectiles name as owner.
    if (!vehicle) vehicle = object;
    // Keys 0 to 9 need a top number of 10 to reach the last one.
    if (weaponsSlotsAmount <= 9) ++weaponsSlotsAmount;
}

// Falls back to the first weapon when the configured index is out of range: with three weapons, 3
// or -1 logs the warning and gives 0. An empty list leaves currentWeapon unset, which onFrame
// checks for.
void vehicleWeaponSystem::chooseStartWeapon() {
    if (weapons.empty()) return;
    choosedWeapon = weaponIndexToStart;
    if (weaponIndexToStart < 0 || weaponIndexToStart >= weapons.size()) {
        logWarning("WARNING: the weapon index configured is higher than the current amount of weapons in the vehicle, "
                   "check that the index is lower than the current amount of weapons");
        choosedWeapon = 0;
    }
    currentWeapon = weapons[choosedWeapon];
}

// Places the touch zone for swipes around a centre taken from the settings or, failing that, from
// the vehicle's HUD. The HUD component is searched for only if none is known yet.
void vehicleWeaponSystem::setHudZone() {
    if (!swipeCenterPosition) {
        if (!vehicleHUDInfoManager) vehicleHUDInfoManager = findComponent<vehicleHUDInfo>();
        if (vehicleHUDInfoManager) swipeCenterPosition = vehicleHUDInfoManager->getVehicleWeaponsSwipePosition();
    }
    // Without a centre the zone keeps its earlier value.
    if (!swipeCenterPosition) return;
    const Vec3 centre = swipeCenterPosition->position();
    // The rectangle is given by its corner and size, so half the size is taken off the centre: a
    // centre of (200, 100) and a size of 80 by 40 give a corner at (160, 80).
    touchZoneRect = {centre.x - touchZoneSize.x / 2, centre.y - touchZoneSize.y / 2, touchZoneSize.x, touchZoneSize.y};
}

// Every frame.

void vehicleWeaponSystem::onFrame() {
    // The two tests differ in scope: weaponsEnabled stops everything, while weaponsActivate stops
    // only the work that needs a weapon in use.
    if (!weaponsEnabled) return;
    if (weaponsActivate && currentWeapon) {
        aimWeapons();
        // Keys and swipes may change the weapon, so they come before the projectile direction,
        // auto shooting and homing, which then work with the new one in the same frame.
        checkNumberKeys();
        if (touchEnabled) checkSwipe();
        updateProjectileDirection();
        checkAutoShootOnTag();
        checkHomingTargets();
        if (usingLaser) spendLaserAmmo();
        // updateLaunchedProjectile runs only while a launch is under way. The cursor check is
        // skipped just in the frame where it returns true, as the projectile leaves an animated
        // weapon.
        if (!(launchingProjectile && updateLaunchedProjectile())) checkIfDisableWeaponCursor();
    }
    // This stands outside the test above, so that shells already ejected are still cleared away
    // after the weapons are switched off.
    shot::removeShellsAfterWhile(shells, destroyShellsTimer);
}

// Switching on and off.

void vehicleWeaponSystem::changeWeaponState(bool state) {
    // Turns the weapons on for whoever is seated, or puts them to rest. Without a weapon nothing
    // changes, not even weaponsActivate.
    if (!hasWeapon()) return;
    weaponsActivate = state;
    if (state)
        takeDriver();
    else
        standDown();
    checkParableTrayectory(weaponsActivate);
    // Locks must not outlive the switch-off: with the homing flag still set, a later release of
    // the button would count as a homing shot.
    if (!weaponsActivate && !locatedEnemies.empty()) {
        aimingHomingProjectile = false;
        removeLocatedEnemiesIcons();
    }
}

// Connects the weapons to the vehicle's HUD and to the seated driver. It works without a driver
// too, in which case the camera fields are not touched.
void vehicleWeaponSystem::takeDriver() {
    vehicleHUDInfoManager = hudManager->currentVehicleHUDInfo;
    touchEnabled = actionManager->input->isUsingTouchControls();
    // Nothing new is chosen here; this shows the current weapon's name and ammo on the HUD and
    // clears old locks.
    weaponChanged();
    // The seated driver, also when the core hides it from the computer's characters; none when nobody sits there.
    currentDriver = hudManager->getIKDrivingSystem()->getSeatedDriver();
    if (currentDriver) takeDriverCamera();
    // weaponChanged has already made these two calls, but before the new driver and camera were
    // known, so they are repeated now that both are set.
    checkCurrentWeaponCustomReticle();
    checkIfEnableWeaponCursor();
}

// Needs currentDriver to be set and to carry a playerController, because the camera manager, the
// camera and the screen space setting are all reached through it.
void vehicleWeaponSystem::takeDriverCamera() {
    playerControllerManager = currentDriver->get<playerController>();
    playerCameraManager = playerControllerManager->getPlayerCameraManager();
    mainCamera = playerCameraManager->getMainCamera();
    usingScreenSpaceCamera = playerCameraManager->isUsingScreenSpaceCamera();
    // The objectives system hangs on the pause manager's object and is reached through the
    // driver's input manager, which a driver may lack.
    if (const Ref<playerInputManager> driverInput = currentDriver->get<playerInputManager>())
        playerScreenObjectivesManager = driverInput->getPauseManager()->object->get<playerScreenObjectivesSystem>();
}

void vehicleWeaponSystem::standDown() {
    // The aiming angles go back to zero, so the next driver does not inherit where the last one
    // was looking.
    rotationX = rotationY = 0;
    // restRoutine holds the turn back to rest, so that switching off again restarts it instead of
    // running a second one beside it.
    if (hasBaseRotation) restart(restRoutine, rotateWeaponToRest());
    // The beam is switched here because onFrame no longer spends laser ammo once weaponsActivate
    // is off.
    changeWeaponLaserState(false);
}

// Choosing a weapon.

void vehicleWeaponSystem::weaponChanged() {
    // choosedWeapon must already be a valid index. This assignment comes first, since the HUD and
    // the calls below work on currentWeapon.
    currentWeapon = weapons[choosedWeapon];
    // The HUD gets the full clip size and the rounds now in the clip, in that order.
    hudManager->setWeaponName(currentWeapon->Name, currentWeapon->ammoPerClip, currentWeapon->clipSize);
    updateAmmo();
    checkParableTrayectory(true);
    // Targets locked with the weapon before do not carry over to this one.
    removeLocatedEnemiesIcons();
    checkCurrentWeaponCustomReticle();
    checkIfEnableWeaponCursor();
}

void vehicleWeaponSystem::chooseWeapon(int index) {
    // The beam belongs to the weapon that switched it on: it goes out before the choice moves on.
    if (usingLaser) changeWeaponLaserState(false);
    // The index is set before the call, because weaponChanged looks the weapon up by it.
    choosedWeapon = index;
    weaponChanged();
}

// Chooses by the numberKey of a weapon, not by its place in the list. The weapon already in use
// and disabled ones are passed over.
void vehicleWeaponSystem::checkNumberKeys() {
    // The bound is exclusive: an amount of 10 checks keys 0 to 9.
    for (int key = 0; key < weaponsSlotsAmount; ++key) {
        if (!Input::pressedByName(std::to_string(key))) continue;
        for (int index = 0; index < weapons.size(); ++index) {
            const vehicleWeapons& weapon = *weapons[index];
            // The loop goes on after a match, so among enabled weapons with equal keys the last
            // one stays. With such weapons at 1 and 3, and 0 in use, the key chooses 1 and then 3.
            if (weapon.numberKey == key && index != choosedWeapon && weapon.enabled) chooseWeapon(index);
        }
    }
}

// Steps upwards through key numbers, wrapping after weaponsSlotsAmount, until an enabled weapon
// has that key. With an amount of 10 and weapons on keys 1, 2 and 5, the search from 5 tries 6 to
// 10, then 0, and stops at 1.
void vehicleWeaponSystem::chooseNextWeapon() {
    if (!weaponsActivate) return;
    int key = currentWeapon->numberKey;
    // The bound ends the search when no enabled weapon has a key in the range. With a single
    // enabled weapon the search comes round to its own key and chooses it again.
    for (int tried = 0; tried < 100; ++tried) {
        key = key + 1 > weaponsSlotsAmount ? 0 : key + 1;
        // The last of equal keys is taken.
        int found = -1;
        for (int index = 0; index < weapons.size(); ++index)
            if (weapons[index]->enabled && weapons[index]->numberKey == key) found = index;
        if (found >= 0) return chooseWeapon(found);
    }
}

void vehicleWeaponSystem::choosePreviousWeapon() {
    if (!weaponsActivate) return;
    int key = currentWeapon->numberKey;
    for (int tried = 0; tried < 100; ++tried) {
        // Below zero the search wraps to weaponsSlotsAmount itself, so the same keys are visited
        // as in chooseNextWeapon, in reverse: from 1 it goes to 0 and then to 10.
        key = key - 1 < 0 ? weaponsSlotsAmount : key - 1;
        // The first of equal keys is taken.
        int found = -1;
        // Running down the list and overwriting found leaves the lowest index, which is how the
        // first of equal keys wins.
        for (int index = weapons.size() - 1; index >= 0; --index)
            if (weapons[index]->enabled && weapons[index]->numberKey == key) found = index;
        if (found >= 0) return chooseWeapon(found);
    }
}

// A swipe has to begin inside the touch zone but may end anywhere on the screen. Its state lives
// in touching and swipeStartPos, because the beginning and the end come in different frames.
void vehicleWeaponSystem::checkSwipe() {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        currentTouch = touch;
        if (touch.phase == TouchPhase::began && !touching && touchZoneRect.contains(touch.position)) {
            swipeStartPos = Vec3::from(touch.position);
            touching = true;
        }
        if (!touch.isOver() || !touching) continue;
        const float travel = touch.position.x - swipeStartPos.x;
        // Only sideways travel counts, and it must exceed minSwipeDist. With a minimum of 50, a
        // move from 300 to 380 chooses the previous weapon, one from 300 to 220 the next, and one
        // of exactly 50 neither.
        if (std::abs(travel) > minSwipeDist) travel > 0 ? choosePreviousWeapon() : chooseNextWeapon();
        // Cleared for swipes that were too short as well, or no new one could begin.
        touching = false;
    }
}

void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool setNextWeapon) {
    if (!hasWeapon() || !weaponsActivate) return;
    if (setNextWeapon)
        chooseNextWeapon();
    else
        choosePreviousWeapon();
}

void vehicleWeaponSystem::removeLocatedEnemiesIcons() {
    // The marks have to go first, since they are found through the list that the next line
    // empties.
    shot::removeLockedTargetMarks(playerScreenObjectivesManager, locatedEnemies);
    locatedEnemies.clear();
}

// What pickups ask.

bool vehicleWeaponSystem::checkIfWeaponIsAvailable(const std::string& weaponName) const {
    // A weapon that is present but disabled counts as not available, and an empty list gives
    // false.
    return weapons.any(
        [&](const Shared<vehicleWeapons>& weapon) { return weapon->enabled && weapon->Name == weaponName; });
}

bool vehicleWeaponSystem::hasAmmoLimit(const std::string& weaponName) const {
    return weapons.any([&](const Shared<vehicleWeapons>& weapon) {
        // Weapons sharing a name are taken together: one enabled weapon with a limit is enough for
        // a yes.
        return weapon->enabled && weapon->Name == weaponName && weapon->useAmmoLimit;
    });
}

bool vehicleWeaponSystem::hasMaximumAmmoAmount(const std::string& weaponName) const {
    return weapons.any([&](const Shared<vehicleWeapons>& weapon) {
        // Passing the weapon itself selects the overload below, which does the comparison; this
        // one only adds the search by name.
        return weapon->enabled && weapon->Name == weaponName && hasMaximumAmmoAmount(weapon);
    });
}

// Compares the reserve alone, without the rounds in the clip: with a limit of 120, a remainAmmo of
// 120 is full even while the clip is empty. A weapon without a limit is never full.
bool vehicleWeaponSystem::hasMaximumAmmoAmount(Shared<vehicleWeapons> weaponToCheck) const {
    if (!weaponToCheck->useAmmoLimit) return false;
    logInfo(fmt::format("{} {} {}", weaponToCheck->Name, weaponToCheck->remainAmmo, weaponToCheck->ammoLimit));
    return weaponToCheck->remainAmmo >= weaponToCheck->ammoLimit;
}

void vehicleWeaponSystem::getImpactListInfo() { fillImpactNames(impactDecalManager, impactDecalList); }

} // namespace game
