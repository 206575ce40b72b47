// The pieces: the pointer that takes, drags, turns and lets go of them, their start poses, and their return when they
// leave the play area.

#include "devices/puzzles/puzzle_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace game {

namespace {

/// Seconds for which one step of the wheel pushes or pulls.
constexpr float wheelStepSeconds = 0.1f;
/// Seconds that the turn back of a held piece lasts at least.
constexpr float shortestRotationReset = 3;

} // namespace

void puzzleSystem::recordStartPoses() {
    for (const Ref<SceneObject>& piece : dragableElements) {
        grabableObjectsInfoList.add(
            Shared<grabableObjectsInfo>::make(grabableObjectsInfo{piece, piece, piece->position(), piece->rotation()}));
    }
}

// The pointer.

/// One pass for each pointer: a finger on a touch platform, else the mouse as a finger. Only the pointer that took the
/// piece drags it and lets it go: on a phone the other fingers are on the stick and the buttons that turn it. A
/// cancelled pointer does not let go.
void puzzleSystem::handlePointer() {
    for (const Touch& touch : touchJoystick::touchesAndMouse()) {
        currentTouch = touch;
        if (touch.phase == TouchPhase::began && !touching) grabAt(touch);
        const bool holding = currentGrabbedObject && touch.fingerId == grabbingFingerId;
        const bool dragging = touch.phase == TouchPhase::moved || touch.phase == TouchPhase::stationary;
        if (dragging && holding) dragHeldPiece();
        if (touch.phase == TouchPhase::ended && touching && holding) dropObject();
    }
}

void puzzleSystem::grabAt(const Touch& touch) {
    hit = Physics::castRay(mainCamera->screenToRay(touch.position), maxRaycastDistance, layer);
    if (!hit) return;
    const Ref<SceneObject> piece = canBeDragged(hit.collider->object);
    if (!piece) return;
    touching = true;
    grabbingFingerId = touch.fingerId;
    currentGrabbedObject = piece;
    currentGrabbedObjectRigidbody = piece->get<RigidBody>();
    currentGrabbedObjectRigidbody->setVelocity(Vec3::zero);
    // The piece's depth in front of the camera, which the drag keeps.
    currentDistanceGrabbedObject =
        mainCameraTransform->directionToLocal(piece->position() - mainCameraTransform->position()).z;
    grabbedObjectCollider = piece->get<Collider>();
    if (freezeRotationWhenGrabbed) currentGrabbedObjectRigidbody->setRotationFrozen(true);
    if (useColliderMaterialWhileGrabbed && grabbedObjectCollider) {
        originalGrabbedColliderMaterial = grabbedObjectCollider->material();
        grabbedObjectCollider->setMaterial(grabbedColliderMaterial);
    }
}

/// The piece is pulled by its velocity toward the point under the pointer at its depth.
void puzzleSystem::dragHeldPiece() {
    movingObject = true;
    nextPosition = mainCamera->screenToWorld(Vec3::from(currentTouch.position, currentDistanceGrabbedObject));
    currentGrabbedObjectRigidbody->setVelocity((nextPosition - currentGrabbedObject->position()) * dragVelocity);
    if (rotatingObject) {
        turnHeldPiece();
    } else if (rotateToCameraInFixedPosition) {
        const Quat facing = Quat::look(mainCameraTransform->forward());
        currentGrabbedObject->setRotation(
            slerp(currentGrabbedObject->rotation(), facing, Clock::frameTime() * rotationSpeed));
    }
    changeHoldDistance();
}

/// By the movement axes, as they are at each turn, and not scaled by frame time.
void puzzleSystem::turnHeldPiece() {
    if (horizontalRotationEnabled)
        currentGrabbedObject->turnLocally({0, -rotateSpeed * playerInput->getPlayerMovementAxis("keys").x, 0});
    if (verticalRotationEnabled)
        currentGrabbedObject->turnLocally({rotateSpeed * playerInput->getPlayerMovementAxis("keys").y, 0, 0});
}

/// A step of the wheel pushes or pulls for a tenth of a second; a held button for as long as it is held. The depth
/// has no bounds.
void puzzleSystem::changeHoldDistance() {
    if (mouseWheelUsedPreviously && Clock::now() > lastTimeMouseWheelUsed + wheelStepSeconds) {
        increaseHoldObjectDistance = decreaseHoldObjectDistance = mouseWheelUsedPreviously = false;
        return;
    }
    const float step = Clock::frameTime() * changeHoldDistanceSpeed;
    if (increaseHoldObjectDistance) currentDistanceGrabbedObject += step;
    if (decreaseHoldObjectDistance) currentDistanceGrabbedObject -= step;
}

/// The piece keeps the velocity that the drag gave it.
void puzzleSystem::dropObject() {
    resetObjectRotationRoutine.stop();
    if (currentGrabbedObjectRigidbody) currentGrabbedObjectRigidbody->setRotationFrozen(false);
    if (useColliderMaterialWhileGrabbed && grabbedObjectCollider)
        grabbedObjectCollider->setMaterial(originalGrabbedColliderMaterial);
    touching = movingObject = rotatingObject = false;
    increaseHoldObjectDistance = decreaseHoldObjectDistance = false;
    currentGrabbedObject = {};
    currentGrabbedObjectRigidbody = {};
}

void puzzleSystem::checkIfObjectGrabbed(Ref<SceneObject> objectToCheck) {
    if (currentGrabbedObject && currentGrabbedObject == objectToCheck) dropObject();
}

/// A part of a piece stands for the whole piece: the first, in list order, that it lies in.
Ref<SceneObject> puzzleSystem::canBeDragged(Ref<SceneObject> objectToCheck) const {
    if (dragableElements.contains(objectToCheck)) return objectToCheck;
    return dragableElements.find(
        [&](const Ref<SceneObject>& element) { return element && objectToCheck->isInside(element); });
}

// Turning a held piece back.

void puzzleSystem::resetCurrentObjectRotation() {
    const auto record = recordOf(currentGrabbedObject);
    restart(resetObjectRotationRoutine,
            resetRotation(currentGrabbedObject, record ? record->originalRotation : Quat::identity));
}

/// The last record of that piece, or none: without `resetObjectsWhenStopUse` nothing was recorded.
Shared<puzzleSystem::grabableObjectsInfo> puzzleSystem::recordOf(Ref<SceneObject> piece) const {
    for (int i = grabableObjectsInfoList.size() - 1; i >= 0; i--)
        if (grabableObjectsInfoList[i]->grabableSceneObject == piece) return grabableObjectsInfoList[i];
    return {};
}

/// It turns for at least 3 s, and on after that until it matches.
Sequence puzzleSystem::resetRotation(Ref<SceneObject> piece, Quat target) {
    float elapsed = 0;
    while (piece->rotation() != target || elapsed < shortestRotationReset) {
        piece->setRotation(slerp(piece->rotation(), target, Clock::frameTime() * rotateSpeed));
        elapsed += Clock::frameTime();
        co_await nextFrame();
    }
}

// Leaving the play area. This works whether or not the puzzle is in use.

void puzzleSystem::onTriggerExit(Ref<Collider> other) {
    if (!respawnDragableElements || !respawnPosition) return;
    if (const Ref<SceneObject> piece = canBeDragged(other->object)) respawn(piece);
}

void puzzleSystem::respawn(Ref<SceneObject> piece) {
    currentDragableElement = piece;
    if (piece == currentGrabbedObject) dropObject();
    const auto body = piece->get<RigidBody>();
    if (body) body->setKinematic(true);
    if (!respawnDragableElementsInOriginalPosition)
        piece->setPose(respawnPosition->position(), respawnPosition->rotation());
    else if (const auto record = recordOf(piece))
        piece->setPose(record->originalPosition, record->originalRotation);
    if (body) body->setKinematic(false);
}

} // namespace game
