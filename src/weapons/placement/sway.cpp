// The mesh's sway with the camera, its bob with walking and its idle wave.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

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

void IKWeaponSystem::currentWeaponSway(float /*mouseX*/, float /*mouseY*/, float /*vertical*/, float /*horizontal*/, bool /*running*/, bool /*shooting*/, bool /*onGround*/, bool /*externalShakingActive*/, bool /*usingDevice*/, bool /*isThirdPersonView*/) {
    notBuilt("IKWeaponSystem::currentWeaponSway");
}

Vec3 IKWeaponSystem::getSwayPosition(Vec3 /*speed*/, Vec3 /*amount*/, float /*multiplier*/) {
    notBuilt("IKWeaponSystem::getSwayPosition"); return {};
}

Sequence IKWeaponSystem::resetSwayValueRoutine() {
    notBuilt("IKWeaponSystem::resetSwayValueRoutine"); co_return;
}

void IKWeaponSystem::stopResetSwayValue() {
    notBuilt("IKWeaponSystem::stopResetSwayValue");
}

} // namespace game
