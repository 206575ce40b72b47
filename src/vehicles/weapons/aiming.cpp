// Where the weapons point: at the vehicle camera's view, or at a point under the weapon cursor on a camera that takes
// no look input; the turning base within its limits, automatic fire at tags and the homing lock.

#include "vehicles/weapons/vehicle_weapon_system.h"

#include "camera/rig/player_camera.h"
#include "damage/router/apply_damage.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/input/input_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/weapons/past_own_vehicle.h"
#include "weapons/firing/shot_steps.h"

namespace game {

namespace {

/// An angle in 0..360 that lies in one of the two accepted spans.
bool withinLimits(float angle, float lowSpanEnd, float highSpanStart) {
    // Two spans let the range run across zero, since a small negative angle reads as one just
    // below 360. With 20 and 330, 10 and 350 pass and 90 does not; both ends of each span count as
    // inside.
    return (angle >= 0 && angle <= lowSpanEnd) || (angle >= highSpanStart && angle <= 360);
}

} // namespace

// Takes over a new camera for aiming. Both transforms start out as the same one, and the cursor
// goes back to a zero offset. With no HUD info or no cursor it stops after the camera fields,
// leaving the cursor's limits as they were.
void vehicleWeaponSystem::getCameraInfo(Ref<Transform> camera, bool useRotationInput) {
    vehicleCameraTransform = mainCameraTransform = camera;
    currentCameraUseRotationInput = useRotationInput;
    if (!vehicleHUDInfoManager || !vehicleHUDInfoManager->getVehicleCursor()) return;
    if (!weaponCursor) {
        const Ref<SceneObject> cursor = vehicleHUDInfoManager->getVehicleCursor();
        weaponCursor = cursor->get<Widget>();
        weaponCursorImage = cursor->get<RawImage>();
        currentHUDElements = vehicleHUDInfoManager->getHudElements();
    }
    weaponCursor->setOffset(Vec2::zero);
    // Read again at each call, because a custom reticle can have resized the widget.
    currentLockedCameraCursorSize = weaponCursor->size();
    // With a screen 1920 wide and a cursor 64 wide the limit is 1856, so moveWeaponCursor keeps
    // the cursor between 64 and 1856.
    horizontaLimit = static_cast<float>(appSettings().screenWidth) - currentLockedCameraCursorSize.x;
    verticalLimit = static_cast<float>(appSettings().screenHeight) - currentLockedCameraCursorSize.y;
}

// The aim and the base.

void vehicleWeaponSystem::aimWeapons() {
    // The driver's camera decides the mode; with nobody seated there is none to aim by.
    if (!hasBaseRotation || !playerCameraManager) return;
    const bool free = playerCameraManager->isCameraTypeFree();
    playerCameraIsLocked = !free;
    // Only a free camera that takes look input aims by itself; a locked one goes the other way
    // whatever its input flag says.
    if (currentCameraUseRotationInput && free) {
        currentWeaponDirection = vehicleCameraTransform;
        currentMainCameraPosition = mainCameraTransform->position();
        usingCameraWithNoInput = false;
    } else {
        aimWithoutCameraInput();
    }
    turnBase();
}

void vehicleWeaponSystem::aimWithoutCameraInput() {
    usingCameraWithNoInput = true;
    // The pivot is the default and keeps its last rotation while the game is paused; firing
    // forward replaces it with the camera below.
    currentWeaponDirection = noInputWeaponDirection;
    if (playerCameraIsLocked) {
        vehicleCameraTransform = mainCameraTransform = playerCameraManager->getCurrentLockedCameraTransform();
        currentCameraUseRotationInput = false;
    }
    if (currentWeapon->fireWeaponForward) {
        currentWeaponDirection = vehicleCameraTransform;
        currentMainCameraPosition = mainCameraTransform->position();
        if (weaponCursor) weaponCursor->setOffset(Vec2::zero);
    } else if (canRotateWeaponsWithNoCameraInput && !actionManager->input->gameCurrentlyPaused) {
        aimAtCursor();
    }
}

// Moves the cursor, casts a ray through it, and eases the pivot toward the point found. The steps
// depend on each other in this order: the ray needs the moved cursor, and followTargetUnderCursor
// needs the surface that findPointUnderCursor stored and may replace its point.
void vehicleWeaponSystem::aimAtCursor() {
    axisValues = actionManager->getPlayerMovementAxis("mouse");
    horizontalMouse = axisValues.x;
    verticalMouse = axisValues.y;
    moveWeaponCursor();
    newRay = mainCamera->screenToRay(newCameraPosition);
    findPointUnderCursor();
    followTargetUnderCursor();
    targetDirection = pointTargetPosition - currentWeaponDirection->position();
    targetRotation = Quat::look(targetDirection);
    const Vec3 angles = targetRotation.eulerAngles();
    lookAngle = {angles.y, angles.x};
    noInputWeaponDirectionTargetRotation = Quat::euler(lookAngle.y, lookAngle.x, 0);
    // The fraction is taken of the angle still left: speed 5 at a frame of 0.02 seconds covers a
    // tenth of it.
    noInputWeaponDirection->setRotation(slerp(noInputWeaponDirection->rotation(), noInputWeaponDirectionTargetRotation,
                                              noCameraInputWeaponRotationSpeed * Clock::frameTime()));
    // In this mode the field holds the point aimed at, not the camera's position;
    // updateProjectileDirection relies on that.
    currentMainCameraPosition = pointTargetPosition;
}

void vehicleWeaponSystem::moveWeaponCursor() {
    const Vec2 step = axisValues * weaponCursorMovementSpeed;
    weaponCursor->setOffset(weaponCursor->offset() + step);
    if (useWeaponCursorScreenLimit) {
        posX = clamp(weaponCursor->offset().x, -weaponCursorHorizontalLimit, weaponCursorHorizontalLimit);
        posY = clamp(weaponCursor->offset().y, -weaponCursorVerticalLimit, weaponCursorVerticalLimit);
        weaponCursor->setOffset({posX, posY});
    } else {
        const Vec3 onScreen = weaponCursor->object->position();
        posX = clamp(onScreen.x, currentLockedCameraCursorSize.x, horizontaLimit);
        posY = clamp(onScreen.y, currentLockedCameraCursorSize.y, verticalLimit);
        weaponCursor->object->setPosition({posX, posY, 0});
    }
    // Taken after the clamp, so that the ray passes through the cursor as it is shown.
    newCameraPosition = weaponCursor->screenRect().center();
}

void vehicleWeaponSystem::findPointUnderCursor() {
    const vehicleWeapons& weapon = *currentWeapon;
    hit = Physics::castRay(newRay, infinity, weaponCursorRaycastLayer);
    if (!hit) {
        // Nothing under the cursor: the point under the ray's origin, at the pivot's height.
        pointTargetPosition = {newRay.origin.x, currentWeaponDirection->position().y, newRay.origin.z};
        currentDetectedSurface = {};
        return;
    }
    // The hit is taken as it is unless it fell on an own collider and the weapon asks to look past
    // it.
    if (!(ownCollider(hit.collider) && weapon.useRaycastAllToCheckSurfaceFound && !weapon.fireWeaponForward)) {
        pointTargetPositionFound = true;
        pointTargetPosition = hit.point;
        currentDetectedSurface = hit.object;
        return;
    }
    pointTargetPositionFound = false;
    List<RayHit> hits = Physics::castRayAll(newRay.origin, newRay.direction, weapon.maxDistanceToRaycastAll, layer);
    // Sorted so that the first foreign hit is the nearest: own at 2, others at 9 and 5, gives 5.
    // If all are own colliders, the point and surface of the last search stay.
    hits.sortBy([](const RayHit& each) { return each.distance; });
    for (const RayHit& each : hits)
        if (!ownCollider(each.collider)) {
            pointTargetPosition = each.point;
            currentDetectedSurface = each.object;
            pointTargetPositionSurfaceFound = true;
            return;
        }
}

void vehicleWeaponSystem::followTargetUnderCursor() {
    // The place to shoot is looked up only when the surface changes, not in each frame the cursor
    // rests on it.
    if (currentDetectedSurface != currentTargetDetected) {
        currentTargetDetected = currentDetectedSurface;
        currentTargetToAim = currentTargetDetected ? applyDamage::getPlaceToShoot(currentTargetDetected) : nullptr;
        if (currentTargetToAim) logInfo(currentTargetToAim->name());
    }
    // The aim sticks to a character's or vehicle's place to shoot while the cursor rests on it.
    if (currentTargetToAim) pointTargetPosition = currentTargetToAim->position();
}

void vehicleWeaponSystem::turnBase() {
    // Set in world space and read back as local angles, which is the space the limits are in.
    weaponLookDirection->setRotation(Quat::look(currentWeaponDirection->forward()));
    const Vec3 angles = weaponLookDirection->localEulerAngles();
    aimingCorrectly = withinLimits(angles.x, minimumX, maximumX);
    // An angle out of range is not cut to the limit; the last accepted one stays, for pitch and
    // yaw apart. aimingCorrectly speaks for pitch alone.
    if (aimingCorrectly) rotationX = angles.x;
    if (withinLimits(angles.y, minimumY, maximumY)) rotationY = angles.y;
    // The names cross over: the x target carries the yaw and turns baseY, the y target carries the
    // pitch and turns baseX.
    baseXTargetRotation = {0, rotationY, 0};
    baseYTargetRotation = {rotationX, 0, 0};
    const float frame = Clock::frameTime();
    baseY->setLocalRotation(lerp(baseY->localRotation(), Quat::euler(baseXTargetRotation), frame * baseYRotationSpeed));
    baseX->setLocalRotation(lerp(baseX->localRotation(), Quat::euler(baseYTargetRotation), frame * baseXRotationSpeed));
}

// Both start rotations are taken once, so that each step blends from a fixed start rather than
// from its own last result.
Sequence vehicleWeaponSystem::rotateWeaponToRest() {
    const Quat pitchFrom = baseX->localRotation();
    const Quat yawFrom = baseY->localRotation();
    co_await ease(3, [&](float progress) {
        baseX->setLocalRotation(slerp(pitchFrom, Quat::identity, progress));
        baseY->setLocalRotation(slerp(yawFrom, Quat::identity, progress));
    });
}

// What the aim leads to.

void vehicleWeaponSystem::updateProjectileDirection() {
    projectileDirectionToLook = mainCameraTransform->forward();
    // This vector runs from the weapon to the stored position and is as long as the distance
    // between them, so it is not of unit length.
    if (!currentCameraUseRotationInput)
        projectileDirectionToLook = currentMainCameraPosition - weaponLookDirection->position();
}

Vec3 vehicleWeaponSystem::aimRayOrigin() const {
    return usingCameraWithNoInput ? weaponLookDirection->position() : mainCameraTransform->position();
}

void vehicleWeaponSystem::checkAutoShootOnTag() {
    const vehicleWeapons& weapon = *currentWeapon;
    if (!weapon.autoShootOnTag) return;
    autoShootRayPosition = aimRayOrigin();
    hit = castPastOwnVehicle(autoShootRayPosition, projectileDirectionToLook, weapon.maxDistanceToRaycast,
                             weapon.layerToAutoShoot, vehicle);
    if (!hit) return;
    // A hit on a character or another vehicle is judged by that owner's tag alone; the hit
    // object's own tag and its layer count only for other hits.
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    const bool fire = target && target != vehicle
                          ? weapon.autoShootTagList.contains(target->tag())
                          : weapon.autoShootTagList.contains(hit.object->tag()) ||
                                (weapon.shootAtLayerToo && weapon.layerToAutoShoot.contains(hit.object->layer()));
    if (fire) shootWeapon(true);
}

void vehicleWeaponSystem::checkHomingTargets() {
    const vehicleWeapons& weapon = *currentWeapon;
    // One lock for each projectile position: with four of them a fifth target is not taken.
    if (!aimingHomingProjectile || locatedEnemies.size() >= weapon.projectilePosition.size()) return;
    homingProjectileRayPosition = aimRayOrigin();
    hit = castPastOwnVehicle(homingProjectileRayPosition, projectileDirectionToLook, infinity, layer, vehicle);
    if (!hit) return;
    const Ref<SceneObject> target = applyDamage::getCharacterOrVehicle(hit.object);
    if (!target || target == vehicle || !weapon.tagToLocate.contains(target->tag())) return;
    // One without a place to shoot is locked where it stands.
    Ref<SceneObject> place = applyDamage::getPlaceToShootSceneObject(target);
    if (!place) place = target;
    // The cast can find the same place again in later frames; only its first entry gets a marker.
    if (!locatedEnemies.addOnce(place)) return;
    shot::markLockedTarget(playerScreenObjectivesManager, place, weapon.locatedEnemyIconName, shot::LockTint::none);
}

} // namespace game
