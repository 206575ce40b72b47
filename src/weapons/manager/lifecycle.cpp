#include "weapons/manager/player_weapons_manager.h"

#include "foundation/motor/player_controller.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

COMPONENT(playerWeaponsManager,
          FIELDS(weaponsList, weaponsModeActive, usedByAI, (weaponsSlotsAmount, "", 0), pivotPointRotationActive,
                 (pivotPointRotationSpeed, "/s", 0), playerManager, playerCameraManager, headBobManager, input,
                 gameSystemManager, IKManager, upperBodyRotationManager, headTrackManager, powersManager,
                 grabObjectsManager, playerInventoryManager, usingDevicesManager, pauseManager, mainCameraTransform,
                 mainCamera, playerScreenObjectivesManager),
          STATE(isThirdPersonView, anyWeaponAvailable, canMove, playerCurrentlyBusy, playerOnGround, playerIsDead,
                running, usingDevice, carryingPhysicalObject, gamePaused, startInitialized, initialWeaponChecked,
                choosedWeapon, currentIKWeapon, currentWeaponSystem, currentWeaponName, usingDualWeapon,
                currentRightIKWeapon, currentLeftIkWeapon, currentRightWeaponSystem, currentLeftWeaponSystem,
                currentRighWeaponName, currentLeftWeaponName, currentIKWeaponToCheck, currentWeaponSceneObject,
                carryingWeaponInThirdPerson, carryingWeaponInFirstPerson, aimingInThirdPerson, aimingInFirstPerson,
                (originalFov, "degrees"), (originalWeaponsCameraFov, "degrees"), touchPlatform,
                movementHorizontalInput, movementVerticalInput, cameraHorizontalInput, cameraVerticalInput),
          METHODS(setWeaponToStartGame));

bool playerWeaponsManager::needsWeapon(std::string_view operation) const {
    if (!weaponsList.empty()) notBuilt(fmt::format("playerWeaponsManager::{}", operation));
    return !weaponsList.empty();
}

void playerWeaponsManager::onCreate() { updateCanMoveValue(); }
void playerWeaponsManager::onStart() {}
void playerWeaponsManager::onFrame() { updateCanMoveValue(); }
void playerWeaponsManager::onStep() {}

bool playerWeaponsManager::checkIfWeaponsAvailable() const {
    return weaponsList.any([](Ref<IKWeaponSystem> weapon) { return weapon && weapon->isWeaponEnabled(); });
}

void playerWeaponsManager::setGamePausedState(bool state) {
    gamePaused = state;
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::setUsingDeviceState(bool state) {
    usingDevice = state;
    setLastTimeFired();
    setLastTimeMoved();
}

void playerWeaponsManager::updateCanMoveValue() { canMove = !playerIsDead && playerManager->canPlayerMove(); }

bool playerWeaponsManager::playerIsBusy() const { needsWeapon("playerIsBusy"); return {}; }
bool playerWeaponsManager::canUseWeapons() const { needsWeapon("canUseWeapons"); return {}; }
bool playerWeaponsManager::canUseWeaponsInput() const { needsWeapon("canUseWeaponsInput"); return {}; }
bool playerWeaponsManager::canUseCarriedWeaponsInput() const { needsWeapon("canUseCarriedWeaponsInput"); return {}; }
bool playerWeaponsManager::isPlayerCarringWeapon() const { needsWeapon("isPlayerCarringWeapon"); return {}; }
bool playerWeaponsManager::currentWeaponIsMoving() const { needsWeapon("currentWeaponIsMoving"); return {}; }
bool playerWeaponsManager::currentWeaponWithHandsInPosition() const { needsWeapon("currentWeaponWithHandsInPosition"); return {}; }
bool playerWeaponsManager::currentDualWeaponWithHandsInPosition(bool /*isRightWeapon*/) const { needsWeapon("currentDualWeaponWithHandsInPosition"); return {}; }
bool playerWeaponsManager::isFirstPersonActive() const { needsWeapon("isFirstPersonActive"); return {}; }
bool playerWeaponsManager::isPlayerCrouching() const { needsWeapon("isPlayerCrouching"); return {}; }
bool playerWeaponsManager::isPlayerMoving() const { needsWeapon("isPlayerMoving"); return {}; }
bool playerWeaponsManager::currentWeaponUsesHeadLookWhenAiming() const { needsWeapon("currentWeaponUsesHeadLookWhenAiming"); return {}; }
float playerWeaponsManager::getCurrentWeaponHeadLookSpeed() const { needsWeapon("getCurrentWeaponHeadLookSpeed"); return {}; }
Vec3 playerWeaponsManager::getCurrentHeadLookTargetPosition() const { needsWeapon("getCurrentHeadLookTargetPosition"); return {}; }
void playerWeaponsManager::setLastTimeMoved() { needsWeapon("setLastTimeMoved"); }
void playerWeaponsManager::setLastTimeFired() { lastTimeFired = Clock::now(); }
void playerWeaponsManager::setLastTimeUsed() { lastTimeWeaponUsed = Clock::now(); }
void playerWeaponsManager::setShootingState(bool /*state*/) { needsWeapon("setShootingState"); }
void playerWeaponsManager::setWeaponsJumpStartPositionState(bool /*state*/) { needsWeapon("setWeaponsJumpStartPositionState"); }
void playerWeaponsManager::setWeaponsJumpEndPositionState(bool /*state*/) { needsWeapon("setWeaponsJumpEndPositionState"); }
void playerWeaponsManager::disableWeaponJumpState() { needsWeapon("disableWeaponJumpState"); }
void playerWeaponsManager::setVisibleToAIState(bool /*state*/) { needsWeapon("setVisibleToAIState"); }
void playerWeaponsManager::externalForce(Vec3 /*direction*/) { needsWeapon("externalForce"); }
void playerWeaponsManager::checkShakeUpperBodyRotationRoutine(float /*extraAngleValue*/, float /*speedValue*/) { needsWeapon("checkShakeUpperBodyRotationRoutine"); }
void playerWeaponsManager::checkDualWeaponShakeUpperBodyRotationRoutine(float /*extraAngleValue*/, float /*speedValue*/, bool /*isRightWeapon*/) { needsWeapon("checkDualWeaponShakeUpperBodyRotationRoutine"); }
void playerWeaponsManager::checkIfDisableCurrentWeapon() { needsWeapon("checkIfDisableCurrentWeapon"); }
void playerWeaponsManager::getCurrentWeapon() { needsWeapon("getCurrentWeapon"); }
void playerWeaponsManager::getCurrentWeaponRotation(Ref<IKWeaponSystem> /*weapon*/) { needsWeapon("getCurrentWeaponRotation"); }
void playerWeaponsManager::checkTypeView() { needsWeapon("checkTypeView"); }
void playerWeaponsManager::setFirstWeaponWithLowerKeyNumber() { needsWeapon("setFirstWeaponWithLowerKeyNumber"); }
bool playerWeaponsManager::checkAndSetWeaponsAvailable() { needsWeapon("checkAndSetWeaponsAvailable"); return {}; }

} // namespace game
