/*
 * Decides whether a photo solves a puzzle tied to a place. Entering the trigger picks one player,
 * finds that player's phone and registers this spot with it. Photos then come back through
 * checkCurrentPlayerPosition, which tests distance, aim and the listed objects in turn before
 * solve runs the results. The solved flag ends both the beeps and the checks, and nothing here
 * resets it.
 */
#include "devices/photo/camera_perspective_system.h"

#include "devices/photo/smartphone_device.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/canvas.h"

namespace game {

COMPONENT(cameraPerspectiveSystem,
          FIELDS(positionToStay, positionToLook, objectToLookList, (maxDistance, "m", 0), (maxAngle, "degrees", 0),
                 useCaptureSound, captureSound, captureAudioSource, activateObjectOnCapture, objectToActiveList,
                 disableObjectOnCapture, objectToDisableList, useEventFunction, eventFunction, useProximitySound,
                 proximitySound, bipAudioSource, (maxPitchValue, "", 0), layerForUsers, showGizmo, gizmoArrowLenght,
                 (gizmoArrowAngle, "degrees"), gizmoArrowColor),
          STATE(captureTakenCorrectly, playerInside, currentPlayer, smartphoneDeviceManager, lastTimePlayed,
                triggerDistance, distancePercentage, soundRate, screenPoint, usingScreenSpaceCamera, targetOnScreen,
                pauseManager),
          METHODS(playSound));

COMPONENT(eventObjectFoundOnCaptureSystem, FIELDS(eventToCallOnCapture), METHODS(callEventOnCapture));

namespace {

constexpr float degreesPerRadian = 57.29578f;

} // namespace

/// Only the first player inside counts; the phone keeps the spot after the player leaves.
void cameraPerspectiveSystem::checkTriggerInfo(Ref<Collider> col, bool isEnter) {
    if (!layerForUsers.contains(col->object->layer())) return;
    if (isEnter) {
        if (playerInside) return;
        currentPlayer = col->object;
        // Hidden children are searched too, so a phone on an inactive object is still found. If
        // the player's own children hold none, the objects under the player's camera are tried.
        smartphoneDeviceManager = currentPlayer->getInChildren<smartphoneDevice>(Search::includeHidden);
        const auto controller = currentPlayer->get<playerController>();
        if (!smartphoneDeviceManager && controller && controller->getPlayerCameraSceneObject())
            smartphoneDeviceManager =
                controller->getPlayerCameraSceneObject()->getInChildren<smartphoneDevice>(Search::includeHidden);
        if (smartphoneDeviceManager) smartphoneDeviceManager->setCurrentPerspectiveSystem(Ref<cameraPerspectiveSystem>(this));
        if (const auto input = currentPlayer->get<playerInputManager>()) pauseManager = input->getPauseManager();
        const Ref<Canvas> canvas = pauseManager ? pauseManager->getMainCanvas() : nullptr;
        // Picks the test isOnPicture uses; without a canvas it is false and targets are measured
        // in pixels.
        usingScreenSpaceCamera = canvas && canvas->mode == CanvasMode::camera;
        playerInside = true;
        // The beep takes this distance as its whole, so it is measured anew at each entry.
        triggerDistance = distance(currentPlayer->position(), positionToStay->position());
        if (bipAudioSource) bipAudioSource->pitch = 1;
    } else if (playerInside && col->object == currentPlayer) {
        currentPlayer = {};
        playerInside = false;
    }
}

void cameraPerspectiveSystem::onFrame() {
    if (!captureTakenCorrectly && playerInside && useProximitySound && Clock::now() > lastTimePlayed + soundRate)
        beep();
    if (showGizmo) drawPreview();
}

/// The pause between beeps is the share of the entry distance still to go; the pitch rises as it shrinks. A spot
/// entered at its very place has no distance to share, and beeps at its highest.
void cameraPerspectiveSystem::beep() {
    const float apart = distance(currentPlayer->position(), positionToStay->position());
    distancePercentage = triggerDistance > 0 ? apart / triggerDistance : 0;
    // With maxPitchValue 3 and entry at 10 m, standing at 5 m gives a share of 0.5, a pitch of 0.5
    // * 2 + 1 = 2 and a pause of 0.5 s. Backing off to 20 m gives a share of 2 and a pitch of -1,
    // which is raised to 0.1. The upper limit matters when maxPitchValue is below 1.
    float pitch = (1 - distancePercentage) * (maxPitchValue - 1) + 1;
    if (pitch <= 0) pitch = 0.1f;
    if (pitch > maxPitchValue) pitch = maxPitchValue;
    bipAudioSource->pitch = pitch;
    bipAudioSource->playOnce(proximitySound);
    lastTimePlayed = Clock::now();
    soundRate = distancePercentage;
}

void cameraPerspectiveSystem::checkCurrentPlayerPosition(Ref<Transform> playerPosition, Ref<Transform> cameraTransform,
                                                         Ref<Camera> deviceCamera) {
    if (captureTakenCorrectly) return;
    if (distance(playerPosition->position(), positionToStay->position()) > maxDistance) return;
    const Vec3 toLook = (positionToLook->position() - cameraTransform->position()).normalized();
    // A dot product a rounding above 1 would give no angle at all.
    const float angle = std::acos(clamp(dot(toLook, cameraTransform->forward()), -1, 1)) * degreesPerRadian;
    // The angle must be strictly below maxAngle, so a maxAngle of 0 can never be met, while a
    // distance equal to maxDistance passes.
    if (std::abs(angle) >= maxAngle) return;
    bool allOnPicture = true;
    // The call stands before the && so that it runs for each target even after one has failed.
    // With an empty list, distance and angle alone decide.
    for (const Ref<SceneObject>& target : objectToLookList)
        allOnPicture = isOnPicture(target, deviceCamera) && allOnPicture;
    if (allOnPicture) solve();
}

bool cameraPerspectiveSystem::isOnPicture(const Ref<SceneObject>& target, const Ref<Camera>& deviceCamera) {
    if (usingScreenSpaceCamera) {
        // Viewport coordinates run from 0 to 1 across the picture; the other branch compares
        // pixels with the screen size from the settings. Only the target's position is tested, not
        // its outline or what stands in front.
        screenPoint = deviceCamera->worldToViewport(target->position());
        targetOnScreen = screenPoint.x > 0 && screenPoint.x < 1 && screenPoint.y > 0 && screenPoint.y < 1;
    } else {
        screenPoint = deviceCamera->worldToScreen(target->position());
        targetOnScreen = screenPoint.x > 0 && screenPoint.x < static_cast<float>(appSettings().screenWidth) &&
                         screenPoint.y > 0 && screenPoint.y < static_cast<float>(appSettings().screenHeight);
    }
    // A point behind the camera can also project inside the picture; its negative depth rules it
    // out.
    targetOnScreen = targetOnScreen && screenPoint.z > 0;
    return targetOnScreen;
}

void cameraPerspectiveSystem::solve() {
    playSound();
    if (activateObjectOnCapture)
        for (const Ref<SceneObject>& shown : objectToActiveList)
            shown->setActive(true);
    if (disableObjectOnCapture)
        for (const Ref<SceneObject>& hidden : objectToDisableList)
            hidden->setActive(false);
    if (useEventFunction && eventFunction.wiredCount() > 0) eventFunction();
    captureTakenCorrectly = true;
    // This runs inside the phone's own takePhoto call, which does not use the reference again
    // afterwards. Later photos then skip this spot.
    if (smartphoneDeviceManager) smartphoneDeviceManager->removeCurrentPerspectiveSystem();
}

void cameraPerspectiveSystem::playSound() {
    if (!useCaptureSound || !captureAudioSource) return;
    KRV_Utils::checkAudioSourcePitch(captureAudioSource);
    captureAudioSource->playOnce(captureSound);
}

void cameraPerspectiveSystem::drawPreview() {
    if (!positionToStay || !positionToLook) return;
    const Vec3 from = positionToStay->position();
    const Vec3 to = positionToLook->position();
    DebugDraw::sphere(from, 0.3f, gizmoArrowColor);
    DebugDraw::sphere(to, 0.3f, gizmoArrowColor);
    DebugDraw::line(from, to, gizmoArrowColor);
    // The arrow takes a direction with length, not an end point, hence the subtraction.
    KRV_Utils::drawGizmoArrow(from, to - from, gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
}

} // namespace game
