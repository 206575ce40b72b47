#include "weapons/manager/player_weapons_manager.h"

#include "platform/ui/widget.h"

namespace game {

CONCERN(playerWeaponsManager,
        FIELDS(keepWeaponAfterDelayThirdPerson, keepWeaponAfterDelayFirstPerson, (keepWeaponDelay, "s", 0),
               canJumpWhileAimingThirdPerson, canAimOnAirThirdPerson, stopAimingOnAirThirdPerson,
               canGrabObjectsCarryingWeapons, runWhenAimingWeaponInThirdPerson, stopRunIfPreviouslyNotRunning,
               useAimAssistInThirdPerson, useAimAssistInFirstPerson, useMaxDistanceToCameraCenterAimAssist,
               (maxDistanceToCameraCenterAimAssist, "px", 0), useAimAssistInLockedCamera,
               (aimAssistLookAtTargetSpeed, "", 0), openWeaponAttachmentsMenuEnabled, weaponCursor,
               cursorRectTransform, weaponCursorRegular, weaponCursorAimingInFirstPerson, weaponCursorUnableToShoot,
               weaponCustomReticle),
        STATE(aimWhenItIsReady, aimModeInputPressed, playerRunningWithNewFov, runningPreviouslyAiming,
              (extraRotation, "degrees"), (targetRotation, "degrees"), usingSight),
        CODE_ONLY(changeExtraRotation, cameraFovRoutine),
        METHODS(inputAimWeapon, inputStartOrStopAimWeapon, inputDrawWeapon, inputLockOrUnLockCursor,
                inputSetCurrentWeaponAsOneOrTwoHandsWield, inputEditWeaponAttachments, drawWeaponAIInput,
                keepWeaponAIInput, aimCurrentWeaponWhenItIsReady, lockCursorAgain));

void playerWeaponsManager::drawOrKeepWeaponInput() { needsWeapon("drawOrKeepWeaponInput"); }
void playerWeaponsManager::aimCurrentWeaponInput() { needsWeapon("aimCurrentWeaponInput"); }
void playerWeaponsManager::drawOrKeepWeapon(bool /*state*/) { needsWeapon("drawOrKeepWeapon"); }
void playerWeaponsManager::drawOrKeepWeaponThirdPerson(bool /*state*/) { needsWeapon("drawOrKeepWeaponThirdPerson"); }
void playerWeaponsManager::drawOrKeepWeaponFirstPerson(bool /*state*/) { needsWeapon("drawOrKeepWeaponFirstPerson"); }
void playerWeaponsManager::quickDrawWeaponThirdPersonAction() { needsWeapon("quickDrawWeaponThirdPersonAction"); }
void playerWeaponsManager::quickKeepWeaponThirdPersonAction() { needsWeapon("quickKeepWeaponThirdPersonAction"); }
void playerWeaponsManager::aimCurrentWeapon(bool /*state*/) { needsWeapon("aimCurrentWeapon"); }
void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool /*state*/) { needsWeapon("aimOrDrawWeaponThirdPerson"); }
void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool /*state*/) { needsWeapon("aimOrDrawWeaponFirstPerson"); }
void playerWeaponsManager::activateOrDeactivateAimMode(bool /*state*/) { needsWeapon("activateOrDeactivateAimMode"); }
void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() { needsWeapon("checkPlayerCanJumpWhenAimingState"); }
void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool /*state*/) { needsWeapon("enableOrDisableGrabObjectsManager"); }
bool playerWeaponsManager::playerCanAIm() const { needsWeapon("playerCanAIm"); return {}; }
void playerWeaponsManager::weaponReadyToMove() { needsWeapon("weaponReadyToMove"); }
void playerWeaponsManager::weaponReadyToMoveDirectlyOnDrawHand() { needsWeapon("weaponReadyToMoveDirectlyOnDrawHand"); }
void playerWeaponsManager::dualWeaponReadyToMove(bool /*isRightWeapon*/) { needsWeapon("dualWeaponReadyToMove"); }
void playerWeaponsManager::dualWeaponReadyToMoveDirectlyOnDrawHand(bool /*isRightWeapon*/) { needsWeapon("dualWeaponReadyToMoveDirectlyOnDrawHand"); }
void playerWeaponsManager::grabWeaponWithNoDrawHand() { needsWeapon("grabWeaponWithNoDrawHand"); }
void playerWeaponsManager::changeCameraFov(bool /*increaseFov*/) { needsWeapon("changeCameraFov"); }
void playerWeaponsManager::changeWeaponsCameraFov(bool /*increaseFov*/, float /*targetFov*/, float /*speed*/) { needsWeapon("changeWeaponsCameraFov"); }
void playerWeaponsManager::setPlayerRunningState(bool /*state*/, Ref<IKWeaponSystem> /*IKWeaponToUse*/) { needsWeapon("setPlayerRunningState"); }
void playerWeaponsManager::disablePlayerRunningState() { needsWeapon("disablePlayerRunningState"); }
void playerWeaponsManager::resetPlayerRunningState() { needsWeapon("resetPlayerRunningState"); }
void playerWeaponsManager::enableOrDisableWeaponCursor(bool /*value*/) { needsWeapon("enableOrDisableWeaponCursor"); }
void playerWeaponsManager::enableOrDisableGeneralWeaponCursor(bool /*state*/) { needsWeapon("enableOrDisableGeneralWeaponCursor"); }
void playerWeaponsManager::lockCursorAgain() { needsWeapon("lockCursorAgain"); }
void playerWeaponsManager::setAimAssistInThirdPersonState() { needsWeapon("setAimAssistInThirdPersonState"); }
void playerWeaponsManager::inputAimWeapon() { needsWeapon("inputAimWeapon"); }
void playerWeaponsManager::inputStartOrStopAimWeapon(bool /*aimingWeapon*/) { needsWeapon("inputStartOrStopAimWeapon"); }
void playerWeaponsManager::inputDrawWeapon() { needsWeapon("inputDrawWeapon"); }
void playerWeaponsManager::inputLockOrUnLockCursor() { needsWeapon("inputLockOrUnLockCursor"); }
void playerWeaponsManager::inputSetCurrentWeaponAsOneOrTwoHandsWield() { needsWeapon("inputSetCurrentWeaponAsOneOrTwoHandsWield"); }
void playerWeaponsManager::inputEditWeaponAttachments() { needsWeapon("inputEditWeaponAttachments"); }
void playerWeaponsManager::drawWeaponAIInput() { needsWeapon("drawWeaponAIInput"); }
void playerWeaponsManager::keepWeaponAIInput() { needsWeapon("keepWeaponAIInput"); }
void playerWeaponsManager::setCurrentWeaponAsOneHandWield() { needsWeapon("setCurrentWeaponAsOneHandWield"); }
void playerWeaponsManager::setCurrentWeaponAsTwoHandsWield() { needsWeapon("setCurrentWeaponAsTwoHandsWield"); }

} // namespace game
