// First person: the body IK does not hold the weapon. It shows with its own arms in front of the camera and slides
// between the holster, carry, aim and sight poses, and along its reload curve.

#include "camera/spline/bezier_spline.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem, METHODS(drawOrKeepWeaponFirstPerson, resetWeaponPositionInFirstPerson, aimOrDrawWeaponFirstPerson,
                                reloadWeaponFirstPerson));

namespace {

constexpr float arrivalDegrees = 0.2f;
constexpr float arrivalMetres = 0.01f;
constexpr float settleSeconds = 0.2f;  // The reload's last turn back to the carry rotation.
constexpr float graceSeconds = 1;

} // namespace

void IKWeaponSystem::resetWeaponPositionInFirstPerson() {
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    if (isUsingDualWeapon() || weaponConfiguredAsDualWepaon)
        currentDrawPositionTransform = dualLayout(*firstPersonWeaponInfo).keepPosition;
    else
        currentDrawPositionTransform = view.keepPosition;
    weaponTransform->setLocalPose(currentDrawPositionTransform->localPosition(),
                                  currentDrawPositionTransform->localRotation());
}

void IKWeaponSystem::drawOrKeepWeaponFirstPerson(bool state) {
    // A fresh draw starts at the holster; a draw that turns back a keep starts from where the weapon is.
    if (!carrying && state && !moving) resetWeaponPositionInFirstPerson();
    carrying = state;
    if (state)
        crouchingActive = weaponsManager->isPlayerCrouching();
    else
        aiming = false;
    stopWeaponMovement();
    restart(weaponMovement, drawOrKeepWeaponFirstPersonRoutine());
    setLastTimeMoved();
    leaveOtherStates();
}

Sequence IKWeaponSystem::drawOrKeepWeaponFirstPersonRoutine() {
    moving = true;
    if (carrying) {
        enableOrDisableWeaponMesh(true);
        enableOrDisableFirstPersonArms(true);
        currentDrawPositionTransform = carryPose(true);
        weaponSystemManager->changeHUDPosition(false);
    } else {
        currentDrawPositionTransform = layout(true, [](auto& l) { return l.keepPosition; });
    }
    const Vec3 position = currentDrawPositionTransform->localPosition();
    const Quat rotation = currentDrawPositionTransform->localRotation();
    const float duration = worldDistanceTo(currentDrawPositionTransform) / firstPersonWeaponInfo->drawWeaponMovementSpeed;

    // It stops as soon as either the position or the rotation arrives, or when t reaches 1.
    float t = 0;
    for (bool firstFrame = true; weaponTransform->localPosition() != position &&
                                 weaponTransform->localRotation() != rotation && (firstFrame || t < 1);
         firstFrame = false) {
        t += stride(duration);
        glideLocalPose(position, rotation, t);
        co_await nextFrame();
    }

    if (!aiming && !carrying) {
        weaponTransform->setParent(weaponSystemManager->getWeaponParent());
        resetWeaponPositionInFirstPerson();
        enableOrDisableWeaponMesh(false);
        enableOrDisableFirstPersonArms(false);
    }
    moving = false;
    carryingWeapon = carrying;
}

void IKWeaponSystem::aimOrDrawWeaponFirstPerson(bool state) {
    if (!currentWeapon) return;
    aiming = state;
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    if (state) {
        moving = false;
        carryingWeapon = true;
        const bool sight = weaponSystemManager->isUsingSight() && view.useSightPosition;
        currentAimPositionTransform = sight ? view.sightPosition : view.aimPosition;
    } else {
        currentAimPositionTransform = crouchingActive ? view.crouchPosition : view.walkPosition;
    }
    aimAt(currentAimPositionTransform);
    stopWeaponMovement();
    restart(weaponMovement, aimOrDrawWeaponFirstPersonRoutine());
    setLastTimeMoved();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    if (state) resetSwayValue();
}

/// Changes no flag: a first-person aim is `aiming` alone.
Sequence IKWeaponSystem::aimOrDrawWeaponFirstPersonRoutine() {
    const Vec3 fromPosition = weaponTransform->localPosition();
    const Quat fromRotation = weaponTransform->localRotation();
    co_await ease(firstPersonWeaponInfo->aimMovementSpeed, [&](float t) {
        weaponTransform->setLocalPose(lerp(fromPosition, weaponPositionTarget, t),
                                      slerp(fromRotation, weaponRotationTarget, t));
    });
}

void IKWeaponSystem::reloadWeaponFirstPerson() {
    if (!firstPersonWeaponInfo->useReloadMovement) return;
    if (aiming) {
        weaponsManager->aimCurrentWeapon(false);
        weaponsManager->disableAimModeInputPressedState();
    }
    stopWeaponMovement();
    restart(weaponMovement, reloadWeaponFirstPersonRoutine());
    leaveOtherStates();
}

/// Back to the carry pose, along the reload curve, and a short settle of the rotation. The ammunition runs on its own
/// time beside it.
Sequence IKWeaponSystem::reloadWeaponFirstPersonRoutine() {
    moving = reloadingWeapon = true;
    spline = layout(true, [](auto& l) { return l.reloadSpline; });
    bezierDuration = layout(true, [](auto& l) { return l.reloadDuration; });
    lookDirectionSpeed = layout(true, [](auto& l) { return l.reloadLookDirectionSpeed; });

    currentReloadPosition = layout(true, [](auto& l) { return l.walkPosition; });
    const Vec3 position = currentReloadPosition->localPosition();
    const Quat rotation = currentReloadPosition->localRotation();
    // The distance itself serves as the time: a weapon 0.3 m away takes 0.3 s.
    const float duration = worldDistanceTo(currentReloadPosition);
    float t = 0;
    if (duration > arrivalMetres) {
        for (float timer = 0;; co_await nextFrame()) {
            t += stride(duration);
            glideLocalPose(position, rotation, t);
            timer += Clock::frameTime();
            const bool arrived = angleBetween(weaponTransform->localRotation(), rotation) < arrivalDegrees &&
                                 distance(weaponTransform->localPosition(), position) < arrivalMetres;
            if (arrived || timer > duration + graceSeconds) break;
        }
    }

    for (float progress = 0; progress <= 1; co_await nextFrame()) {
        progress += stride(bezierDuration);
        followCurveAt(progress);
    }

    for (float timer = 0;; co_await nextFrame()) {
        t += Clock::frameTime() / settleSeconds;
        weaponTransform->setLocalRotation(slerp(weaponTransform->localRotation(), rotation, t));
        timer += Clock::frameTime();
        if (angleBetween(weaponTransform->localRotation(), rotation) < arrivalDegrees || timer > graceSeconds) break;
    }
    moving = reloadingWeapon = false;
}

} // namespace game
