// The placement's data, its set-up, its queries and the steps that every movement shares.

#include "weapons/placement/ik_weapon_system.h"

#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(IKWeaponSystem,
          FIELDS(thirdPersonWeaponInfo, firstPersonWeaponInfo, weaponTemplateModel, inventoryWeaponTemplateObject,
                 weaponSceneObject, headLookWhenAiming, (headLookSpeed, "1/s", 0), headLookTarget,
                 canAimInFirstPerson, (extraRotation, "degrees"), (aimFovValue, "degrees", 0, 179),
                 (aimFovSpeed, "", 0), useLowerRotationSpeedAimed,
                 (verticalRotationSpeedAimedInFirstPerson, "degrees/s", 0),
                 (horizontalRotationSpeedAimedInFirstPerson, "degrees/s", 0), useLowerRotationSpeedAimedThirdPerson,
                 (verticalRotationSpeedAimedInThirdPerson, "degrees/s", 0),
                 (horizontalRotationSpeedAimedInThirdPerson, "degrees/s", 0), player, relativePathInventory,
                 emtpyWeaponTemplate, layer, hideWeaponIfKeptInThirdPerson, canBeDropped, canUnlockCursor,
                 (timeToCheckSurfaceCollision, "s", 0), (timeToCheckRunPosition, "s", 0)),
          STATE(weaponEnabled, currentWeapon, carrying, carryingWeapon, aiming, moving, aimingWeaponInProcess,
                surfaceDetected, weaponInRunPosition, playerRunning, jumpingOnProcess, weaponInJumpStart,
                weaponInJumpEnd, playerOnJumpStart, playerOnJumpEnd, crouchingActive, reloadingWeapon,
                meleeAtacking, cursorHidden, startInitialized, useRunPositionThirdPerson, useRunPositionFirstPerson,
                useNewFovOnRunThirdPerson, useNewFovOnRunFirstPerson, usingWeaponRotationPoint, canRunWhileCarrying,
                canRunWhileAiming, useNewCarrySpeed, newCarrySpeed, useNewAimSpeed, newAimSpeed,
                weaponSystemManager, weaponsManager, weaponTransform, mainWeaponMeshTransform, weaponPositionTarget,
                weaponRotationTarget, inverseKeepPath, currentKeepPath, currentAimPositionTransform,
                currentDrawPositionTransform, currentCollisionPositionTransform, currentCollisionRayPositionTransform,
                currentWalkOrRunPositionTransform, currentJumpPositionTransform, currentMeleeAttackPositionTransform,
                currentEditAttachmentPositionTransform, currentReloadPosition, currentAimRecoilPositionTransform,
                (currentCollisionRayDistance, "m"), (lastTimeMoved, "s"), currentHeadLookTarget,
                currentIKWeaponsPosition, currentGizmoIKWeaponPosition, useBezierCurve, spline, (bezierDuration, "s"),
                lookDirectionSpeed),
          CODE_ONLY(weaponMovement, hit),
          METHODS(setWeaponSystemManager, updateComponent, setWeaponEnabledState, setPlayerRunningState,
                  setPlayerOnJumpStartState, setPlayerOnJumpEndState, setCursorHiddenState, setLastTimeMoved,
                  enableOrDisableWeaponMesh, resetElbowIKPositions, setHandDeactivateIKStateToDisable, stopWeaponMovement, resetSwayValue,
                  resetOtherWeaponsStates, disableOtherWeaponsStates, setPlayerControllerMovementValues,
                  setCurrentSwayInfo, checkCursorState, setWeaponRegularCursorState));
RECORD(IKWeaponSystem::weaponShotShakeInfo,
       FIELDS(shotForce, shakeSmooth, (shakeDuration, "s", 0), shakePosition, (shakeRotation, "degrees")));

void IKWeaponSystem::onStart() { notBuilt("IKWeaponSystem::onStart"); }

void IKWeaponSystem::setWeaponSystemManager() {
    notBuilt("IKWeaponSystem::setWeaponSystemManager");
}

bool IKWeaponSystem::weaponCanFire() const {
    notBuilt("IKWeaponSystem::weaponCanFire"); return false;
}

int IKWeaponSystem::getWeaponSystemKeyNumber() const {
    notBuilt("IKWeaponSystem::getWeaponSystemKeyNumber"); return 0;
}

bool IKWeaponSystem::weaponUseJumpPositions() const {
    notBuilt("IKWeaponSystem::weaponUseJumpPositions"); return false;
}

bool IKWeaponSystem::isHideCursorOnAimingEnabled() const {
    notBuilt("IKWeaponSystem::isHideCursorOnAimingEnabled"); return false;
}

void IKWeaponSystem::enableOrDisableWeaponMesh(bool /*state*/) {
    notBuilt("IKWeaponSystem::enableOrDisableWeaponMesh");
}

void IKWeaponSystem::stopWeaponMovement() {
    notBuilt("IKWeaponSystem::stopWeaponMovement");
}

void IKWeaponSystem::resetSwayValue() {
    notBuilt("IKWeaponSystem::resetSwayValue");
}

void IKWeaponSystem::resetOtherWeaponsStates() {
    notBuilt("IKWeaponSystem::resetOtherWeaponsStates");
}

void IKWeaponSystem::disableOtherWeaponsStates() {
    notBuilt("IKWeaponSystem::disableOtherWeaponsStates");
}

void IKWeaponSystem::setPlayerControllerMovementValues() {
    notBuilt("IKWeaponSystem::setPlayerControllerMovementValues");
}

void IKWeaponSystem::setCurrentSwayInfo(bool /*walk*/) {
    notBuilt("IKWeaponSystem::setCurrentSwayInfo");
}

void IKWeaponSystem::checkCursorState(bool /*firstPersonActive*/) {
    notBuilt("IKWeaponSystem::checkCursorState");
}

void IKWeaponSystem::setWeaponRegularCursorState(bool /*firstPersonActive*/) {
    notBuilt("IKWeaponSystem::setWeaponRegularCursorState");
}

std::string IKWeaponSystem::getWeaponSystemName() const { return weaponSystemManager->weaponSettings.Name; }

} // namespace game
