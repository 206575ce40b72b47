// The camera's flight to the controlled object, and back.

#include "camera/rig/player_camera.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/approach.h"
#include "movement/remote/override_camera_controller.h"
#include "movement/remote/override_element_control_system.h"
#include "movement/remote/override_input_manager.h"

namespace game {

void overrideElementControlSystem::launchCameraToTarget(bool launchingToCharacter) {
    const bool smooth = startFunctionCalled ? useSmoothTransition : useSmoothTransitionAtStart;
    restart(launchCameraToTargetRoutine, launchingToCharacter ? flyOut(smooth) : flyBack(smooth));
}

// The camera is hung on the object first and then flown, so the flight ends as a move to the
// parent's origin. When a vehicle is controlled, the camera is left alone and only the arrival
// runs.
Sequence overrideElementControlSystem::flyOut(bool smooth) {
    if (!controllingVehicle) {
        hangCameraOnObject();
        if (smooth) {
            launchingCamera = true;
            co_await flyToTarget(true);
            co_await settleCamera(currentOverrideCameraController->getCameraTransform(), backCameraSpeed);
            followingTargetPosition = playerTravelsAlong();
        }
        // Without a smooth transition this is the whole move. After one, it removes what
        // settleCamera() may have left when its time ran out.
        mainCamera->setLocalPose(Vec3::zero, Quat::identity);
    }
    arriveAtObject();
}

Sequence overrideElementControlSystem::flyBack(bool smooth) {
    if (!controllingVehicle) {
        hangCameraOnPlayer();
        launchingCamera = smooth;
        // flyToTarget() reads this field, so it has to point at the player's camera before the
        // flight starts.
        targetTransformPosition = playerCameraManager->getCameraTransform();
        // A player who travels along is already near, so the long flight is skipped and settling
        // is enough.
        if (smooth && !playerTravelsAlong()) co_await flyToTarget(false);
        checkCharacterMesh(false);
        // Both calls bring the camera to the player, its parent by now. The transform passed in
        // only sets how long that takes.
        if (smooth && playerTravelsAlong())
            co_await settleCamera(targetTransformPosition, reapearCloseCameraSpeed);
        else if (smooth && currentOverrideCameraController)
            co_await settleCamera(currentOverrideCameraController->getCameraTransform(), backCameraSpeed);
        mainCamera->setLocalPose(Vec3::zero, Quat::identity);
    }
    arriveAtPlayer();
}

void overrideElementControlSystem::hangCameraOnObject() {
    const Ref<overrideCameraController> rig = currentOverrideCameraController;
    rig->setParentState(true);
    // The rig takes over the direction of the player's camera, so the view does not swing round
    // when control changes.
    if (rig->isCameraControllerEnabled()) rig->resetRotation(playerCameraTransform->rotation());
    mainCamera->setParent(rig->getCameraTransform());

    // The player's own rig is brought back to neutral while it is not in use, so no old angle or
    // offset is left for the return.
    playerCameraManager->getPivotCameraTransform()->setLocalRotation(Quat::identity);
    playerCameraManager->setLookAngleValue(Vec2::zero);
    playerCameraManager->resetMainCameraTransformLocalPosition();
    playerCameraManager->resetPivotCameraTransformLocalPosition();
    playerCameraManager->resetCurrentCameraStateAtOnce();
    currentOverrideInputManager->setPreOverrideControlState(true);
}

void overrideElementControlSystem::hangCameraOnPlayer() {
    const Ref<overrideCameraController> rig = currentOverrideCameraController;
    // The reverse of hangCameraOnObject(): the player's camera takes the direction of the rig, and
    // this must be read before the rig is switched off.
    playerCameraTransform->setRotation(rig->object->rotation());
    mainCamera->setParent(playerCameraManager->getCameraTransform());
    rig->setCameraActiveState(false);
    rig->setParentState(false);
    currentOverrideInputManager->setPreOverrideControlState(false);
}

Sequence overrideElementControlSystem::flyToTarget(bool turning) {
    const float reach = currentOverrideCameraController->getControllerRadius();
    // Measured anew at each use, because both the camera and the target can move during the
    // flight.
    const auto way = [&] { return targetTransformPosition->position() - mainCamera->position(); };
    Approach flight(way().length(), launchCameraSpeed);
    for (bool arrived = false; !arrived;) {
        const float progress = flight.advance();
        // The share is taken of the way that is left, not of the whole. From 10 metres, a progress
        // of 0.5 leaves 5, and a following 0.6 leaves 2, so the camera gains on a moving target
        // and is on it at 1.
        mainCamera->moveBy(way() * clamp01(progress));
        // A zero way has no direction to look in.
        if (turning && way() != Vec3::zero) {
            mainCamera->setRotation(
                lerp(mainCamera->rotation(), Quat::look(way()), Clock::frameTime() * cameraRotationSpeed));
        }
        // Whichever comes first: the time is up, or the camera is within the controller's radius,
        // which stops it short of the object's centre.
        arrived = progress >= 1 || way().length() < reach;
        co_await nextFrame();
    }
}

/// Eases the camera onto its parent, in the time that it would take to reach `measuredTo`.
Sequence overrideElementControlSystem::settleCamera(Ref<Transform> measuredTo, float speed) {
    // The length is measured once, before the first step, so the duration is fixed even if the
    // parent moves.
    Approach move(distance(mainCamera->position(), measuredTo->position()), speed);
    for (float t = 0; t < 1 && mainCamera->localPosition() != Vec3::zero;) {
        t = move.advance();
        mainCamera->setLocalPose(lerp(mainCamera->localPosition(), Vec3::zero, t),
                                 lerp(mainCamera->localRotation(), Quat::identity, t));
        co_await nextFrame();
    }
    // The first loop ends as soon as the position is zero, perhaps with some rotation left. The
    // rest is turned here, in the time of a one metre move at this speed.
    Approach turn(1, speed);
    for (float t = 0; t < 1 && mainCamera->localRotation() != Quat::identity;) {
        t = turn.advance();
        mainCamera->setLocalRotation(lerp(mainCamera->localRotation(), Quat::identity, t));
        co_await nextFrame();
    }
}

void overrideElementControlSystem::arriveAtObject() {
    launchingCamera = false;
    if (!controllingVehicle) currentOverrideCameraController->setCameraActiveState(true);
    startOverride();
    // releaseProp() leaves an own controller's body kinematic, and it could not roll until this is
    // undone.
    if (controllerFoundOnMesh) currentCharacter->get<RigidBody>()->setKinematic(false);
    enableOrDisableStopOverridButton(true);
}

/// The object may be gone by now: letting go of it can destroy it.
void overrideElementControlSystem::arriveAtPlayer() {
    launchingCamera = false;
    pauseOrPlayPlayerComponents(false);
    // Read while the controller still has its speed, and before rebuildPropBody(), which hands
    // that speed to the prop.
    setControllerRigidbodyVelocity(false);
    if (isDefaultController) rebuildPropBody();
    // With the input manager gone, nothing else here would give the player the input back, so it
    // is switched on directly.
    if (currentOverrideInputManager)
        currentOverrideInputManager->overrideControlState(false, nullptr);
    else
        playerControllerManager->getPlayerInput()->setInputCurrentlyActiveState(true);
    // The controller is let go last, after its velocity has been read and the prop has a body
    // again.
    if (isDefaultController) releaseProp();
    if (currentOverrideCameraController) currentOverrideCameraController->resetLocalRotationPosition();
}

} // namespace game
