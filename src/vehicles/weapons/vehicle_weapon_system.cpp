#include "vehicles/weapons/vehicle_weapon_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/motor/player_controller.h"
#include "hud/player_screen_objectives_system.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/impacts/decal_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/core/vehicle_hud_manager.h"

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
                playerScreenObjectivesManager, shells, (rotationY, "degrees"), (rotationX, "degrees"),
                (lastShoot, "s"), (lastTimeFired, "s"), (destroyShellsTimer, "s"), choosedWeapon,
                aimingHomingProjectile, usingLaser, launchingProjectile, objectiveFound, touchPlatform, touchEnabled,
                touching, shootingPreviously, currentProjectile, closestEnemy, currentWeaponDirection,
                vehicleCameraTransform, baseXTargetRotation, baseYTargetRotation, noInputWeaponDirectionTargetRotation,
                axisValues, horizontalMouse, verticalMouse, (lookAngle, "degrees"), hit, parableSceneObject,
                touchZoneRect, touchZone, swipeStartPos, aimedZone, currentDriver, mainCameraTransform,
                currentMainCameraPosition, mainCamera, playerControllerManager, playerCameraManager,
                vehicleHUDInfoManager, weaponsPaused, currentCameraUseRotationInput, weaponCursor,
                pointTargetPosition, projectileDirectionToLook, weaponCursorImage, currentDetectedSurface,
                currentTargetDetected, currentTargetToAim, posX, posY, newCameraPosition, targetDirection,
                targetRotation, playerCameraIsLocked, usingCameraWithNoInput, homingProjectileRayPosition,
                autoShootRayPosition, pointTargetPositionFound, pointTargetPositionSurfaceFound,
                currentPointTargetSurfaceFound, previousPointTargetSurfaceFound, usingCustomReticle, screenPoint,
                targetOnScreen, usingScreenSpaceCamera),
          CODE_ONLY(ray, newRay, currentTouch),
          METHODS(changeWeaponState, setWeaponsPausedState, inputShootWeapon, inputHoldOrReleaseShootWeapon,
                  inputNextOrPreviousWeapon, enableMuzzleFlashLight, testWeaponShake, getImpactListInfo,
                  updateComponent));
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

vehicleWeaponSystem::vehicleWeapons::vehicleWeapons() {
    // A vehicle's shots push vehicles by default, at a fifth of the explosion and fully by the hit.
    applyExplosionForceToVehicles = true;
    explosionForceToVehiclesMultiplier = 0.2f;
    impactForceToVehiclesMultiplier = 1;
}

void vehicleWeaponSystem::onStart() { notBuilt("vehicleWeaponSystem::onStart"); }
void vehicleWeaponSystem::onFrame() {}
void vehicleWeaponSystem::changeWeaponState(bool) { notBuilt("vehicleWeaponSystem::changeWeaponState"); }
void vehicleWeaponSystem::getCameraInfo(Ref<Transform>, bool) { notBuilt("vehicleWeaponSystem::getCameraInfo"); }
void vehicleWeaponSystem::inputShootWeapon() { notBuilt("vehicleWeaponSystem::inputShootWeapon"); }
void vehicleWeaponSystem::inputHoldOrReleaseShootWeapon(bool) {
    notBuilt("vehicleWeaponSystem::inputHoldOrReleaseShootWeapon");
}
void vehicleWeaponSystem::inputNextOrPreviousWeapon(bool) { notBuilt("vehicleWeaponSystem::inputNextOrPreviousWeapon"); }
void vehicleWeaponSystem::getAmmo(const std::string&, int) { notBuilt("vehicleWeaponSystem::getAmmo"); }
bool vehicleWeaponSystem::checkIfWeaponIsAvailable(const std::string&) const {
    notBuilt("vehicleWeaponSystem::checkIfWeaponIsAvailable");
    return false;
}
bool vehicleWeaponSystem::hasAmmoLimit(const std::string&) const {
    notBuilt("vehicleWeaponSystem::hasAmmoLimit");
    return false;
}
bool vehicleWeaponSystem::hasMaximumAmmoAmount(const std::string&) const {
    notBuilt("vehicleWeaponSystem::hasMaximumAmmoAmount");
    return false;
}
bool vehicleWeaponSystem::hasMaximumAmmoAmount(Shared<vehicleWeapons>) const {
    notBuilt("vehicleWeaponSystem::hasMaximumAmmoAmount");
    return false;
}
void vehicleWeaponSystem::enableMuzzleFlashLight() { notBuilt("vehicleWeaponSystem::enableMuzzleFlashLight"); }
void vehicleWeaponSystem::testWeaponShake(int) { notBuilt("vehicleWeaponSystem::testWeaponShake"); }
void vehicleWeaponSystem::getImpactListInfo() { notBuilt("vehicleWeaponSystem::getImpactListInfo"); }

} // namespace game
