// The kick of a shot: the weapon to its recoil marker and back, and the camera's shake and jolt.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

CONCERN(IKWeaponSystem,
        FIELDS(useShotShakeInFirstPerson, useShotShakeInThirdPerson, sameValueBothViews, thirdPersonshotShakeInfo,
               firstPersonshotShakeInfo, thirdPersonMeleeAttackShakeInfo, firstPersonMeleeAttackShakeInfo,
               useShotCameraNoise, verticalShotCameraNoiseAmount, horizontalShotCameraNoiseAmount),
        STATE(weaponOnRecoil, currentRecoilSpeed, (recoilExtraPosition, "m"), (recoilRandomPosition, "m"),
              (recoilExtraRotatation, "degrees"), (recoilRandomRotation, "degrees")),
        METHODS(startRecoil, startRecoilFromExternalFunction, endRecoil, setWeaponHasRecoilState, isWeaponOnRecoil,
                setShotCameraNoise, checkWeaponCameraShake));

void IKWeaponSystem::startRecoil(bool /*isThirdPersonView*/) {
    notBuilt("IKWeaponSystem::startRecoil");
}

void IKWeaponSystem::startRecoilFromExternalFunction() {
    notBuilt("IKWeaponSystem::startRecoilFromExternalFunction");
}

void IKWeaponSystem::endRecoil(bool /*isThirdPersonView*/) {
    notBuilt("IKWeaponSystem::endRecoil");
}

void IKWeaponSystem::setWeaponHasRecoilState(bool /*state*/) {
    notBuilt("IKWeaponSystem::setWeaponHasRecoilState");
}

void IKWeaponSystem::setShotCameraNoise() {
    notBuilt("IKWeaponSystem::setShotCameraNoise");
}

void IKWeaponSystem::checkWeaponCameraShake() {
    notBuilt("IKWeaponSystem::checkWeaponCameraShake");
}

} // namespace game
