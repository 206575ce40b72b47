#include "weapons/manager/player_weapons_manager.h"

#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

CONCERN(playerWeaponsManager,
        FIELDS(weaponsParent, weaponsTransformInThirdPerson, weaponsTransformInFirstPerson, thirdPersonParent,
               firstPersonParent, cameraController, weaponsCamera, weaponsLayer, rightHandTransform,
               leftHandTransform, weaponsHUD, singleWeaponHUD, dualWeaponHUD, currentWeaponNameText,
               currentWeaponAmmoText, currentRightWeaponAmmoText, currentLeftWeaponAmmoText, ammoSlider,
               currentWeaponIcon, currentAttachmentIcon, attachmentPanel, attachmentAmmoText, rightAttachmentPanel,
               leftAttachmentPanel, useEventsOnStateChange, evenOnStateEnabled, eventOnStateDisabled,
               drawKeepWeaponWhenModeChanged),
        STATE(cursorLocked, weaponsHUDActive, weaponCursorRegularPreviouslyEnabled,
              weaponCursorAimingInFirstPersonPreviouslyEnabled, originalWeaponsPositionThirdPerson,
              originalWeaponsRotationThirdPerson, originalWeaponsPositionFirstPerson,
              originalWeaponsRotationFirstPerson),
        METHODS(setWeaponsModeActive, checkIfDrawSingleOrDualWeapon, checkIfKeepSingleOrDualWeapon, startOverride,
                stopOverride, overrideTurretControlState, setWeaponPartLayer, enableOrDisableWeaponsMesh));

void playerWeaponsManager::setWeaponsModeActive(bool state) {
    weaponsModeActive = state;
    needsWeapon("setWeaponsModeActive");
    checkEventsOnStateChange(state);
}

void playerWeaponsManager::checkEventsOnStateChange(bool state) {
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled)();
}

void playerWeaponsManager::setCurrentWeaponsParent(bool /*isFirstPerson*/) { needsWeapon("setCurrentWeaponsParent"); }
void playerWeaponsManager::setWeaponsParent(bool /*isFirstPerson*/, bool /*settingInEditor*/) { needsWeapon("setWeaponsParent"); }
void playerWeaponsManager::getPlayerWeaponsManagerComponents(bool /*isFirstPerson*/) { needsWeapon("getPlayerWeaponsManagerComponents"); }
void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() { needsWeapon("checkIfDrawSingleOrDualWeapon"); }
void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() { needsWeapon("checkIfKeepSingleOrDualWeapon"); }
void playerWeaponsManager::lockOrUnlockCursor(bool /*state*/) { needsWeapon("lockOrUnlockCursor"); }
void playerWeaponsManager::updateAmmo() { needsWeapon("updateAmmo"); }
void playerWeaponsManager::updateWeaponHUDInfo() { needsWeapon("updateWeaponHUDInfo"); }
void playerWeaponsManager::enableOrDisableWeaponsHUD(bool /*state*/) { needsWeapon("enableOrDisableWeaponsHUD"); }
void playerWeaponsManager::updateElementsEnabledOnHUD() { needsWeapon("updateElementsEnabledOnHUD"); }
void playerWeaponsManager::setAttachmentPanelState(bool /*state*/) { needsWeapon("setAttachmentPanelState"); }
void playerWeaponsManager::setRightWeaponAttachmentPanelState(bool /*state*/) { needsWeapon("setRightWeaponAttachmentPanelState"); }
void playerWeaponsManager::setLeftWeaponAttachmentPanelState(bool /*state*/) { needsWeapon("setLeftWeaponAttachmentPanelState"); }
void playerWeaponsManager::checkRegularCustomWeaponReticle(Ref<SceneObject> /*cursorToCheck*/, bool /*state*/) { needsWeapon("checkRegularCustomWeaponReticle"); }
void playerWeaponsManager::enableOrDisableWeaponCursorUnableToShoot(bool /*state*/) { needsWeapon("enableOrDisableWeaponCursorUnableToShoot"); }
void playerWeaponsManager::enableOrDisableWeaponsMesh(bool /*state*/) { needsWeapon("enableOrDisableWeaponsMesh"); }
void playerWeaponsManager::enableOrDisableEnabledWeaponsMesh(bool /*state*/) { needsWeapon("enableOrDisableEnabledWeaponsMesh"); }
void playerWeaponsManager::setWeaponPartLayer(Ref<SceneObject> /*weaponPart*/) { needsWeapon("setWeaponPartLayer"); }
void playerWeaponsManager::checkSetExtraRotationRoutine(bool /*state*/) { needsWeapon("checkSetExtraRotationRoutine"); }
void playerWeaponsManager::resetCurrentWeaponRotation(Ref<IKWeaponSystem> /*weapon*/) { needsWeapon("resetCurrentWeaponRotation"); }
void playerWeaponsManager::setPlayerControllerMovementValues(bool /*useNewCarrySpeed*/, float /*newCarrySpeed*/) { needsWeapon("setPlayerControllerMovementValues"); }
void playerWeaponsManager::setPlayerControllerCanRunValue(bool /*canRun*/) { needsWeapon("setPlayerControllerCanRunValue"); }
void playerWeaponsManager::setPlayerControllerMovementOriginalValues() { needsWeapon("setPlayerControllerMovementOriginalValues"); }
void playerWeaponsManager::setShotCameraNoise(float /*noiseAmount_x*/, float /*noiseAmount_y*/) { needsWeapon("setShotCameraNoise"); }

} // namespace game
