#include "weapons/firing/player_weapon_system.h"

#include "platform/render/texture.h"
#include "platform/ui/text.h"

namespace game {

CONCERN(playerWeaponSystem::weaponInfo,
        FIELDS(Name, numberKey, weaponIcon, weaponInventorySlotIcon, weaponIConHUD, showWeaponNameInHUD,
               showWeaponIconInHUD, showWeaponAmmoSliderInHUD, showWeaponAmmoTextInHUD, useCustomReticle,
               regularCustomReticle, useAimCustomReticle, aimCustomReticle),
        FIELDS(shootAProjectile, weaponWithAbility, useDownButton, downButtonAction, useHoldButton, holdButtonAction,
               useUpButton, upButtonAction, useStartDrawAction, startDrawAction, useStopDrawAction, stopDrawAction,
               useStartDrawActionThirdPerson, startDrawActionThirdPerson, useStopDrawActionThirdPerson,
               stopDrawActionThirdPerson, useStartDrawActionFirstPerson, startDrawActionFirstPerson,
               useStopDrawActionFirstPerson, stopDrawActionFirstPerson, useStartAimActionThirdPerson,
               startAimActionThirdPerson, useStopAimActionThirdPerson, stopAimActionThirdPerson,
               useStartAimActionFirstPerson, startAimActionFirstPerson, useStopAimActionFirstPerson,
               stopAimActionFirstPerson, showDrawAimFunctionSettings, useSecondaryAction, secondaryAction,
               useSecondaryActionOnDownPress, secondaryActionOnDownPress, useSecondaryActionOnUpPress,
               secondaryActionOnUpPress, useSecondaryActionOnHoldPress, secondaryActionOnHoldPress),
        FIELDS(useCanvasHUD, clipSizeText, remainAmmoText, HUD, ammoInfoHUD, useHUD, changeHUDPosition,
               HUDTransformInThirdPerson, HUDTransformInFirstPerson, disableHUDInFirstPersonAim,
               useHUDDualWeaponThirdPerson, useHUDDualWeaponFirstPerson, changeHUDPositionDualWeapon,
               HUDRightHandTransformThirdPerson, HUDLeftHandTransformThirdPerson, HUDRightHandTransformFirstPerson,
               HUDLeftHandTransformFirstPerson));

} // namespace game

namespace game {

void playerWeaponSystem::onStart() { notBuilt("playerWeaponSystem::onStart"); }
void playerWeaponSystem::setCharacter(Ref<SceneObject> character, Ref<SceneObject> camera) {
    playerControllerSceneObject = character;
    playerCameraSceneObject = camera;
}
void playerWeaponSystem::getWeaponComponents() { notBuilt("playerWeaponSystem::getWeaponComponents"); }
void playerWeaponSystem::setWeaponParent(Ref<Transform>, Ref<Animator>) {
    notBuilt("playerWeaponSystem::setWeaponParent");
}
void playerWeaponSystem::setWeaponCarryStateAtOnce(bool state) {
    carryingWeaponInThirdPerson = carryingWeaponInFirstPerson = state;
}
void playerWeaponSystem::setWeaponCarryState(bool, bool) { notBuilt("playerWeaponSystem::setWeaponCarryState"); }
void playerWeaponSystem::setWeaponAimState(bool, bool) { notBuilt("playerWeaponSystem::setWeaponAimState"); }
void playerWeaponSystem::setUsingDualWeaponState(bool) { notBuilt("playerWeaponSystem::setUsingDualWeaponState"); }
void playerWeaponSystem::setUsingRightHandDualWeaponState(bool) {
    notBuilt("playerWeaponSystem::setUsingRightHandDualWeaponState");
}
void playerWeaponSystem::enableHUD(bool) { notBuilt("playerWeaponSystem::enableHUD"); }
void playerWeaponSystem::enableHUDTemporarily(bool) { notBuilt("playerWeaponSystem::enableHUDTemporarily"); }
void playerWeaponSystem::changeHUDPosition(bool) { notBuilt("playerWeaponSystem::changeHUDPosition"); }
void playerWeaponSystem::checkParableTrayectory(bool, bool) { notBuilt("playerWeaponSystem::checkParableTrayectory"); }
void playerWeaponSystem::setNumberKey(int) { notBuilt("playerWeaponSystem::setNumberKey"); }
void playerWeaponSystem::getImpactListInfo() { notBuilt("playerWeaponSystem::getImpactListInfo"); }
void playerWeaponSystem::setProjectileDamageMultiplier(float) {
    notBuilt("playerWeaponSystem::setProjectileDamageMultiplier");
}
void playerWeaponSystem::setBurstModeState(bool) { notBuilt("playerWeaponSystem::setBurstModeState"); }
void playerWeaponSystem::setRemoveDamageOverTimeAmmoState(bool) {
    notBuilt("playerWeaponSystem::setRemoveDamageOverTimeAmmoState");
}
void playerWeaponSystem::setSedateAmmoState(bool) { notBuilt("playerWeaponSystem::setSedateAmmoState"); }
void playerWeaponSystem::resetAmmoState(bool) { notBuilt("playerWeaponSystem::resetAmmoState"); }
bool playerWeaponSystem::weaponIsMoving() const {
    notBuilt("playerWeaponSystem::weaponIsMoving");
    return false;
}
bool playerWeaponSystem::isWeaponOnRecoil() const {
    notBuilt("playerWeaponSystem::isWeaponOnRecoil");
    return false;
}

} // namespace game
