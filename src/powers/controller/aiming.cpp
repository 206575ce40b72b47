#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/scanner_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/ui/widget.h"
#include "powers/grab/grab_objects.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(otherPowers,
        FIELDS(headLookWhenAiming, headLookSpeed, headLookTarget, usePowerRotationPoint, powerRotationPoint,
               rotationPointInfo, useAimAssistInThirdPerson, useAimAssistInLockedCamera,
               useMaxDistanceToCameraCenterAimAssist, (maxDistanceToCameraCenterAimAssist, "px", 0),
               cursorRectTransform, useLowerRotationSpeedAimedThirdPerson, verticalRotationSpeedAimedInThirdPerson,
               horizontalRotationSpeedAimedInThirdPerson, runWhenAimingPowerInThirdPerson,
               stopRunIfPreviouslyNotRunning, changeCameraSideActive),
        STATE(aimingInThirdPerson, aimingInFirstPerson, aimingPowerFromShooting,
              checkToKeepPowersAfterAimingPowerFromShooting, weaponAimedFromFiringActive),
        METHODS(inputAimPower, useAimMode, deactivateAimMode, inputChangeCameraView, changeTypeView, setAimModeSide,
                changeCameraToThirdOrFirstView));

void otherPowers::inputAimPower() {
    if (!playerCurrentlyBusy && powersModeActive) useAimMode();
}

void otherPowers::useAimMode() {
    if (!canMove || !settings.aimModeEnabled || isFirstPerson()) return;
    if (playerControllerManager->isGravityPowerActive() || playerControllerManager->sphereModeActive) return;
    if (playerControllerManager->crouching) playerControllerManager->crouch();
    if (playerControllerManager->crouching) return;

    aimingInThirdPerson = !aimingInThirdPerson;
    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();
    if (runWhenAimingPowerInThirdPerson) runWhileAiming();
}

void otherPowers::runWhileAiming() {
    if (aimingInThirdPerson) {
        runningPreviouslyAiming = running;
        if (!running) checkIfCanRun();
    } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
        stopRun();
    }
}

void otherPowers::activateAimMode() {
    playerCameraManager->activateAiming(aimsettings.aimSide);
    if (headLookWhenAiming) IKSystemManager->setHeadLookState(true, headLookSpeed, headLookTarget);
    playerControllerManager->enableOrDisableAiminig(true);
    usingPowers = true;
    enableOrDisablePowerCursor(true);
    if (grabObjectsManager) grabObjectsManager->setAimingState(true);
    IKSystemManager->changeArmState(1);
    if (!isFirstPerson() && usePowerRotationPoint) {
        upperBodyRotationManager->setCurrentWeaponRotationPoint(powerRotationPoint, rotationPointInfo, -1);
        upperBodyRotationManager->setUsingWeaponRotationPointState(true);
    }
    upperBodyRotationManager->enableOrDisableIKUpperBody(true);
    if (useAimAssistInThirdPerson) setAimAssist(true);
    if (useLowerRotationSpeedAimedThirdPerson)
        playerCameraManager->changeRotationSpeedValue(verticalRotationSpeedAimedInThirdPerson,
                                                      horizontalRotationSpeedAimedInThirdPerson);
}

void otherPowers::deactivateAimMode() {
    if (headLookWhenAiming) IKSystemManager->setHeadLookState(false, headLookSpeed, headLookTarget);
    playerCameraManager->deactivateAiming();
    playerControllerManager->enableOrDisableAiminig(false);
    usingPowers = false;
    enableOrDisablePowerCursor(false);
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(true);
    IKSystemManager->changeArmState(0);
    upperBodyRotationManager->enableOrDisableIKUpperBody(false);
    keepPower();
    if (useAimAssistInThirdPerson) setAimAssist(false);
    if (useLowerRotationSpeedAimedThirdPerson) playerCameraManager->setOriginalRotationSpeed();
}

void otherPowers::setAimAssist(bool on) {
    playerCameraManager->setCurrentLockedCameraCursor(on ? cursorRectTransform : nullptr);
    playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                      maxDistanceToCameraCenterAimAssist);
    if (on && useAimAssistInLockedCamera && !playerCameraManager->isCameraTypeFree())
        playerCameraManager->setLookAtTargetOnLockedCameraState();
    playerCameraManager->setLookAtTargetState(on, nullptr);
}

void otherPowers::keepPower() { aimingInThirdPerson = aimingInFirstPerson = weaponAimedFromFiringActive = false; }

void otherPowers::disableFreeFireModeState() {
    aimingPowerFromShooting = checkToKeepPowersAfterAimingPowerFromShooting = weaponAimedFromFiringActive = false;
    playerControllerManager->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    playerControllerManager->setUsingFreeFireModeState(false);
}

void otherPowers::enableOrDisablePowerCursor(bool state) {
    if (!settings.cursor) return;
    settings.cursor->setActive(state);
    if (!state && cursorRectTransform) cursorRectTransform->object->setLocalPosition(Vec3::zero);
}

void otherPowers::inputChangeCameraView() {
    if (playerCurrentlyBusy || !canMove || weaponsManager->isEditinWeaponAttachments()) return;
    if (playerCameraManager->isCameraTypeFree() && playerCameraManager->isChangeCameraViewEnabled()) changeTypeView();
}

void otherPowers::changeTypeView() {
    const bool freeFire = checkToKeepPowersAfterAimingPowerFromShooting || aimingPowerFromShooting;
    if (changeCameraSideActive && playerControllerManager->isPlayerAimingInThirdPerson() && !freeFire &&
        !isFirstPerson())
        setAimModeSide(true);
    changeCameraToThirdOrFirstView();
}

void otherPowers::setAimModeSide(bool swap) {
    const bool right = aimsettings.aimSide == (swap ? sideToAim::Left : sideToAim::Right);
    aimsettings.aimSide = right ? sideToAim::Right : sideToAim::Left;
    aimsettings.handActive = right ? aimsettings.rightHand : aimsettings.leftHand;
    IKSystemManager->changeArmSide(right);
    if (swap) playerCameraManager->changeAimSide(static_cast<int>(aimsettings.aimSide));
    if (!isFirstPerson() && aimsettings.handActive) placeShootZone(aimsettings.handActive, Vec3::zero);
}

void otherPowers::changeCameraToThirdOrFirstView() {
    if (playerControllerManager->isPlayerAimingInThirdPerson()) return;
    if (scannerSystemManager && scannerSystemManager->isScannerActivated()) return;
    deactivateAimMode();
    gravityManager->changeCameraView();

    if (isFirstPerson())
        placeShootZone(mainCameraTransform, shootsettings.firstPersonShootPosition->localPosition());
    else
        placeShootZone(aimsettings.handActive, Vec3::zero);
    keepPower();
    aimingInFirstPerson = isFirstPerson();
    if (powersModeActive && aimingInFirstPerson) enableOrDisablePowerCursor(true);
}

void otherPowers::placeShootZone(Ref<Transform> holder, Vec3 localPosition) {
    shootsettings.shootZone->setParent(holder);
    shootsettings.shootZone->setLocalPose(localPosition, Quat::identity);
}

} // namespace game
