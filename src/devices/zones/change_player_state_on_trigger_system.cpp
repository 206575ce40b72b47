/*
 * Applies a chosen set of changes to one player, from movement, view and weapons to gravity, input
 * and camera. `currentPlayer` must be set before `changePlayerState` runs; that method looks up
 * the player's components and leaves them in fields for the helpers it calls. Only the
 * `playerController` is required, and changes that need another missing component are skipped.
 * Most settings come as a switch and a value: with the switch off the player keeps the present
 * state, which is not the same as a value of false.
 */
#include "devices/zones/change_player_state_on_trigger_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/zones/set_gravity.h"
#include "platform/physics/collider.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(changePlayerStateOnTriggerSystem,
          FIELDS(setJumpEnabledState, jumpEnabledState, setDoubleJumpState, doubleJumpState, setCameraViewState,
                 setCameraToFirstPerson, setActionToChangeBetweenViewsState, actionToChangeBetweenViewsState,
                 setPlayerInputActionState, playerInputActionState, multiAxesInputName, axesInputName, drawWeapon,
                 drawCurrentWeapon, drawCertainWeapon, weaponNameToDraw, keepWeapon, setGravityPowerState,
                 gravityPowerState, setZeroGravityModeState, zeroGravityModeState, setFreeFloatingModeState,
                 freeFloatingModeState, setGravityDirection, setGravityManager, setLookAtPointState, lookAtPointState,
                 pointToLook, setMaxDistanceToFindTarget, (maxDistanceToFindTarget, "m", 0), setLookAtPointSpeed,
                 (lookAtPointSpeed, "", 0), useDurationToLookAtPoint, (durationToLookAtPoint, "s", 0),
                 enableLookAtPointStateAfterDuration, setCameraZoomState, cameraZoomState, useCameraZoomDuration,
                 (cameraZoomDuration, "s", 0), enableCameraZoonInputAfterDuration, setWalkSpeedValue,
                 (walkSpeedValue, "", 0, 1), setStairsAdherenceValue, (stairsMaxValue, "m", 0),
                 (stairsMinValue, "m", 0), (stairsGroundAdherence, "", 0), changeRootMotionActive,
                 useRootMotionActive, sendPlayerOnEvent, playerSendEvent, useEventOnTrigger, eventOnTrigger,
                 disableTriggerAfterEnter, setPlayerManually, playerToConfigure),
          STATE(currentPlayer, playerControllerManager, playerCameraManager, weaponsManager, gravityManager,
                playerInput),
          METHODS(setCurrentPlayer, changePlayerState));

void changePlayerStateOnTriggerSystem::onStart() {
    // Gives the zone its player in advance, so `changePlayerState` can be called without anything
    // having entered.
    if (setPlayerManually) currentPlayer = playerToConfigure;
}

/// The changes go in a fixed order, each under its own switch; the zone may then hide itself to work once.
void changePlayerStateOnTriggerSystem::changePlayerState() {
    if (!currentPlayer) return;
    // Looked up on each call, because `currentPlayer` may be a different one than last time and
    // the helpers would otherwise change the earlier player.
    playerControllerManager = currentPlayer->get<playerController>();
    // Returning here also skips the events and the hiding, so an object without a controller does
    // not use up a zone that works once.
    if (!playerControllerManager) return;
    playerCameraManager = playerControllerManager->getPlayerCameraManager();
    weaponsManager = currentPlayer->get<playerWeaponsManager>();
    gravityManager = currentPlayer->get<gravitySystem>();
    playerInput = currentPlayer->get<playerInputManager>();

    changeJumpAndView();
    changeWeapons();
    changeGravity();
    if (setPlayerInputActionState && playerInput)
        playerInput->setPlayerInputActionState(playerInputActionState, multiAxesInputName, axesInputName);
    changeLookAtPoint();
    changeZoom();
    changeWalking();
    callEvents();
    // Stays last, so that all changes and events have run before the zone's object is switched
    // off.
    if (disableTriggerAfterEnter) object->setActive(false);
}

void changePlayerStateOnTriggerSystem::changeJumpAndView() {
    if (setJumpEnabledState) playerControllerManager->enableOrDisableJump(jumpEnabledState);
    if (setDoubleJumpState) playerControllerManager->enableOrDisableDoubleJump(doubleJumpState);
    // Placed after the jump settings, which need only the controller and so still apply to a
    // player without a camera.
    if (!playerCameraManager) return;
    if (setCameraViewState) playerCameraManager->changeCameraToThirdOrFirstView(setCameraToFirstPerson);
    if (setActionToChangeBetweenViewsState)
        playerCameraManager->enableOrDisableChangeCameraView(actionToChangeBetweenViewsState);
}

void changePlayerStateOnTriggerSystem::changeWeapons() {
    if (!weaponsManager) return;
    // This switch does nothing alone; one of the two below must choose the weapon. With both on,
    // the current weapon is drawn first and the named one selected after it.
    if (drawWeapon) {
        if (drawCurrentWeapon) weaponsManager->checkIfDrawSingleOrDualWeapon();
        if (drawCertainWeapon) weaponsManager->selectWeaponByName(weaponNameToDraw, true);
    }
    // Independent of drawing and placed after it, so with both switches on the request to put the
    // weapon away comes last.
    if (keepWeapon) weaponsManager->checkIfKeepSingleOrDualWeapon();
}

void changePlayerStateOnTriggerSystem::changeGravity() {
    if (gravityManager) {
        if (setGravityPowerState) gravityManager->setGravityPowerEnabledState(gravityPowerState);
        if (setZeroGravityModeState) gravityManager->setZeroGravityModeOnState(zeroGravityModeState);
        if (setFreeFloatingModeState) gravityManager->setfreeFloatingModeOnState(freeFloatingModeState);
    }
    // Outside the block above because it needs the player's collider and not a `gravitySystem`.
    // The collider is handed to the zone directly, without the player having to enter it.
    if (setGravityDirection && setGravityManager)
        if (const auto collider = currentPlayer->get<Collider>()) setGravityManager->checkTriggerType(collider, true);
}

/// The look-at feature is on only for the call that points the camera, and a search distance set here is the
/// camera's own again afterwards.
void changePlayerStateOnTriggerSystem::changeLookAtPoint() {
    if (!setLookAtPointState || !playerCameraManager) return;
    if (lookAtPointState) playerCameraManager->setLookAtTargetEnabledState(true);
    // Has to precede the call that points the camera, so that the call works with this distance.
    // The last line of the method undoes it under the same switch.
    if (setMaxDistanceToFindTarget) playerCameraManager->setMaxDistanceToFindTargetValue(maxDistanceToFindTarget);
    // Also runs when `lookAtPointState` is false, to end looking at a point; the feature is then
    // not switched on or off around it.
    playerCameraManager->setLookAtTargetStateManual(lookAtPointState, pointToLook);
    if (lookAtPointState) playerCameraManager->setLookAtTargetEnabledState(false);
    // Unlike the search distance, the speed is not put back at the end of this method.
    if (setLookAtPointSpeed) playerCameraManager->setLookAtTargetSpeedValue(lookAtPointSpeed);
    // The first argument is fixed at false, so the timed call passes the same state whether
    // `lookAtPointState` is on or off.
    if (useDurationToLookAtPoint)
        playerCameraManager->setLookAtTargetEnabledStateDuration(false, durationToLookAtPoint,
                                                                 enableLookAtPointStateAfterDuration);
    if (setMaxDistanceToFindTarget) playerCameraManager->setOriginalmaxDistanceToFindTargetValue();
}

void changePlayerStateOnTriggerSystem::changeZoom() {
    if (!setCameraZoomState || !playerCameraManager) return;
    // The zoom state is set before the timed call, which then follows with its own false and the
    // duration in seconds.
    playerCameraManager->setZoom(cameraZoomState);
    if (useCameraZoomDuration)
        playerCameraManager->setZoomStateDuration(false, cameraZoomDuration, enableCameraZoonInputAfterDuration);
}

void changePlayerStateOnTriggerSystem::changeWalking() {
    if (setWalkSpeedValue) playerControllerManager->setWalkSpeedValue(walkSpeedValue);
    // The three values go in as one set, so changing one means filling in all of them. The call
    // takes the minimum before the maximum.
    if (setStairsAdherenceValue)
        playerControllerManager->setStairsValues(stairsMinValue, stairsMaxValue, stairsGroundAdherence);
    if (changeRootMotionActive) playerControllerManager->setUseRootMotionActiveState(useRootMotionActive);
}

// Runs after the other changes, so listeners find the player already altered. The event that
// carries the player goes first, then the one without an argument; either can be used alone.
void changePlayerStateOnTriggerSystem::callEvents() {
    if (sendPlayerOnEvent) playerSendEvent(currentPlayer);
    if (useEventOnTrigger) eventOnTrigger();
}

} // namespace game
