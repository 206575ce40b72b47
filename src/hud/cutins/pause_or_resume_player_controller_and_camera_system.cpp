#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "foundation/motor/player_controller.h"
#include "map/map_system.h"
#include "platform/render/camera.h"
#include "vehicles/panels/vehicle_hud_info.h"

namespace game {

COMPONENT(pauseOrResumePlayerControllerAndCameraSystem,
          FIELDS(currentPlayer, assignPlayerManually, unlockCursor, cameraIsMoved, (resetCameraPositionSpeed, "m/s", 0),
                 setCameraDirectionAtEnd, cameraDirection, pivotDirection, useEventOnPause, eventOnPause,
                 eventToSendCamera, useEventOnResume, eventOnResume),
          STATE(playerCameraSceneObject, playerComponentsPaused, mainCamera, playerControllerManager,
                playerCameraManager, headBobManager, statesManager, mapSystemManager, HUDInfoManager, pauseManager,
                previousCameraParent, previousCameraPosition, cameraDetached),
          METHODS(getCurrentPlayer, pauseOrPlayPlayerComponents, resetCameraPosition, checkCharacterMesh,
                  setCameraDirection));

void pauseOrResumePlayerControllerAndCameraSystem::onStart() {
    if (assignPlayerManually) getCurrentPlayer(currentPlayer);
}

void pauseOrResumePlayerControllerAndCameraSystem::getCurrentPlayer(Ref<SceneObject> player) {
    currentPlayer = player;
    playerControllerManager = player->get<playerController>();
    playerCameraManager = playerControllerManager->getPlayerCameraManager();
    playerCameraSceneObject = playerCameraManager->object;
    mainCamera = playerCameraManager->getMainCamera()->object;
    headBobManager = mainCamera->get<headBob>();
    statesManager = player->get<playerStatesManager>();
    pauseManager = player->get<playerInputManager>()->getPauseManager();
    HUDInfoManager = pauseManager->getHUDInfoManager();
    mapSystemManager = pauseManager->getMapSystem();
}

// Out of play and back.

// The touch controls go with the HUD, and come back only where they were in use: none of them acts in a cut-in.
void pauseOrResumePlayerControllerAndCameraSystem::showTouchControls(bool shown) {
    const Ref<playerInputManager> input = playerControllerManager->getPlayerInput();
    if (input && input->isUsingTouchControls()) input->changeControlsType(shown);
}

void pauseOrResumePlayerControllerAndCameraSystem::pauseOrPlayPlayerComponents(bool pause) {
    playerComponentsPaused = pause;
    playerControllerManager->smoothChangeScriptState(!pause);
    playerControllerManager->setUsingDeviceState(pause);
    if (HUDInfoManager) HUDInfoManager->playerHUD->setActive(!pause);
    showTouchControls(!pause);
    if (headBobManager) {
        if (pause) headBobManager->stopAllHeadbobMovements();
        headBobManager->playOrPauseHeadBob(!pause);
    }
    stopPlayerStates();
    playerCameraManager->pauseOrPlayCamera(!pause);
    if (mapSystemManager) mapSystemManager->enableOrDisableMiniMap(!pause);
    checkCharacterMesh(pause);
    if (unlockCursor) {
        pauseManager->showOrHideCursor(pause);
        pauseManager->usingDeviceState(pause);
        pauseManager->usingSubMenuState(pause);
    }
    pauseManager->enableOrDisableDynamicElementsOnScreen(!pause);

    if (!pause) {
        if (useEventOnResume) eventOnResume();
        return;
    }
    if (useEventOnPause) {
        eventToSendCamera(mainCamera);
        eventOnPause();
    }
    if (cameraIsMoved) detachCamera();
}

/// Weapons, the animator and the gravity power stay as they are; aiming, grabbing, the visor and powers stop, and
/// the control mode goes back to the default.
void pauseOrResumePlayerControllerAndCameraSystem::stopPlayerStates() {
    statesManager->checkPlayerStates(false, true, true, true, false, false, true, true);
}

void pauseOrResumePlayerControllerAndCameraSystem::checkCharacterMesh(bool state) {
    if (playerCameraManager->isFirstPersonActive()) playerControllerManager->setCharacterMeshSceneObjectState(state);
}

/// The camera stays where it is in the world. Its place under the rig is kept from the first pause only, so that
/// a second pause, with the camera already loose, does not forget where it belongs.
void pauseOrResumePlayerControllerAndCameraSystem::detachCamera() {
    if (!cameraDetached) {
        previousCameraParent = mainCamera->parent();
        previousCameraPosition = mainCamera->localPosition();
        cameraDetached = true;
    }
    mainCamera->setParent(nullptr);
}

// The flight back.

void pauseOrResumePlayerControllerAndCameraSystem::resetCameraPosition() {
    if (cameraIsMoved) restart(flight, flyCameraBack());
}

void pauseOrResumePlayerControllerAndCameraSystem::setCameraDirection() {
    if (!setCameraDirectionAtEnd) return;
    playerCameraSceneObject->setRotation(cameraDirection->rotation());
    const Ref<Transform> pivot = playerCameraManager->getPivotCameraTransform();
    pivot->setLocalRotation(pivotDirection->localRotation());
    float pitch = pivot->localEulerAngles().x;
    if (pitch > 180) pitch -= 360;
    playerCameraManager->setLookAngleValue({0, pitch});
}

Sequence pauseOrResumePlayerControllerAndCameraSystem::flyCameraBack() {
    setCameraDirection();
    logInfo("new parent " + previousCameraParent->name());
    mainCamera->setParent(previousCameraParent);
    cameraDetached = false;

    const float duration =
        distance(mainCamera->position(), previousCameraParent->position()) / resetCameraPositionSpeed;
    // No speed, or no way to go: the camera is put in its place at once.
    const bool snaps = !(duration > 0) || !std::isfinite(duration);
    for (float t = 0;
         mainCamera->localPosition() != previousCameraPosition || mainCamera->localRotation() != Quat::identity;) {
        t = snaps ? 1 : t + Clock::frameTime() / duration;
        mainCamera->setLocalPosition(lerp(mainCamera->localPosition(), previousCameraPosition, t));
        mainCamera->setLocalRotation(slerp(mainCamera->localRotation(), Quat::identity, t));
        if (t >= 1) break;
        co_await nextFrame();
    }
    pauseOrPlayPlayerComponents(false);
}

} // namespace game
