/*
 * Takes the player's camera to a device by making it a child of cameraPosition, and home again by
 * giving it back to its former parent. moveCamera drives both ways: startUse or endUse first
 * changes the holds and the parent, then the shared steps treat the HUD, the glide, the look
 * target and the cursor. As the parent has changed by then, the same ease to a zero local pose
 * serves both directions. cameraParentTransform is set only while a camera taken from its parent
 * has not been accounted for by endUse.
 */
#include "foundation/devices/move_camera_to_device.h"

#include "camera/rig/player_camera.h"
#include "common/poses.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "foundation/krv_utils.h"
#include "foundation/menu/menu_pause.h"
#include "map/map_system.h"
#include "movement/ik/head_track.h"
#include "platform/render/debug_draw.h"
#include "powers/grab/grab_objects.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(moveCameraToDevice, BASE(DeviceMover),
          FIELDS(cameraMovementActive, cameraPosition, secondMoveCameraToDevice, unlockCursor, disableWeaponsCamera,
                 carryWeaponOnLowerPositionActive, disablePlayerHUDWhileUsing,
                 alignPlayerWithCameraPositionOnStopUseDevice, setPlayerCameraRotationOnExit,
                 playerPivotTransformThirdPerson, playerCameraTransformThirdPerson, playerPivotTransformFirstPerson,
                 playerCameraTransformFirstPerson, showGizmo, (gizmoRadius, "m", 0), gizmoLabelColor, gizmoArrowLenght,
                 gizmoArrowLineLenght, gizmoArrowAngle, gizmoArrowColor),
          STATE(movingCamera),
          METHODS(stopMovement, hasSecondMoveCameraToDevice, enableFreeInteractionState, disableFreeInteractionState,
                  setCurrentPlayerUseDeviceButtonEnabledState));

void moveCameraToDevice::setCurrentPlayer(Ref<SceneObject> player) {
    DeviceMover::setCurrentPlayer(player);
    // A player may have no head track, so moveCamera tests this before it moves the look target.
    headTrackManager = player->get<headTrack>();
}

void moveCameraToDevice::moveCamera(bool state) {
    if (!currentPlayer) return;
    // Set ahead of the other steps because bringLookTarget chooses the target's parent and place
    // by it.
    deviceEnabled = state;
    if (state)
        startUse();
    else
        endUse();

    if (disablePlayerHUDWhileUsing) showPlayerHUD(!state);
    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
    if (cameraMovementActive) {
        // Has to follow startUse or endUse: zero means cameraPosition once the first has run, and
        // the old parent once the second has.
        bringCameraToParent();
        if (headTrackManager && headTrackManager->useHeadTrackTarget) bringLookTarget();
    }
    if (unlockCursor) pauseManager->showOrHideMouseCursorController(state);
}

void moveCameraToDevice::startUse() {
    stopBobAndRun();
    // A second mover leaves the freeze and the weapons camera to the mover that already holds the
    // player; endUse skips the same two steps.
    if (!secondMoveCameraToDevice) {
        freezePlayer(unlockCursor);
        showWeaponsCamera(false);
    }
    hidePrompts();

    const auto camera = mainCamera->object;
    // With the camera already here, recording its parent again would store cameraPosition as its
    // home, and endUse would then leave it on the device.
    if (cameraMovementActive && camera->parent() != cameraPosition) {
        cameraParentTransform = camera->parent();
        camera->setParent(cameraPosition);
    }
}

void moveCameraToDevice::endUse() {
    headBobManager->playOrPauseHeadBob(true);
    if (setPlayerCameraRotationOnExit) turnRigToExitView();
    if (!secondMoveCameraToDevice) {
        freePlayer(unlockCursor, 0);
        showWeaponsCamera(true);
    }

    // A player who only walked past ends a use that never began. A second mover (a hack panel's) gives the view back
    // to its device only while it still holds it: the device, left first, has taken the camera home from either.
    if (cameraMovementActive && cameraParentTransform) {
        // Emptied as it is read, so a second end in a row finds nothing to return. It is emptied
        // too when a second mover finds the camera already gone.
        const Ref<SceneObject> home = std::exchange(cameraParentTransform, nullptr);
        if (!secondMoveCameraToDevice || mainCamera->object->parent() == cameraPosition) {
            // Reads the camera's place in the world, so it comes before the camera is handed back
            // and starts to glide home.
            if (alignPlayerWithCameraPositionOnStopUseDevice) placePlayerUnderCamera();
            mainCamera->object->setParent(home);
        }
    }
    restorePrompts();
}

// Does nothing unless the option is on and a weapon is carried in first person at the time of the
// call, so both the hiding and the showing depend on that moment.
void moveCameraToDevice::showWeaponsCamera(bool shown) {
    if (disableWeaponsCamera && weaponsManager && weaponsManager->carryingWeaponInFirstPerson)
        weaponsManager->weaponsCamera->object->setActive(shown);
}

// The touch sticks go with the HUD: the player and the camera are held meanwhile. So does a message still shown,
// such as a note just read, which would otherwise lie over the device's view, and in a longer language over its face.
void moveCameraToDevice::showPlayerHUD(bool shown) {
    if (!shown) usingDevicesManager->stopShowObjectMessage();
    // The map, the HUD and the input are each looked up and tested on their own, so one that is
    // absent does not keep the others from changing.
    if (const auto map = pauseManager->getMapSystem()) map->enableOrDisableMiniMap(shown);
    if (const auto hud = pauseManager->getHUDInfoManager()) hud->playerHUD->setActive(shown);
    if (const auto input = currentPlayerControllerManager->getPlayerInput()) input->showTouchSticks(shown);
}

// Chooses the pair of transforms for the view in use; both of that pair must be set when
// setPlayerCameraRotationOnExit is on.
void moveCameraToDevice::turnRigToExitView() {
    const bool firstPerson = playerCameraManager->isFirstPersonActive();
    const auto view = firstPerson ? playerCameraTransformFirstPerson : playerCameraTransformThirdPerson;
    const auto pivot = firstPerson ? playerPivotTransformFirstPerson : playerPivotTransformThirdPerson;

    playerCameraManager->object->setRotation(view->rotation());
    playerCameraManager->getPivotCameraTransform()->setLocalRotation(pivot->localRotation());
    // The stored look angle must agree with the pivot just turned. Euler angles may come as 0 to
    // 360, so the signed difference from 0 is taken: 350 becomes -10, while 20 stays 20.
    playerCameraManager->setLookAngleValue({0, deltaAngle(0, pivot->localEulerAngles().x)});
    playerCameraManager->setCurrentCameraUpRotationValue(0);
}

void moveCameraToDevice::placePlayerUnderCamera() {
    // The camera's offset is taken in the player's own space and its height dropped, so the player
    // keeps their level. A camera at local (0.5, 1.6, 2) moves the player by (0.5, 0, 2), and the
    // rig then follows to that spot.
    currentPlayer->moveLocally(currentPlayer->pointToLocal(mainCamera->object->position()).withY(0));
    playerCameraManager->object->setPosition(currentPlayer->position());
}

// Turning back in the middle of a glide restarts the same handle, so one sequence at a time moves
// the camera. Without smoothing the pose is set at once and movingCamera is not raised.
void moveCameraToDevice::bringCameraToParent() {
    if (smoothCameraMovement)
        restart(cameraState, easeCamera());
    else
        mainCamera->object->setLocalPose(Vec3::zero, Quat::identity);
}

// In use, the target sits at the zero point of cameraPosition; afterwards it returns to its own
// parent and its recorded position there. It eases on a separate handle, so it runs beside the
// camera's glide instead of replacing it.
void moveCameraToDevice::bringLookTarget() {
    const auto target = headTrackManager->getHeadTrackTargetTransform();
    const Vec3 place = deviceEnabled ? Vec3::zero : headTrackManager->getOriginalHeadTrackTargetPosition();
    target->setParent(deviceEnabled ? cameraPosition : headTrackManager->getHeadTrackTargetParent());
    if (smoothCameraMovement)
        restart(headTrackTargetRoutine, easeLocalPose(target, place, Quat::identity, cameraMovementSpeed));
    else
        target->setLocalPosition(place);
}

Sequence moveCameraToDevice::easeCamera() {
    movingCamera = true;
    co_await easeLocalPose(mainCamera->object, Vec3::zero, Quat::identity, cameraMovementSpeed);
    movingCamera = false;
}

// The camera keeps its present parent and cameraParentTransform is kept too, so a later
// moveCamera(false) can still take it home.
void moveCameraToDevice::stopMovement() {
    cameraState.stop();
    deviceEnabled = false;
}

// The grab cursor gets the opposite state, so it gives way while the device cursor is active.
void moveCameraToDevice::setFreeInteractionState(bool state) {
    if (!carryWeaponOnLowerPositionActive || !currentPlayer) return;
    if (weaponsManager) weaponsManager->setCarryWeaponInLowerPositionActiveState(state);
    if (const auto hud = pauseManager->getHUDInfoManager()) hud->setFreeInteractionDeviceCursorActiveState(state);
    if (grabObjectsManager) grabObjectsManager->enableOrDisableGeneralCursor(!state);
}

void moveCameraToDevice::setCurrentPlayerUseDeviceButtonEnabledState(bool state) {
    if (usingDevicesManager) usingDevicesManager->setUseDeviceButtonEnabledState(state);
}

void moveCameraToDevice::onFrame() {
    if (!showGizmo || !cameraPosition) return;
    const Vec3 place = cameraPosition->position();
    DebugDraw::sphere(place, gizmoRadius, Color::yellow);
    DebugDraw::line(place, object->position());
    KRV_Utils::drawGizmoArrow(place, cameraPosition->forward() * gizmoArrowLineLenght, gizmoArrowColor,
                              gizmoArrowLenght, gizmoArrowAngle);
}

} // namespace game
