/*
 * Switches the aim of the powers on and off and passes each change on to the camera, arms, laser,
 * cursor and launch arc. An aim press goes through inputAimPower to useAimMode, which flips
 * aimingInThirdPerson and then calls activateAimMode or deactivateAimMode. Changing the view drops
 * the aim, moves the shoot zone to the new holder and sets aimingInFirstPerson, since first person
 * counts as aiming. The two flags are the shared state, and they must be set before
 * checkParableTrayectory reads them.
 */
#include "powers/controller/other_powers.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/scanner/scanner_system.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "movement/ik/upper_body_rotation_system.h"
#include "platform/ui/widget.h"
#include "powers/grab/grab_objects.h"
#include "weapons/arc/launch_trayectory.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(otherPowers,
        FIELDS(headLookWhenAiming, headLookSpeed, headLookTarget, usePowerRotationPoint, powerRotationPoint,
               rotationPointInfo, useAimAssistInThirdPerson, useAimAssistInLockedCamera,
               useMaxDistanceToCameraCenterAimAssist, (maxDistanceToCameraCenterAimAssist, "px", 0),
               cursorRectTransform, useLowerRotationSpeedAimedThirdPerson, verticalRotationSpeedAimedInThirdPerson,
               horizontalRotationSpeedAimedInThirdPerson, runWhenAimingPowerInThirdPerson,
               stopRunIfPreviouslyNotRunning, changeCameraSideActive),
        STATE(aimingInThirdPerson, aimingInFirstPerson, aimModeInputPressed),
        METHODS(inputAimPower, useAimMode, activateAimMode, deactivateAimMode, aimOrKeepPower,
                aimOrKeepPowerInFirstPerson, aimOrKeepPowerInThirdPerson, keepPower,
                isAimingPower, isAimingPowerInFirstPerson, isAimingPowerInThirdPerson, enableOrDisablePowerCursor,
                checkParableTrayectory, inputChangeCameraView, changeTypeView, setAimModeSide,
                changeCameraToThirdOrFirstView));

void otherPowers::inputAimPower() {
    if (playerCurrentlyBusy || !powersModeActive) return;
    // Flips on each accepted press, even if useAimMode then refuses, so it tells of the input and
    // not of the aim.
    aimModeInputPressed = !aimModeInputPressed;
    useAimMode();
}

void otherPowers::useAimMode() {
    // In first person there is nothing to toggle: changeCameraToThirdOrFirstView sets that aim.
    if (!canMove || !settings.aimModeEnabled || isFirstPerson()) return;
    if (playerControllerManager->isGravityPowerActive() || playerControllerManager->sphereModeActive) return;
    if (playerControllerManager->crouching) playerControllerManager->crouch();
    // Asked again because the player may still be crouching after the call above; then no aim
    // starts.
    if (playerControllerManager->crouching) return;

    // An aim that firing took and keeps is left only once the keep ends.
    const bool keptFromFiring = aimingPowerFromShooting || checkToKeepPowersAfterAimingPowerFromShooting;
    // The flag flips unless a kept aim is already on. A press during an aim taken by firing
    // therefore leaves it true, and activateAimMode below runs once more.
    if (!keptFromFiring || !aimingInThirdPerson) {
        aimingInThirdPerson = !aimingInThirdPerson;
        if (!aimingInThirdPerson) weaponAimedFromFiringActive = false;
    }
    // Comes before activateAimMode, which reads aimingPowerFromShooting to decide on the aim
    // camera and the rotation speed.
    if (aimModeInputPressed && (checkToKeepPowersAfterAimingPowerFromShooting || usingFreeFireMode))
        disableFreeFireModeState();
    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();
    if (runWhenAimingPowerInThirdPerson && !aimingPowerFromShooting) runWhileAiming();
}

void otherPowers::runWhileAiming() {
    if (aimingInThirdPerson) {
        // Stored before checkIfCanRun, which may start a run. A player who walked into the aim is
        // stopped on leaving it, while one who was already running keeps on.
        runningPreviouslyAiming = running;
        if (!running) checkIfCanRun();
    } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
        stopRun();
    }
}

void otherPowers::activateAimMode() {
    // An aim that comes only from firing keeps the normal camera, unless
    // useAimCameraOnFreeFireMode is set, and keeps the normal rotation speed.
    const bool freeFire = canFirePowersWithoutAiming && aimingPowerFromShooting;
    if (!freeFire || useAimCameraOnFreeFireMode) playerCameraManager->activateAiming(aimsettings.aimSide);
    if (headLookWhenAiming) IKSystemManager->setHeadLookState(true, headLookSpeed, headLookTarget);
    playerControllerManager->enableOrDisableAiminig(true);
    usingPowers = true;
    enableOrDisablePowerCursor(true);
    if (grabObjectsManager) grabObjectsManager->setAimingState(true);
    // The laser follows its own switch, so an aim does not light one that is turned off.
    if (playerLaserSceneObject) playerLaserSceneObject->setActive(laserActive);
    IKSystemManager->changeArmState(1);
    if (!isFirstPerson() && usePowerRotationPoint) {
        upperBodyRotationManager->setCurrentWeaponRotationPoint(powerRotationPoint, rotationPointInfo, -1);
        upperBodyRotationManager->setUsingWeaponRotationPointState(true);
    }
    upperBodyRotationManager->enableOrDisableIKUpperBody(true);
    if (useAimAssistInThirdPerson) setAimAssist(true);
    checkParableTrayectory(true);
    if (useLowerRotationSpeedAimedThirdPerson && !freeFire)
        playerCameraManager->changeRotationSpeedValue(verticalRotationSpeedAimedInThirdPerson,
                                                      horizontalRotationSpeedAimedInThirdPerson);
}

// Undoes activateAimMode under the same settings. A setting such as headLookWhenAiming must keep
// its value during an aim, or its effect is left on. Also called on a change of view, when no aim
// may be running.
void otherPowers::deactivateAimMode() {
    if (headLookWhenAiming) IKSystemManager->setHeadLookState(false, headLookSpeed, headLookTarget);
    playerCameraManager->deactivateAiming();
    playerControllerManager->enableOrDisableAiminig(false);
    usingPowers = false;
    enableOrDisablePowerCursor(false);
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(true);
    if (playerLaserSceneObject) playerLaserSceneObject->setActive(false);
    IKSystemManager->changeArmState(0);
    upperBodyRotationManager->enableOrDisableIKUpperBody(false);
    // Clears the first person flag too; a caller that ends up in first person has to set it again.
    keepPower();
    if (useAimAssistInThirdPerson) setAimAssist(false);
    checkParableTrayectory(false);
    // Leaving the aim also gives up the targets marked for homing, along with their icons.
    if (!locatedEnemies.empty()) {
        homingProjectiles = false;
        removeLocatedEnemiesIcons();
    }
    if (useLowerRotationSpeedAimedThirdPerson) playerCameraManager->setOriginalRotationSpeed();
}

void otherPowers::setAimAssist(bool on) {
    // The cursor and the distance limit are handed over before the look-at state is switched, and
    // turning the assist off takes the cursor back.
    playerCameraManager->setCurrentLockedCameraCursor(on ? cursorRectTransform : nullptr);
    playerCameraManager->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                                      maxDistanceToCameraCenterAimAssist);
    if (on && useAimAssistInLockedCamera && !playerCameraManager->isCameraTypeFree())
        playerCameraManager->setLookAtTargetOnLockedCameraState();
    playerCameraManager->setLookAtTargetState(on, nullptr);
}

// Resets the flags alone. The camera, arms and cursor stay as they are, which is why
// deactivateAimMode calls this as one step of many.
void otherPowers::keepPower() { aimingInThirdPerson = aimingInFirstPerson = weaponAimedFromFiringActive = false; }

void otherPowers::aimOrKeepPower() {
    // A reference, so the flip below changes the flag of the current view and leaves the other
    // alone.
    bool& aiming = isFirstPerson() ? aimingInFirstPerson : aimingInThirdPerson;
    aiming = !aiming;
}

void otherPowers::aimOrKeepPowerInThirdPerson(bool state) { setAimOrKeepPowerState(aimingInFirstPerson, state); }

void otherPowers::setAimOrKeepPowerState(bool firstPersonState, bool thirdPersonState) {
    aimingInFirstPerson = firstPersonState;
    aimingInThirdPerson = thirdPersonState;
    // Without a third person aim there is none that firing could have taken, so this flag must not
    // outlive it.
    if (!thirdPersonState) weaponAimedFromFiringActive = false;
}

void otherPowers::checkParableTrayectory(bool parableState) {
    if (!currentPower) return;
    const Powers& power = *currentPower;
    const bool wanted = (power.activateLaunchParableThirdPerson && aimingInThirdPerson) ||
                        (power.activateLaunchParableFirstPerson && aimingInFirstPerson);
    if (!parable) return;
    // Passing true is only a request. The arc shows if the power wants it in the view being aimed
    // in and launches a projectile; otherwise this same call hides it.
    if (parableState && wanted && power.launchProjectile) {
        parable->object->setPosition(shootsettings.shootZone->position());
        parable->shootPosition = shootsettings.shootZone;
        parable->changeParableState(true);
    } else {
        parable->changeParableState(false);
    }
}

void otherPowers::enableOrDisablePowerCursor(bool state) {
    if (!settings.cursor) return;
    settings.cursor->setActive(state);
    // Back to its own origin, so the next aim does not begin where the last one left the cursor.
    if (!state && cursorRectTransform) cursorRectTransform->object->setLocalPosition(Vec3::zero);
}

void otherPowers::inputChangeCameraView() {
    if (playerCurrentlyBusy || !canMove || weaponsManager->isEditinWeaponAttachments()) return;
    if (playerCameraManager->isCameraTypeFree() && playerCameraManager->isChangeCameraViewEnabled()) changeTypeView();
}

void otherPowers::changeTypeView() {
    const bool freeFire = checkToKeepPowersAfterAimingPowerFromShooting || aimingPowerFromShooting;
    // One input has two meanings: during a deliberate third person aim it swaps the shoulder,
    // otherwise it changes the view. After a swap the call below returns early, because the player
    // is still aiming.
    if (changeCameraSideActive && playerControllerManager->isPlayerAimingInThirdPerson() && !freeFire &&
        !isFirstPerson())
        setAimModeSide(true);
    changeCameraToThirdOrFirstView();
}

void otherPowers::setAimModeSide(bool swap) {
    // With swap, Left becomes Right and Right becomes Left. Without it the current side stays and
    // is merely applied again to the hand, arms and shoot zone.
    const bool right = aimsettings.aimSide == (swap ? sideToAim::Left : sideToAim::Right);
    aimsettings.aimSide = right ? sideToAim::Right : sideToAim::Left;
    aimsettings.handActive = right ? aimsettings.rightHand : aimsettings.leftHand;
    IKSystemManager->changeArmSide(right);
    if (swap) playerCameraManager->changeAimSide(static_cast<int>(aimsettings.aimSide));
    // In first person the shoot zone hangs on the camera, so a new hand must not take it away.
    if (!isFirstPerson() && aimsettings.handActive) placeShootZone(aimsettings.handActive, Vec3::zero);
}

void otherPowers::changeCameraToThirdOrFirstView() {
    if (playerControllerManager->isPlayerAimingInThirdPerson()) return;
    if (scannerSystemManager && scannerSystemManager->isScannerActivated()) return;
    // The old aim is undone before the view changes, and isFirstPerson is asked only after it, so
    // the branches below place the shoot zone for the view just entered.
    deactivateAimMode();
    gravityManager->changeCameraView();

    if (isFirstPerson())
        placeShootZone(mainCameraTransform, shootsettings.firstPersonShootPosition->localPosition());
    else
        placeShootZone(aimsettings.handActive, Vec3::zero);
    keepPower();
    aimingInFirstPerson = isFirstPerson();
    // Outside powers mode the flag is still kept up to date, but neither arc nor cursor appears.
    if (!powersModeActive) return;
    // In third person both flags are false by now, so this hides the arc rather than showing it.
    checkParableTrayectory(true);
    if (aimingInFirstPerson) enableOrDisablePowerCursor(true);
}

void otherPowers::placeShootZone(Ref<Transform> holder, Vec3 localPosition) {
    // The parent comes first, because the local pose below is meant relative to the new holder.
    shootsettings.shootZone->setParent(holder);
    shootsettings.shootZone->setLocalPose(localPosition, Quat::identity);
}

} // namespace game
