/*
 * Runs the life of a puzzle: starting and stopping its use, counting placed pieces until it is
 * solved, resetting it, and taking the player's input. A start fetches the player's camera and
 * input, which the pointer code then needs in each frame of use. The input methods mostly set
 * flags that the drag of the held piece reads later. Once solved, the puzzle can end its own use
 * after a delay, and neither the end of use nor the reset input puts the pieces back any more.
 */
#include "devices/puzzles/puzzle_system.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "common/wired_events.h"
#include "devices/puzzles/puzzle_system_player_management.h"
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/friction_material.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace game {

COMPONENT(puzzleSystem,
          FIELDS(dragableElements, (dragVelocity, "1/s", 0), respawnDragableElements,
                 respawnDragableElementsInOriginalPosition, respawnPosition, layer, (maxRaycastDistance, "m", 0),
                 freezeRotationWhenGrabbed, objectCanBeRotated, (rotateSpeed, "degrees"), horizontalRotationEnabled,
                 verticalRotationEnabled, rotateToCameraInFixedPosition, (rotationSpeed, "1/s", 0),
                 (changeHoldDistanceSpeed, "m/s", 0), useColliderMaterialWhileGrabbed, grabbedColliderMaterial,
                 resetObjectsWhenStopUse, canResetObjectsWhileUsing, useEventOnResetPuzzle, resetPuzzleEvent,
                 rotateAroundPointEnabled, (rotateAroundPointSpeed, "degrees"), rotationPointPivot, rotationPointCamera,
                 cameraPosition, useVerticalRotationLimit, useHorizontalRotationLimit,
                 (verticalRotationLimit, "degrees", -360, 360), (horizontalRotationLimit, "degrees", -360, 360),
                 numberObjectsToPlace, puzzleSolvedEvent, disableObjectActionAfterResolve,
                 (waitDelayToStopUsePuzzleAfterResolve, "s", 0), useEventAfterResolveDelay, eventAfterResolveDelay,
                 usePuzzleSolvedSound, puzzleSolvedSound, activateActionScreen, actionScreenName, useMeshTextForClues,
                 meshTextSceneObject, showGizmo, gizmoColor, (gizmoRadius, "m", 0), (gizmoArrowLenght, "m", 0),
                 (gizmoArrowLineLenght, "m", 0), (gizmoArrowAngle, "degrees", 0, 180), gizmoArrowColor),
          STATE(usingPuzzle, puzzleSolved, currentNumberObjectsPlaced, currentPlayer, playerInput, mainCamera,
                mainCameraTransform, puzzleSystemPlayerManager, touchPlatform, touching, grabbingFingerId, movingObject,
                currentGrabbedObject, currentGrabbedObjectRigidbody, grabbedObjectCollider,
                originalGrabbedColliderMaterial, currentDistanceGrabbedObject, nextPosition, rotatingObject,
                increaseHoldObjectDistance, decreaseHoldObjectDistance, mouseWheelUsedPreviously,
                lastTimeMouseWheelUsed, lookAngle, originalRotationPointPivotRotation,
                oriinalRotationPointCameraRotation, grabableObjectsInfoList, currentDragableElement,
                electronicDeviceManager, deviceStringActionManager, mainAudioSource),
          CODE_ONLY(currentTouch, hit),
          METHODS(startOrStopPuzzle, setCurrentPlayer, increaseNumberObjectsPlaced, resetNumberObjectsPlaced,
                  solvePuzzle, checkIfObjectGrabbed, dropObject, resetObjects, resetCurrentObjectRotation,
                  removeDeviceFromList, inputSetRotateObjectState, inputIncreaseObjectHolDistanceByButton,
                  inputDecreaseObjectHolDistanceByButton, inputSetObjectHolDistanceByMouseWheel, inputResetPuzzle));
RECORD(puzzleSystem::grabableObjectsInfo,
       STATE(grabableSceneObject, grabableTransform, originalPosition, originalRotation));

void puzzleSystem::onStart() {
    fillFrom(object, electronicDeviceManager, deviceStringActionManager, mainAudioSource);
    touchPlatform = touchJoystick::checkTouchPlatform();
    if (resetObjectsWhenStopUse) recordStartPoses();
    // Both transforms are read whether or not rotateAroundPointEnabled is set, so both must be
    // assigned.
    originalRotationPointPivotRotation = rotationPointPivot->localRotation();
    oriinalRotationPointCameraRotation = rotationPointCamera->localRotation();
}

void puzzleSystem::onFrame() {
    // Comes before the check on use, so it also runs while nobody uses the puzzle.
    drawGizmo();
    if (!usingPuzzle) return;
    handlePointer();
    // The rig rests while the held piece is being turned. A drop in handlePointer clears
    // rotatingObject, so the rig can turn again in that same frame.
    if (rotateAroundPointEnabled && !rotatingObject) turnViewRig();
}

// Use.

/// A piece still held when the use ends stays held: the pointer's state is kept.
void puzzleSystem::startOrStopPuzzle() {
    usingPuzzle = !usingPuzzle;
    if (usingPuzzle) {
        // Must come before the calls below, which use the player manager and input that it
        // fetches. A stop works with those kept from the last setCurrentPlayer.
        setCurrentPlayer(electronicDeviceManager->getCurrentPlayer());
    } else {
        // A solved puzzle keeps its pieces where they were placed.
        if (resetObjectsWhenStopUse && !puzzleSolved) resetObjects();
        resetViewRig();
    }
    if (puzzleSystemPlayerManager) puzzleSystemPlayerManager->setUsingPuzzleState(usingPuzzle);
    if (activateActionScreen) playerInput->enableOrDisableActionScreen(actionScreenName, usingPuzzle);
    if (useMeshTextForClues && meshTextSceneObject) meshTextSceneObject->setActive(usingPuzzle);
}

// The player needs a playerController with a camera manager and a main camera, which are used
// unchecked; the puzzle manager among its children is optional. The references are not cleared
// when the use ends.
void puzzleSystem::setCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    puzzleSystemPlayerManager = player->getInChildren<puzzleSystemPlayerManagement>();
    mainCamera = player->get<playerController>()->getPlayerCameraManager()->getMainCamera();
    mainCameraTransform = mainCamera->object;
    playerInput = player->get<playerInputManager>();
    if (puzzleSystemPlayerManager) puzzleSystemPlayerManager->setcurrentPuzzleSystem(this);
}

// Solving.

/// Only the count that meets the target exactly solves; one that passes it later does not solve again.
void puzzleSystem::increaseNumberObjectsPlaced() {
    currentNumberObjectsPlaced++;
    // With a target of 3, the counts 1 and 2 do nothing, 3 solves and 4 passes by.
    if (currentNumberObjectsPlaced == numberObjectsToPlace) solvePuzzle();
}

void puzzleSystem::solvePuzzle() {
    // A handler that runs within this call still sees puzzleSolved as false.
    raiseIfWired(puzzleSolvedEvent);
    puzzleSolved = true;
    if (disableObjectActionAfterResolve) {
        if (deviceStringActionManager) deviceStringActionManager->showIcon = false;
        // currentPlayer is empty if the puzzle is solved before its first use; then there is no
        // device list to leave.
        if (currentPlayer) removeDeviceFromList();
        // The wait runs as a sequence of its own, so the solved sound below does not wait for it.
        // Without disableObjectActionAfterResolve, solving does not end the use by itself.
        startSequence(stopUseAfterSolving());
    }
    if (usePuzzleSolvedSound) playSound(puzzleSolvedSound);
}

/// The device set to stop on unlock ends its use, and so, through its use list, stops the puzzle.
Sequence puzzleSystem::stopUseAfterSolving() {
    co_await seconds(waitDelayToStopUsePuzzleAfterResolve);
    if (useEventAfterResolveDelay) eventAfterResolveDelay();
    electronicDeviceManager->stopUsindDevice();
}

void puzzleSystem::removeDeviceFromList() {
    // Needs currentPlayer to be set; solvePuzzle checks that before it calls.
    currentPlayer->get<usingDevicesSystem>()->removeDeviceFromListExternalCall(object);
}

void puzzleSystem::playSound(Asset<SoundClip> clip) {
    if (!mainAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(mainAudioSource);
    mainAudioSource->playOnce(clip);
}

/// The sockets are not reset here, nor is a solved puzzle unsolved: scenes wire `resetPuzzleEvent` to the sockets.
void puzzleSystem::resetObjects() {
    // The records are made at start, and only with resetObjectsWhenStopUse. Without them this loop
    // has nothing to do, and a reset only clears the count and raises the event.
    for (const Shared<grabableObjectsInfo>& record : grabableObjectsInfoList) {
        record->grabableTransform->setPose(record->originalPosition, record->originalRotation);
        // The sockets left the pieces that they took kinematic.
        if (const auto body = record->grabableSceneObject->get<RigidBody>()) body->setKinematic(false);
    }
    // Cleared before the event, so a piece placed by one of its handlers counts from 0.
    currentNumberObjectsPlaced = 0;
    if (useEventOnResetPuzzle) raiseIfWired(resetPuzzleEvent);
}

// The input. None of it counts while the puzzle is not in use.

void puzzleSystem::inputSetRotateObjectState(bool state) {
    // Letting go of the turn button after the piece was dropped ends here, which does no harm:
    // dropObject has already cleared rotatingObject and unfrozen the body.
    if (!usingPuzzle || !objectCanBeRotated || !currentGrabbedObjectRigidbody) return;
    rotatingObject = state;
    // While turned by input the piece does not turn from physics, whatever `freezeRotationWhenGrabbed` says.
    currentGrabbedObjectRigidbody->setRotationFrozen(state);
}

void puzzleSystem::inputIncreaseObjectHolDistanceByButton(bool state) {
    // movingObject is set by the first drag and cleared by dropObject, so a press with no piece in
    // motion is ignored. A release after a drop is ignored too, as dropObject has cleared the
    // flag.
    if (usingPuzzle && movingObject) increaseHoldObjectDistance = state;
}

void puzzleSystem::inputDecreaseObjectHolDistanceByButton(bool state) {
    // With both buttons held, changeHoldDistance adds and subtracts the same step, and the depth
    // stays.
    if (usingPuzzle && movingObject) decreaseHoldObjectDistance = state;
}

void puzzleSystem::inputSetObjectHolDistanceByMouseWheel(bool forward) {
    if (!usingPuzzle || !movingObject) return;
    // Each step restarts the wait of 0.1 s after which changeHoldDistance clears the flags: steps
    // at 5.00 s and 5.06 s keep the piece moving until about 5.16 s.
    lastTimeMouseWheelUsed = Clock::now();
    (forward ? increaseHoldObjectDistance : decreaseHoldObjectDistance) = true;
    mouseWheelUsedPreviously = true;
}

void puzzleSystem::inputResetPuzzle() {
    if (!usingPuzzle || !canResetObjectsWhileUsing || puzzleSolved) return;
    // With a piece in hand only that piece turns back, and the other pieces and the count stay as
    // they are. The full reset needs empty hands.
    if (currentGrabbedObject)
        resetCurrentObjectRotation();
    else
        resetObjects();
}

} // namespace game
