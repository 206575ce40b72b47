/*
 * Orbits a camera round a target. Each active frame moves the rig onto the target, turns it by the
 * mouse axis and then sets the camera's distance; the distance comes last because the sphere cast
 * starts from the pivot's new pose. The length measured in onStart is the farthest out that the
 * camera goes.
 */
#include "movement/remote/override_camera_controller.h"

#include "common/references.h"
#include "foundation/scene/game_manager.h"
#include "movement/remote/override_input_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {

COMPONENT(overrideCameraController,
          FIELDS(cameraControllerEnabled, targetToFollow, pivotTransform, cameraTransform, overrideInput, xLimits,
                 (rotationSpeed, "degrees"), cameraRotationSpeedVertical, cameraRotationSpeedHorizontal, layer,
                 clipCastRadius, (backClipSpeed, "s", 0), controllerRadius, reapearInCertainPosition, positionToReapear,
                 showGizmo, gizmoColor),
          STATE(cameraActive, lookAngle, currentCameraDistance),
          METHODS(setCameraActiveState, setParentState, resetLocalRotationPosition, resetRotation));

void overrideCameraController::onStart() {
    fillFromScene(mainGameManager);
    // Only the length is kept: keepOutOfWalls puts the camera straight behind the pivot, whatever
    // side offset it had.
    currentCameraDistance = originalCameraDistance = cameraTransform->localPosition().length();
}

void overrideCameraController::onFrame() {
    if (showGizmo) DebugDraw::sphere(object->position(), controllerRadius, gizmoColor);
    if (!cameraControllerEnabled || !cameraActive || mainGameManager->isGamePaused()) return;
    object->setPosition(targetToFollow->position());
    turn(overrideInput->getCustomMovementAxis("mouse"));
    keepOutOfWalls();
}

void overrideCameraController::turn(Vec2 mouseAxis) {
    // x is replaced in each frame while y adds up: from a pitch of 10, an axis of 0.5 at speed 10
    // gives 10 - 5 = 5, which is then clamped.
    lookAngle.x = mouseAxis.x * rotationSpeed;
    lookAngle.y = clamp(lookAngle.y - mouseAxis.y * rotationSpeed, xLimits.x, xLimits.y);

    const Quat currentPivotRotation = Quat::euler(lookAngle.y, 0, 0);
    pivotTransform->setLocalRotation(
        slerp(pivotTransform->localRotation(), currentPivotRotation, cameraRotationSpeedVertical * Clock::frameTime()));
    // The eased value is the turn for one frame, so the yaw dies away gently after the input
    // stops.
    currentCameraUpRotation =
        lerp(currentCameraUpRotation, lookAngle.x, cameraRotationSpeedHorizontal * Clock::frameTime());
    object->turnLocally({0, currentCameraUpRotation, 0});
}

void overrideCameraController::keepOutOfWalls() {
    const float target = clamp(freeDistance(), 0, originalCameraDistance);
    // Inward the camera jumps at once; outward it is eased from rest, and min stops an overshoot
    // past the wall.
    if (target < currentCameraDistance) {
        currentCameraDistance = target;
        cameraSpeed = 0;
    } else {
        currentCameraDistance =
            std::min(target, smoothDamp(currentCameraDistance, target, cameraSpeed, backClipSpeed, Clock::frameTime()));
    }
    cameraTransform->setLocalPosition(Vec3::back * currentCameraDistance);
}

float overrideCameraController::freeDistance() const {
    // The depth is taken along the pivot's axis, so a hit at local z of -2 gives a distance of 2.
    const RayHit wall = Physics::castSphere(pivotTransform->position(), clipCastRadius, -pivotTransform->forward(),
                                            clipCastRadius + originalCameraDistance, layer, Triggers::pass);
    return wall ? -pivotTransform->pointToLocal(wall.point).z : originalCameraDistance;
}

void overrideCameraController::setCameraActiveState(bool state) {
    if (!cameraControllerEnabled) return;
    cameraActive = state;
    if (state) return;
    // Only switching off resets the pose; switching on carries on from what is there.
    lookAngle = Vec2::zero;
    currentCameraUpRotation = 0;
    pivotTransform->setLocalRotation(Quat::identity);
    object->setRotation(Quat::identity);
}

void overrideCameraController::setParentState(bool state) {
    if (!targetToFollow) return;
    object->setParent(state ? nullptr : targetToFollow);
    object->setSmoothingLeader(state ? targetToFollow : nullptr);
    if (state) object->setPosition(targetToFollow->position());
}

} // namespace game
