/*
 * Carries a device to the user's camera and back by changing its parent and easing its local pose.
 * pickUp and putDown only set the parent and the two pose targets; easeDevice then moves towards
 * them, and zooming or resetting restarts it with new targets. setInWorld switches colliders,
 * layers and physics: at once on pick-up, but only on arrival on the way back. onStart has to run
 * first, since it records the pose, distance and layers that are restored later.
 */
#include "foundation/devices/move_device_to_camera.h"

#include "common/poses.h"
#include "common/showing.h"
#include "foundation/devices/examine_object_system.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/feedback/head_bob.h"
#include "foundation/menu/menu_pause.h"
#include "platform/physics/rigid_body.h"

namespace game {

COMPONENT(moveDeviceToCamera, BASE(DeviceMover),
          FIELDS(deviceSceneObject, (distanceFromCamera, "m"), (maxZoomDistance, "m"), (minZoomDistance, "m"),
                 (zoomSpeed, "m/s"), layerToExaminateDevices, activateExaminateObjectSystem, objectHasActiveRigidbody,
                 deviceTrigger, ignoreDeviceTriggerEnabled, colliderListToDisable, colliderListButtons,
                 useListOfDisabledObjects, disabledObjectList),
          METHODS(changeDeviceZoom, resetRotation, resetRotationAndPosition, checkCameraPosition,
                  setIgnoreDeviceTriggerEnabledState, setColliderListState, setLayerListState, setRigidbodyState,
                  setLayerList));

namespace {

constexpr float footStepDelay = 0.5f;

} // namespace

void moveDeviceToCamera::onStart() {
    if (!deviceSceneObject) deviceSceneObject = object;
    deviceTransform = deviceSceneObject;
    originalDeviceParentTransform = deviceTransform->parent();
    // A loose body is remembered in world space. A fixed one is remembered relative to its parent,
    // so it still returns to the right place if that parent has moved meanwhile.
    originalPosition = objectHasActiveRigidbody ? deviceTransform->position() : deviceTransform->localPosition();
    originalRotation = objectHasActiveRigidbody ? deviceTransform->rotation() : deviceTransform->localRotation();

    setLayerList();
    if (useListOfDisabledObjects) setAllActive(disabledObjectList, false);

    // Zooming overwrites distanceFromCamera, so the starting value is kept for the next pick-up
    // and for resets.
    originalDistanceFromCamera = distanceFromCamera;
    if (activateExaminateObjectSystem) examineObjectManager = object->get<examineObjectSystem>();
    mainRigidbody = deviceTransform->get<RigidBody>();
}

void moveDeviceToCamera::setCurrentPlayer(Ref<SceneObject> player) {
    DeviceMover::setCurrentPlayer(player);
    playerCollider = player->get<Collider>();
}

void moveDeviceToCamera::moveCamera(bool state) {
    if (!currentPlayer) return;
    deviceEnabled = state;
    if (state)
        pickUp();
    else
        putDown();

    pauseManager->enableOrDisableDynamicElementsOnScreen(!state);
    if (smoothCameraMovement) {
        // On the way back easeDevice calls setInWorld(true) itself when it arrives; the branch
        // without smoothing has to do so here.
        checkCameraPosition();
    } else {
        // A glide still running would go on moving the device after its pose is set.
        cameraState.stop();
        deviceTransform->setLocalPose(devicePositionTarget, deviceRotationTarget);
        if (!state) setInWorld(true);
    }
    // This toggles instead of taking the state, so calls with true and false must alternate for
    // examining to match the device.
    if (examineObjectManager) examineObjectManager->examineDevice();
    pauseManager->showOrHideMouseCursorController(state);
}

void moveDeviceToCamera::pickUp() {
    stopBobAndRun();
    freezePlayer(true);
    hidePrompts();

    // One that is caught on its way back still belongs where it lay.
    if (objectHasActiveRigidbody && !bodyFrozen) {
        // bodyFrozen stays true until the return glide has ended, which is how a device caught
        // halfway is told from one at rest.
        originalPosition = deviceTransform->position();
        originalRotation = deviceTransform->rotation();
    }
    distanceFromCamera = originalDistanceFromCamera;
    deviceTransform->setParent(mainCamera->object);
    devicePositionTarget = Vec3::forward * distanceFromCamera;
    deviceRotationTarget = Quat::identity;
    // Needs deviceEnabled already set, as setColliderListState reads it to decide whether the
    // player passes through.
    setInWorld(false);
}

void moveDeviceToCamera::putDown() {
    headBobManager->playOrPauseHeadBob(true);
    freePlayer(true, footStepDelay);

    const auto home = originalDeviceParentTransform;
    const bool fromWorld = objectHasActiveRigidbody && home;
    // The ease works in local space, so a world pose is converted for the parent. With an
    // unrotated, unscaled parent at (10, 0, 0), a device picked up at (12, 0, 3) gets the target
    // (2, 0, 3). Without a parent the world pose is already the local one.
    devicePositionTarget = fromWorld ? home->pointToLocal(originalPosition) : originalPosition;
    deviceRotationTarget = fromWorld ? home->rotation().inverse() * originalRotation : originalRotation;
    deviceTransform->setParent(home);
    restorePrompts();
}

void moveDeviceToCamera::setInWorld(bool inWorld) {
    setColliderListState(inWorld);
    setLayerListState(inWorld);
    usingDevicesManager->setExamineteDevicesCameraState(!inWorld);
    setRigidbodyState(!inWorld);
    // A trigger that was off has missed the exit of a user who walked away meanwhile.
    if (inWorld && !userIsInTrigger()) usingDevicesManager->checkTriggerInfo(deviceTrigger, false);
}

// Takes the player's point nearest the trigger's centre and asks the trigger for its own point
// closest to that. Inside, both are the same point and the distance is 0; a player 0.3 m outside
// gets 0.3 and false. The small tolerance absorbs rounding.
bool moveDeviceToCamera::userIsInTrigger() const {
    const Vec3 nearest = playerCollider->closestPoint(deviceTrigger->bounds().center());
    return distance(deviceTrigger->closestPoint(nearest), nearest) < 0.001f;
}

// Moves by one frame's share, so it is meant to be called in each frame of input: at 1 m/s a frame
// of 0.02 s adds 0.02 m. The minimum is applied last and wins if the limits cross.
void moveDeviceToCamera::changeDeviceZoom(bool zoomIn) {
    distanceFromCamera += Clock::frameTime() * (zoomIn ? zoomSpeed : -zoomSpeed);
    distanceFromCamera = std::max(std::min(distanceFromCamera, maxZoomDistance), minZoomDistance);
    easeTo(Vec3::forward * distanceFromCamera, object->localRotation());
}

void moveDeviceToCamera::easeTo(Vec3 position, Quat rotation) {
    devicePositionTarget = position;
    deviceRotationTarget = rotation;
    checkCameraPosition();
}

// deviceEnabled is read after the ease, so a finished zoom or reset leaves the device in hand, and
// only a finished return hands it back.
Sequence moveDeviceToCamera::easeDevice() {
    co_await easeLocalPose(deviceTransform, devicePositionTarget, deviceRotationTarget, cameraMovementSpeed);
    if (!deviceEnabled) setInWorld(true);
}

// The player's collider and the trigger are used untested, so setCurrentPlayer must have run and
// deviceTrigger must be set; empty list entries are skipped.
void moveDeviceToCamera::setColliderListState(bool state) {
    for (const auto collider : colliderListToDisable) {
        if (!collider) continue;
        collider->setEnabled(state);
        playerCollider->ignore(collider, deviceEnabled);
    }
    for (const auto button : colliderListButtons)
        if (button) playerCollider->ignore(button, deviceEnabled);
    deviceTrigger->setEnabled(state && !ignoreDeviceTriggerEnabled);
}

// Call it only while the device is in the world: in hand, it would record the examine layer as the
// one to restore.
void moveDeviceToCamera::setLayerList() {
    layerList.clear();
    for (const auto part : deviceTransform->subtree())
        layerList.add({part, part->layer()});
}

// Works from the recorded list, so parts destroyed since are skipped and parts added since keep
// their layer.
void moveDeviceToCamera::setLayerListState(bool state) {
    for (const layerInfo part : layerList)
        if (part.sceneObject)
            part.sceneObject->setLayer(state ? part.layerNumber : layerNamed(layerToExaminateDevices));
}

void moveDeviceToCamera::setRigidbodyState(bool state) {
    // A second freeze in a row must stop here, or it would record the frozen values as the
    // originals and the body would never come loose again.
    if (!mainRigidbody || !objectHasActiveRigidbody || state == bodyFrozen) return;
    bodyFrozen = state;
    if (bodyFrozen) {
        originalKinematicValue = mainRigidbody->isKinematic();
        originalUseGravityValue = mainRigidbody->usesGravity();
    }
    // Frozen gives kinematic without gravity; released, both expressions fall back to the recorded
    // values, so a body that was kinematic before stays so.
    mainRigidbody->setKinematic(bodyFrozen || originalKinematicValue);
    mainRigidbody->setUseGravity(!bodyFrozen && originalUseGravityValue);
}

} // namespace game
