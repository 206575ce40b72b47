/*
 * Moves a player into and out of a hiding place used as a device. enableOrDisableHideState does
 * the switch: on entry it takes the player from the device and caches the player's components,
 * then applies the flipped hidingCharacter to the camera, visibility, collider, icon, events and
 * action screen. checkIfDetected keeps the flag that can refuse the switch. The zoom inputs only
 * set flags, and are dropped outside hiding or while the camera travels. onStart must run first,
 * as it fetches the device and the camera mover.
 */
#include "devices/hiding/hide_character_fixed_place_system.h"

#include "ai/factions/character_faction_manager.h"
#include "camera/rig/player_camera.h"
#include "common/wired_events.h"
#include "devices/hiding/hide_character_fixed_place_system_player_management.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/move_camera_to_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace game {

// Bracketed entries add a unit and mostly bounds: the delays start at 0, and the fields of view
// stay within 1 to 179 degrees, because a perspective view breaks down at 0 and 180.
COMPONENT(hideCharacterFixedPlaceSystem,
          FIELDS(cameraCanRotate, rotationSpeed, rangeAngleX, rangeAngleY, useSpringRotation,
                 (springRotationDelay, "s", 0), smoothCameraRotationSpeed, cameraCanMove, moveCameraSpeed,
                 (smoothMoveCameraSpeed, "m/s", 0), moveCameraLimitsX, moveCameraLimitsY, useSpringMovement,
                 (springMovementDelay, "s", 0), setHiddenFov, (hiddenFov, "degrees", 1, 179), zoomEnabled,
                 (zoomSpeed, "degrees/s", 0), (maxZoom, "degrees", 1, 179), (minZoom, "degrees", 1, 179),
                 cameraTransform, pivotTransform, hidenEvent, visbleEvent, (hideEventDelay, "s", 0),
                 (visibleEventDelay, "s", 0), canResetCameraRotation, canResetCameraPosition, useCharacterStateIcon,
                 visibleCharacterStateName, notVisibleCharacterStateName, activateActionScreen, actionScreenName,
                 useMessageWhenUnableToHide, unableToHideMessage, (showMessageTime, "s", 0), showGizmo, gizmoColor,
                 gizmoArrowLenght, (gizmoArrowAngle, "degrees"), gizmoArrowColor),
          STATE(hidingCharacter, characterIsDetected, currentPlayer, playerControllerManager, playerCollider,
                statesManager, playerFaction, usingDevicesManager, playerCameraManager, mainCamera, playerInput,
                hidePlayerManagement, currentPlayerCameraIsFree, originalCameraRotationX, originalPivotRotationY,
                originalCameraLocalPosition, currentLookAngle, currentCameraRotation, currentPivotRotation,
                currentMoveCameraPosition, currentCameraMovementPosition, lastTimeSpringRotation,
                lastTimeSpringMovement, increaseZoom, decreaseZoom, currentFovValue, lastTimeMouseWheelUsed,
                mouseWheelUsedPreviously, deviceManager, cameraMovementManager),
          METHODS(enableOrDisableHideState, setCurrentPlayer, checkIfDetected, showUnableToHideMessage,
                  setCharacterState, callWiredEvents, resetCameraInputValues, inputResetCameraTransform,
                  changeResetCameraTransfrom, inputSetIncreaseZoomStateByButton, inputSetDecreaseZoomStateByButton,
                  inputSetZoomValueByMouseWheel));

// Reads the resting pose before resetCameraInputValues can overwrite it with zeros. The object
// must carry both electronicDevice and moveCameraToDevice, since later calls rely on them.
void hideCharacterFixedPlaceSystem::onStart() {
    originalCameraRotationX = cameraTransform->localEulerAngles().x;
    originalPivotRotationY = pivotTransform->localEulerAngles().y;
    originalCameraLocalPosition = pivotTransform->localPosition();
    deviceManager = object->get<electronicDevice>();
    cameraMovementManager = object->get<moveCameraToDevice>();
}

/// Refused while an enemy has the player detected.
void hideCharacterFixedPlaceSystem::enableOrDisableHideState() {
    if (characterIsDetected) return;
    hidingCharacter = !hidingCharacter;
    // Fetched on entry only, so leaving acts on the player who hid, whomever the device names by
    // then. It must come before the calls below, which work on the references it caches.
    if (hidingCharacter) setCurrentPlayer(deviceManager->getCurrentPlayer());
    changeFov();
    playerControllerManager->setVisibleToAIState(!hidingCharacter);
    if (hidingCharacter) statesManager->checkPlayerStates();
    if (playerCollider) playerCollider->setEnabled(!hidingCharacter);
    setCharacterState();
    callWiredEvents();
    resetCameraInputValues();
    if (hidePlayerManagement) hidePlayerManagement->setPlayerHidingState(hidingCharacter);
    if (activateActionScreen) playerInput->enableOrDisableActionScreen(actionScreenName, hidingCharacter);
}

/// Only a free player camera changes its field of view, and only it lets the view be turned.
void hideCharacterFixedPlaceSystem::changeFov() {
    currentPlayerCameraIsFree = playerCameraManager && playerCameraManager->isCameraTypeFree();
    if (!currentPlayerCameraIsFree) return;
    // Leaving restores the original view whatever setHiddenFov says, while entering changes it
    // only with that option. Going from 60 degrees to a hiddenFov of 20 at a zoomSpeed of 10 takes
    // four seconds.
    if (!hidingCharacter)
        playerCameraManager->setOriginalCameraFov();
    else if (setHiddenFov)
        playerCameraManager->setMainCameraFov(hiddenFov, zoomSpeed);
}

// Null clears only currentPlayer and leaves the other references as they were. A player must carry
// playerController, the source of the collider, camera and input; the camera and
// hidePlayerManagement may be absent.
void hideCharacterFixedPlaceSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    if (!currentPlayer) return;
    playerControllerManager = currentPlayer->get<playerController>();
    playerCollider = playerControllerManager->getMainCollider();
    statesManager = currentPlayer->get<playerStatesManager>();
    playerFaction = currentPlayer->get<characterFactionManager>();
    usingDevicesManager = currentPlayer->get<usingDevicesSystem>();
    playerCameraManager = playerControllerManager->getPlayerCameraManager();
    if (playerCameraManager) {
        mainCamera = playerCameraManager->getMainCamera();
        currentFovValue = mainCamera->fieldOfView;
    }
    playerInput = playerControllerManager->getPlayerInput();
    hidePlayerManagement = currentPlayer->getInChildren<hideCharacterFixedPlaceSystemPlayerManagement>();
    if (hidePlayerManagement) hidePlayerManagement->setcurrentFixedHideSystem(Ref<hideCharacterFixedPlaceSystem>(this));
}

/// Refreshed only while not hiding, so that a player who hid undetected can always leave.
void hideCharacterFixedPlaceSystem::checkIfDetected() {
    if (!currentPlayer) setCurrentPlayer(deviceManager->getCurrentPlayer());
    if (!currentPlayer || hidingCharacter) return;
    // A player without a faction component counts as undetected. The device is then blocked or
    // freed to match, so detection stops its use as well as the toggle.
    characterIsDetected = playerFaction && playerFaction->isCharacterDetectedAsEnemyByOtherFaction(currentPlayer);
    deviceManager->setDeviceCanBeUsedState(!characterIsDetected);
}

// Silent unless the option is on and a player with usingDevicesSystem has already been cached.
void hideCharacterFixedPlaceSystem::showUnableToHideMessage() {
    if (useMessageWhenUnableToHide && currentPlayer && usingDevicesManager)
        usingDevicesManager->checkShowObjectMessage(unableToHideMessage, showMessageTime);
}

void hideCharacterFixedPlaceSystem::setCharacterState() {
    if (useCharacterStateIcon)
        playerControllerManager->setCharacterStateIcon(hidingCharacter ? notVisibleCharacterStateName
                                                                       : visibleCharacterStateName);
}

void hideCharacterFixedPlaceSystem::callWiredEvents() { restart(eventRoutine, wiredEventsAfterDelay(hidingCharacter)); }

// Takes the direction as a parameter, so the list run after the wait fits the toggle that started
// it, even if hidingCharacter has changed meanwhile. With a hideEventDelay of 2, hidenEvent runs
// two seconds after entry.
Sequence hideCharacterFixedPlaceSystem::wiredEventsAfterDelay(bool hiding) {
    co_await seconds(hiding ? hideEventDelay : visibleEventDelay);
    raiseIfWired(hiding ? hidenEvent : visbleEvent);
}

void hideCharacterFixedPlaceSystem::resetCameraInputValues() {
    // A zoom button held while leaving would otherwise stay set: hidingCharacter is already false
    // here, so takesViewInput turns away the release that follows.
    increaseZoom = decreaseZoom = false;
    currentLookAngle = {};
    currentMoveCameraPosition = {};
    currentCameraRotation = currentPivotRotation = Quat::identity;
    // The look angle, the targets and the transforms are zeroed together, so no old turn or shift
    // is carried into the next stay.
    cameraTransform->setLocalRotation(Quat::identity);
    pivotTransform->setLocalRotation(Quat::identity);
    pivotTransform->setLocalPosition(Vec3::zero);
    currentCameraMovementPosition = Vec3::zero;
}

void hideCharacterFixedPlaceSystem::inputResetCameraTransform() {
    if (hidingCharacter && !cameraMovementManager->isCameraMoving()) changeResetCameraTransfrom();
}

// Flips each flag by itself: both true become both false, but true and false become false and
// true, so flags that start out different stay different.
void hideCharacterFixedPlaceSystem::changeResetCameraTransfrom() {
    lastTimeSpringRotation = lastTimeSpringMovement = 0;
    canResetCameraRotation = !canResetCameraRotation;
    canResetCameraPosition = !canResetCameraPosition;
}

bool hideCharacterFixedPlaceSystem::takesViewInput() const {
    return hidingCharacter && !cameraMovementManager->isCameraMoving();
}

void hideCharacterFixedPlaceSystem::inputSetIncreaseZoomStateByButton(bool state) {
    if (takesViewInput() && zoomEnabled) increaseZoom = state;
}

void hideCharacterFixedPlaceSystem::inputSetDecreaseZoomStateByButton(bool state) {
    if (takesViewInput() && zoomEnabled) decreaseZoom = state;
}

/// A notch zooms for a tenth of a second.
void hideCharacterFixedPlaceSystem::inputSetZoomValueByMouseWheel(bool state) {
    if (!takesViewInput() || !zoomEnabled) return;
    // The wheel sends no release as a button does, so this method never clears a zoom flag. The
    // time and mouseWheelUsedPreviously record that the zoom came from a notch and when.
    lastTimeMouseWheelUsed = Clock::now();
    if (state)
        increaseZoom = true;
    else
        decreaseZoom = true;
    mouseWheelUsedPreviously = true;
}

void hideCharacterFixedPlaceSystem::onFrame() {
    if (showGizmo) drawLimits();
}

} // namespace game
