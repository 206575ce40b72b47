// The mesh's sway with the camera, its bob with walking and its idle wave. Sway moves the mesh under the weapon
// object, so it adds to whatever the movements do with the object.

#include "weapons/firing/player_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Offsets and tilts the weapon's mesh from the look and walk input given to currentWeaponSway. The
// call first settles the idle state and the running multipliers, then builds a position and a
// rotation from camera sway and walking bob, or from the idle wave instead, and eases the mesh
// toward them. currentSwayInfo supplies the settings throughout. resetSwayValueRoutine brings the
// mesh back to rest, and while its flag is set currentWeaponSway does nothing, so the two do not
// pull the mesh against each other.
CONCERN(IKWeaponSystem,
        FIELDS(firstPersonSwayInfo, runFirstPersonSwayInfo, thirdPersonSwayInfo, runThirdPersonSwayInfo, useWeaponIdle,
               (timeToActiveWeaponIdle, "s", 0), (idlePositionAmount, "m"), (idleRotationAmount, "degrees"),
               (idleSpeed, "radians/s"), showIdleSettings),
        STATE(currentSwayInfo, currentlyUsingSway, resetingWeaponSwayValue, idleActive, playerMoving,
              weaponSwayTransform, (swayPosition, "m"), (swayExtraPosition, "m"), swayTargetRotation,
              (mainSwayTargetPosition, "m"), (currentSwayPosition, "m"), (swayRotation, "degrees"),
              (swayTilt, "degrees"), swayPositionRunningMultiplier, swayRotationRunningMultiplier,
              bobPositionRunningMultiplier, bobRotationRunningMultiplier, (currentSwayRotationSmooth, "1/s"),
              (currentSwayPositionSmooth, "1/s"), usingPositionSway, usingRotationSway),
        CODE_ONLY(swayValueRoutine), METHODS(stopResetSwayValue));

namespace {

/// Zero while the input does not pass the dead zone.
float beyond(float input, float deadZone) { return std::abs(input) > deadZone ? input : 0; }

/// The sign of `input` times `amount`, or 0.
float bySign(float input, float amount) { return input > 0 ? amount : input < 0 ? -amount : 0; }

} // namespace

void IKWeaponSystem::currentWeaponSway(float mouseX, float mouseY, float vertical, float horizontal, bool running,
                                       bool shooting, bool onGround, bool externalShakingActive, bool usingDevice,
                                       bool isThirdPersonView) {
    const weaponSwayInfo& sway = currentSwayInfo;
    if (!currentlyUsingSway || !sway.useSway || resetingWeaponSwayValue || !carrying) return;
    // The test does not look at aiming, so such a weapon has no third-person sway even while
    // aimed.
    if (isThirdPersonView && thirdPersonWeaponInfo->deactivateIKIfNotAiming) return;
    const float time = Clock::frameTime();
    const Ref<Transform> mesh = mainWeaponMeshTransform;

    // A pair in third person keeps its meshes at rest.
    if (isThirdPersonView && isUsingDualWeapon()) {
        // The share of the remaining gap closed in this call: 0.02 seconds at a smoothing of 5
        // closes a tenth of it. The mesh movements further down work the same way.
        const float rate = time * sway.resetSwayRotationSmooth;
        mesh->setLocalPose(lerp(mesh->localPosition(), Vec3::zero, rate),
                           slerp(mesh->localRotation(), Quat::identity, rate));
        return;
    }

    // Has to run before the smoothing is chosen, as it sets playerMoving and idleActive.
    if (useWeaponIdle) checkIdle(mouseX == 0 && mouseY == 0 && vertical == 0 && horizontal == 0 && onGround,
                                 externalShakingActive, usingDevice);
    takeRunningMultipliers(running && !aiming);
    usingPositionSway = usingRotationSway = false;
    currentSwayRotationSmooth = playerMoving ? sway.swayRotationSmooth : sway.resetSwayRotationSmooth;
    currentSwayPositionSmooth = playerMoving ? sway.swayPositionSmooth : sway.resetSwayPositionSmooth;
    swayPosition = swayRotation = Vec3::zero;

    // Third person, camera turning and sideways walking move nothing; forward walking still does.
    const float mx = isThirdPersonView ? 0 : mouseX;
    const float my = isThirdPersonView ? 0 : mouseY;
    const float h = isThirdPersonView ? 0 : horizontal;
    const float deadZone = sway.minMouseAmountForSway;

    if (sway.usePositionSway) {
        usingPositionSway = true;
        const float limit = sway.swayPositionMaxAmount;
        // The mesh moves against the turn of the camera. With an input of 2, a setting of 0.02, a
        // multiplier of 1 and a limit of 0.03, -0.04 is cut to -0.03; an input equal to the dead
        // zone gives 0.
        swayPosition.x = clamp(-beyond(mx, deadZone) * sway.swayPositionVertical * swayPositionRunningMultiplier,
                               -limit, limit);
        swayPosition.y = clamp(-beyond(my, deadZone) * sway.swayPositionHorizontal * swayPositionRunningMultiplier,
                               -limit, limit);
    }
    if (sway.useBobPosition) {
        usingPositionSway = true;
        Vec3 bob;
        if (onGround && (h != 0 || vertical != 0)) {
            bob = getSwayPosition(sway.bobPositionSpeed, sway.bobPositionAmount, 1);
            if (aiming) bob = bob * sway.bobPositionPercentageAiming;
            bob = bob * bobPositionRunningMultiplier;
        }
        mainSwayTargetPosition = bob;
    }
    if (usingPositionSway) {
        Vec3 offset = swayPosition + mainSwayTargetPosition;
        if (aiming) {
            // Aimed, the bob is reduced twice: 0.5 from bobPositionPercentageAiming and 0.4 here
            // leave 0.2 of it.
            offset = offset * sway.swayPositionPercentageAiming;
        } else {
            swayExtraPosition = sway.movingExtraPosition;
            // Only the sign of the input counts: with an extra z of 0.02, walking back at -0.3 or
            // at -1 gives the same -0.02.
            offset.z += bySign(vertical, swayExtraPosition.z);
            offset.x += bySign(h, swayExtraPosition.x);
        }
        // The idle wave replaces the sum and is not added to it, but still passes the clamps
        // below.
        if (!moving && idleActive) offset = getSwayPosition(idleSpeed, idlePositionAmount, 1);
        if (sway.useSwayPositionClamp) {
            offset.x = clamp(offset.x, sway.swayPositionHorizontalClamp.x, sway.swayPositionHorizontalClamp.y);
            offset.y = clamp(offset.y, sway.swayPositionVerticalClamp.x, sway.swayPositionVerticalClamp.y);
        }
        swayPosition = offset;
        mesh->setLocalPosition(lerp(mesh->localPosition(), offset, time * currentSwayPositionSmooth));
    }

    if (sway.useRotationSway) {
        usingRotationSway = true;
        // Turning the camera sideways rolls the mesh, and turning it up or down pitches it. There
        // is no maximum here as for the position; only the optional clamp below limits the angles.
        swayRotation.z = beyond(mx, deadZone) * sway.swayRotationHorizontal * swayRotationRunningMultiplier;
        swayRotation.x = beyond(my, deadZone) * sway.swayRotationVertical * swayRotationRunningMultiplier;
    }
    if (sway.useBobRotation) {
        usingRotationSway = true;
        // While shots are fired the walking tilt is dropped, and the mesh eases out of it.
        if (shooting) {
            swayTilt = Vec3::zero;
        } else {
            swayTilt = Vec3(sway.bobRotationVertical * vertical, swayTilt.y, h * sway.bobRotationHorizontal) *
                       bobRotationRunningMultiplier;
            if (aiming) swayTilt = swayTilt * sway.bobRotationPercentageAiming;
        }
    }
    if (usingRotationSway) {
        Vec3 angles = swayRotation + swayTilt;
        if (aiming) angles = angles * sway.swayRotationPercentageAiming;
        if (!moving && idleActive) angles = getSwayPosition(idleSpeed, idleRotationAmount, 1);
        if (sway.useSwayRotationClamp) {
            angles.x = clamp(angles.x, sway.swayRotationClampX.x, sway.swayRotationClampX.y);
            angles.z = clamp(angles.z, sway.swayRotationClampZ.x, sway.swayRotationClampZ.y);
        }
        swayTargetRotation = Quat::euler(angles);
        mesh->setLocalRotation(slerp(mesh->localRotation(), swayTargetRotation, time * currentSwayRotationSmooth));
    }
}

/// Standing still on the ground with no input starts the idle wave after a while; anything else ends it.
void IKWeaponSystem::checkIdle(bool still, bool externalShakingActive, bool usingDevice) {
    if (!still) {
        playerMoving = true;
        idleActive = false;
        setLastTimeMoved();
        return;
    }
    playerMoving = false;
    // A shake from outside restarts the wait for the idle wave without counting as movement of the
    // player.
    if (externalShakingActive) setLastTimeMoved();
    // With the default of 3 seconds, a player who last moved at 20 gets the wave after 23.
    idleActive = Clock::now() > lastTimeMoved + timeToActiveWeaponIdle && !moving && !usingDevice;
}

void IKWeaponSystem::takeRunningMultipliers(bool runningUnaimed) {
    const weaponSwayInfo& sway = currentSwayInfo;
    // 1 leaves the values as they are; aiming while running counts as not running.
    swayPositionRunningMultiplier = runningUnaimed ? sway.swayPositionRunningMultiplier : 1;
    swayRotationRunningMultiplier = runningUnaimed ? sway.swayRotationRunningMultiplier : 1;
    bobPositionRunningMultiplier = runningUnaimed ? sway.bobPositionRunningMultiplier : 1;
    bobRotationRunningMultiplier = runningUnaimed ? sway.bobRotationRunningMultiplier : 1;
}

Vec3 IKWeaponSystem::getSwayPosition(Vec3 speed, Vec3 amount, float multiplier) {
    const float now = Clock::now();
    // amount is the peak on each axis and speed the angle per second, so a speed of 2 repeats
    // about every 3.14 seconds. The phase comes from the clock, not from the moment the wave
    // begins; the easing in currentWeaponSway smooths the entry.
    currentSwayPosition = Vec3(amount.x * std::sin(speed.x * now), amount.y * std::sin(speed.y * now),
                               amount.z * std::sin(speed.z * now)) *
                          multiplier;
    return currentSwayPosition;
}

Sequence IKWeaponSystem::resetSwayValueRoutine() {
    weaponSwayTransform = weaponSystemManager->weaponSettings.weaponMesh;
    resetingWeaponSwayValue = true;
    const Ref<Transform> mesh = weaponSwayTransform;
    const float speed = viewInfo(firstPersonActive()).aimMovementSpeed;
    const float duration = travelTime(distance(mesh->position(), weaponSceneObject->position()), speed);
    float t = 0;
    while (mesh->localPosition() != Vec3::zero && mesh->localRotation() != Quat::identity && t < 1) {
        t += stride(duration);
        // Each pass starts from the present pose with a larger t, so the gap closes faster than in
        // a straight blend: t at 0.2, 0.4 and 0.6 leaves 0.8, 0.48 and 0.192 of the way.
        mesh->setLocalPose(lerp(mesh->localPosition(), Vec3::zero, t), slerp(mesh->localRotation(), Quat::identity, t));
        co_await nextFrame();
    }
    resetingWeaponSwayValue = false;
}

void IKWeaponSystem::stopResetSwayValue() {
    swayValueRoutine.stop();
    // A stopped routine does not reach its own last line, and with the flag left set
    // currentWeaponSway would stay switched off.
    resetingWeaponSwayValue = false;
}

} // namespace game
