// The kick of a shot: the weapon object jumps to its recoil marker and returns, in the one movement slot, so fast fire
// keeps it near the marker. And the camera's random jolt.

#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Moves the weapon object to a recoil marker and back in two routines, one handing over to the
// other. startRecoil fills the movement slot with recoilBackRoutine, which gets its marker from
// recoilMarker, may add a random offset, and at its end calls endRecoil to put
// recoilForwardRoutine in its place. Both use the same pose targets, currentRecoilSpeed and
// weaponOnRecoil, which is set at the start of the kick and cleared at the end of the return. The
// camera's jolt is separate and goes to the manager as two random numbers.
CONCERN(IKWeaponSystem,
        FIELDS(useShotShakeInFirstPerson, useShotShakeInThirdPerson, sameValueBothViews, thirdPersonshotShakeInfo,
               firstPersonshotShakeInfo, thirdPersonMeleeAttackShakeInfo, firstPersonMeleeAttackShakeInfo,
               useShotCameraNoise, verticalShotCameraNoiseAmount, horizontalShotCameraNoiseAmount),
        STATE(weaponOnRecoil, currentRecoilSpeed, (recoilExtraPosition, "m"), (recoilRandomPosition, "m"),
              (recoilExtraRotatation, "degrees"), (recoilRandomRotation, "degrees")),
        METHODS(startRecoil, startRecoilFromExternalFunction, endRecoil, setWeaponHasRecoilState, isWeaponOnRecoil,
                setShotCameraNoise, checkWeaponCameraShake));

void IKWeaponSystem::startRecoil(bool isThirdPersonView) {
    // A view without recoil leaves the running movement untouched. viewInfo asks for first person,
    // hence the inverted flag.
    if (!viewInfo(!isThirdPersonView).weaponHasRecoil) return;
    disableOtherWeaponsStates();
    stopWeaponMovement();
    restart(weaponMovement, recoilBackRoutine(isThirdPersonView));
}

void IKWeaponSystem::startRecoilFromExternalFunction() { startRecoil(!firstPersonActive()); }

void IKWeaponSystem::endRecoil(bool isThirdPersonView) {
    stopWeaponMovement();
    restart(weaponMovement, recoilForwardRoutine(isThirdPersonView));
}

// Writes one value into both views' records, so their separate settings are gone afterwards.
void IKWeaponSystem::setWeaponHasRecoilState(bool state) {
    thirdPersonWeaponInfo->weaponHasRecoil = firstPersonWeaponInfo->weaponHasRecoil = state;
}

Sequence IKWeaponSystem::recoilBackRoutine(bool isThirdPersonView) {
    weaponOnRecoil = true;
    // Cleared for each kick, so a part that is switched off reads as zero and not as the last
    // shot's offset.
    recoilExtraPosition = recoilRandomPosition = recoilExtraRotatation = recoilRandomRotation = Vec3::zero;
    const IKWeaponInfo& view = viewInfo(!isThirdPersonView);
    currentAimRecoilPositionTransform = recoilMarker(isThirdPersonView, true);
    // Sets the targets to the plain marker first, because addRandomKick adds to what stands there.
    aimAt(currentAimRecoilPositionTransform);
    if (view.useExtraRandomRecoil) addRandomKick(view, isThirdPersonView);
    currentRecoilSpeed = view.recoilSpeed;
    co_await kickToTarget();
    // Replaces this routine in the slot it runs in, so it has to stay the last statement.
    endRecoil(isThirdPersonView);
}

Sequence IKWeaponSystem::recoilForwardRoutine(bool isThirdPersonView) {
    weaponOnRecoil = true;
    // Goes back to the exact marker, so random offsets do not add up from shot to shot.
    aimAt(recoilMarker(isThirdPersonView, false));
    currentRecoilSpeed = viewInfo(!isThirdPersonView).endRecoilSpeed;
    co_await kickToTarget();
    weaponOnRecoil = false;
}

/// From the pose it has now to the targets in 1 / (2 x `currentRecoilSpeed`) seconds.
Sequence IKWeaponSystem::kickToTarget() {
    const Vec3 fromPosition = weaponTransform->localPosition();
    const Quat fromRotation = weaponTransform->localRotation();
    // A speed of 5 becomes a rate of 10 and so takes 0.1 seconds.
    co_await ease(currentRecoilSpeed * 2, [&](float t) {
        weaponTransform->setLocalPose(lerp(fromPosition, weaponPositionTarget, t),
                                      slerp(fromRotation, weaponRotationTarget, t));
    });
}

/// Never down, forward or below the marker's pitch, with non-negative settings.
void IKWeaponSystem::addRandomKick(const IKWeaponInfo& view, bool isThirdPersonView) {
    const bool aimedInFirstPerson = !isThirdPersonView && aiming;
    if (view.useExtraRandomRecoilPosition) {
        recoilExtraPosition = view.extraRandomRecoilPosition;
        const Vec3 range = recoilExtraPosition;
        // A setting of (0.02, 0.01, 0.05) gives x between -0.02 and 0.02, y between 0 and 0.01,
        // and z between -0.05 and 0; swayPositionPercentageAiming at 0.5 then halves the result in
        // a first-person aim.
        recoilRandomPosition = {Random().range(-range.x, range.x), Random().range(0.0f, range.y),
                                Random().range(-range.z, 0.0f)};
        if (aimedInFirstPerson) recoilRandomPosition = recoilRandomPosition * currentSwayInfo.swayPositionPercentageAiming;
        weaponPositionTarget = weaponPositionTarget + recoilRandomPosition;
    }
    if (view.useExtraRandomRecoilRotation) {
        recoilExtraRotatation = view.extraRandomRecoilRotation;
        const Vec3 range = recoilExtraRotatation;
        recoilRandomRotation = {Random().range(-range.x, 0.0f), Random().range(-range.y, range.y),
                                Random().range(-range.z, range.z)};
        if (aimedInFirstPerson) recoilRandomRotation = recoilRandomRotation * currentSwayInfo.swayRotationPercentageAiming;
        // Added angle by angle to the marker's Euler angles, not multiplied on as a rotation, so
        // each setting acts on its own angle.
        weaponRotationTarget = Quat::euler(weaponRotationTarget.eulerAngles() + recoilRandomRotation);
    }
}

/// The marker of the kick (`kicked`) or of the pose it returns to, for the view and the stance.
Ref<Transform> IKWeaponSystem::recoilMarker(bool isThirdPersonView, bool kicked) const {
    const bool firstPerson = !isThirdPersonView;
    // Third person uses the aim markers whether or not the weapon is aimed. In first person,
    // aiming and crouchingActive are read anew for the return, so it ends at the pose that fits
    // the stance at that time.
    if (isThirdPersonView || aiming) {
        const bool sight = firstPerson && aiming && weaponSystemManager->isUsingSight() &&
                           firstPersonWeaponInfo->useSightPosition;
        if (sight) return kicked ? firstPersonWeaponInfo->sightRecoilPosition : firstPersonWeaponInfo->sightPosition;
        // The aim markers of a first-person aim are the record's own: pairs do not aim in first person.
        if (firstPerson) return kicked ? firstPersonWeaponInfo->aimRecoilPosition : firstPersonWeaponInfo->aimPosition;
        return kicked ? layout(false, [](auto& l) { return l.aimRecoilPosition; })
                      : layout(false, [](auto& l) { return l.aimPosition; });
    }
    if (crouchingActive)
        return kicked ? layout(true, [](auto& l) { return l.crouchRecoilPosition; })
                      : layout(true, [](auto& l) { return l.crouchPosition; });
    return kicked ? layout(true, [](auto& l) { return l.walkRecoilPosition; })
                  : layout(true, [](auto& l) { return l.walkPosition; });
}

void IKWeaponSystem::setShotCameraNoise() {
    if (!useShotCameraNoise) return;
    const float vertical = Random().range(verticalShotCameraNoiseAmount.x, verticalShotCameraNoiseAmount.y);
    const float horizontal = Random().range(horizontalShotCameraNoiseAmount.x, horizontalShotCameraNoiseAmount.y);
    // The manager takes the horizontal value first, the reverse of the order in which they are
    // drawn.
    weaponsManager->setShotCameraNoise(horizontal, vertical);
}

void IKWeaponSystem::checkWeaponCameraShake() { weaponSystemManager->checkWeaponCameraShake(); }

} // namespace game
