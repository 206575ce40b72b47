// What a locked camera does in every frame.

#include "camera/rig/limits.h"
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"

namespace game {
namespace {

/// Notes the time of input, and tells whether there has been none for `delay` seconds.
bool springsBack(Vec2 input, float& lastInputTime, float delay) {
    // The time is noted before the comparison, so a frame with input doesn't spring back, even
    // with a delay of 0. With a delay of 2 and the last input at 10 s, the answer turns true after
    // 12 s.
    if (input != Vec2::zero) lastInputTime = Clock::now();
    return Clock::now() > lastInputTime + delay;
}

// `share` is the part of the remaining turn made in this call: 1 gets there at once, and a small
// share repeated per frame slows down toward the end.
void turnLocallyToward(Ref<Transform> node, Vec3 angles, float share) {
    node->setLocalRotation(slerp(node->localRotation(), Quat::euler(angles), share));
}

} // namespace

// rig::LockedEventSettings.
// lockedView::ControlSettings of the locked cameras.
CONCERN(cameraAxis,
        FIELDS(lookAtPlayerPosition, lookAtPlayerPositionSpeed, useRotationLimits, (rotationLimitsX, "degrees"),
               (rotationLimitsY, "degrees"), usePositionOffset, positionOffset, cameraCanRotate,
               (rangeAngleX, "degrees"), (rangeAngleY, "degrees"), smoothRotation, rotationSpeed, useSpringRotation,
               (springRotationDelay, "s", 0), canRotateCameraHorizontally, horizontalCameraRotationSpeed, canMoveCamera,
               moveCameraSpeed, moveCameraLimitsX, moveCameraLimitsY, smoothCameraMovement, smoothCameraSpeed,
               useSpringMovement, (springMovementDelay, "s", 0), canUseZoom, (zoomValue, "degrees", 0, 180)));

CONCERN(playerCamera,
        FIELDS(useEventOnMovingLockedCamera, useEventOnFreeCamereToo, eventOnStartMovingLockedCamera,
               eventOnKeepMovingLockedCamera, eventOnStopMovingLockedCamera),
        STATE((currentLockedLimitLookAngle, "degrees")),
        METHODS(setCurrentAxisTransformValues, calculateLockedCameraLookAtPlayerPosition, checkEventOnMoveCamera,
                setLockedCameraRotationActiveToLeft, setLockedCameraRotationActiveToRight,
                inputRotateLockedCameraToLeft, inputRotateLockedCameraToRight));

void playerCamera::updateLockedCamera() {
    // A handle of its own, so that this method goes on reading the same view even if an event
    // called below switches cameras.
    const Shared<cameraAxis> view = currentLockedCameraAxisInfo;
    const Vec2 input = lookInput();

    if (lockedCameraChanged) handOverMovementFrame();
    if (view->lookAtPlayerPosition && !lockedCameraMoving) {
        turnTowardPlayer(currentUpdateDeltaTime * view->lookAtPlayerPositionSpeed);
        // The movement frame follows the turning camera once `handOverMovementFrame` has let go of
        // the old one.
        if (lockedCameraCanFollow) setCurrentAxisTransformValues(lockedCameraAxis);
    }
    // While the player aims, the look input belongs to the aim and must not turn or shift the
    // camera as well.
    if (cameraCanBeUsed && !playerAiming) {
        if (view->cameraCanRotate) turnLockedCamera(input);
        if (view->canMoveCamera) panLockedCamera(input);
    }
    if (useEventOnMovingLockedCamera) checkEventOnMoveCamera(input);
    if (cameraCanBeUsed && view->canRotateCameraHorizontally) turnByButtons();
    // Called even when the input is not to be used, since it also ends an aim and keeps the look
    // point on a target.
    updateLockedAiming(cameraCanBeUsed && !lookingAtFixedTarget ? input : Vec2::zero);
}

/// A player who holds the stick through a cut keeps going the same way.
void playerCamera::handOverMovementFrame() {
    if (previousLockedCameraAxisTransform == currentLockedCameraAxisInfo->axis) {
        lockedCameraChanged = false;
        return;
    }
    // The old frame stays while the stick is held. Letting go, with the player slowed down, sets
    // `inputNotPressed`; after that the new frame comes in as soon as he stands still or pushes
    // again.
    const bool pushing = playerControllerManager->rawAxisValues != Vec2::zero;
    if (!pushing && !playerControllerManager->isPlayerMoving(0.6f)) inputNotPressed = true;
    if (!inputNotPressed || (!pushing && playerControllerManager->isPlayerMoving(0))) return;

    setCurrentAxisTransformValues(lockedCameraAxis);
    previousLockedCameraAxisTransform = currentLockedCameraAxisInfo->axis;
    lockedCameraChanged = inputNotPressed = false;
    lockedCameraCanFollow = true;
}

void playerCamera::setCurrentAxisTransformValues(Ref<Transform> newValues) {
    // Takes over the heading but no pitch or roll, so a camera that looks down doesn't tilt the
    // frame of movement.
    lockedMainCameraTransform->setPose(newValues->position(), Quat::euler(0, newValues->eulerAngles().y, 0));
}

void playerCamera::turnTowardPlayer(float share) {
    // Fills `currentLockedLimitLookAngle`, which the two turns read. Pitch and yaw go to separate
    // nodes, so neither turn adds roll to the other.
    calculateLockedCameraLookAtPlayerPosition();
    turnLocallyToward(lockedCameraPosition, {currentLockedLimitLookAngle.x, 0, 0}, share);
    turnLocallyToward(lockedCameraAxis, {0, currentLockedLimitLookAngle.y, 0}, share);
}

void playerCamera::calculateLockedCameraLookAtPlayerPosition() {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    Vec3 eye = lockedCameraPosition->position();
    if (view.usePositionOffset) eye += lockedCameraAxis->directionToWorld(view.positionOffset);

    const Vec3 angles = Quat::look(targetToFollow->position() - eye).eulerAngles();
    float pitch = angles.x;
    // The axis turns below the pivot, so the yaw is measured from the pivot's heading: a pivot at
    // 350 and a look direction of 10 give 20.
    float yaw = deltaAngle(lockedCameraPivot->localEulerAngles().y, angles.y);
    if (view.useRotationLimits) {
        // Euler angles run from 0 to 360, so looking up shows as a pitch above 180. With limits
        // (-20, 40), 350 becomes -10, 330 becomes -30 and then -20, and 50 becomes 40. The lower
        // limit must not be above 0.
        pitch = pitch > 180 ? clamp(pitch - 360, view.rotationLimitsX.x, 0) : clampTo(pitch, view.rotationLimitsX);
        yaw = clampTo(yaw, view.rotationLimitsY);
    }
    currentLockedLimitLookAngle = {pitch, yaw};
}

void playerCamera::turnLockedCamera(Vec2 input) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    Vec2& angle = currentLockedLoonAngle;
    // The names cross: `angle.x` is the yaw and keeps to `rangeAngleY`, while `angle.y` is the
    // pitch and keeps to `rangeAngleX`.
    angle.x = clampTo(angle.x + input.x * currentHorizontalRotationSpeed, view.rangeAngleY);
    angle.y = clampTo(angle.y - input.y * currentVerticalRotationSpeed, view.rangeAngleX);
    if (view.smoothRotation && view.useSpringRotation &&
        springsBack(input, lastTimeLockedSpringRotation, view.springRotationDelay))
        angle = Vec2::zero;

    const float share = view.smoothRotation ? currentUpdateDeltaTime * view.rotationSpeed : 1;
    // The angles count from the view's original rotation, so springing back to zero returns the
    // camera to how it was set up.
    turnLocallyToward(lockedCameraPosition, {view.originalCameraRotationX + angle.y, 0, 0}, share);
    turnLocallyToward(lockedCameraAxis, {0, view.originalPivotRotationY + angle.x, 0}, share);
}

void playerCamera::panLockedCamera(Vec2 input) {
    const cameraAxis& view = *currentLockedCameraAxisInfo;
    Vec2& shift = currentLockedMoveCameraPosition;
    shift += input * view.moveCameraSpeed;
    shift = {clampTo(shift.x, view.moveCameraLimitsX), clampTo(shift.y, view.moveCameraLimitsY)};
    if (view.smoothCameraMovement && view.useSpringMovement &&
        springsBack(input, lastTimeLockedSpringMovement, view.springMovementDelay))
        shift = Vec2::zero;

    // An infinite step reaches the goal within the frame. The goal is the original position plus
    // the shift, so a shift of zero leads back there.
    const float step = view.smoothCameraMovement ? currentUpdateDeltaTime * view.smoothCameraSpeed : infinity;
    lockedCameraAxis->setLocalPosition(
        moveToward(lockedCameraAxis->localPosition(), view.originalCameraAxisLocalPosition + Vec3::from(shift), step));
}

void playerCamera::checkEventOnMoveCamera(Vec2 currentAxisValues) {
    const bool movingCameraPrevioslyState = std::exchange(movingCameraState, currentAxisValues != Vec2::zero);
    // In the first frame with input, the keep event comes before the start event.
    if (movingCameraState) eventOnKeepMovingLockedCamera();
    if (movingCameraState != movingCameraPrevioslyState)
        (movingCameraState ? eventOnStartMovingLockedCamera : eventOnStopMovingLockedCamera)();
}

void playerCamera::turnByButtons() {
    if (!rotatingLockedCameraToLeft && !rotatingLockedCameraToRight) return;
    const float yaw =
        Clock::frameTime() * currentLockedCameraAxisInfo->horizontalCameraRotationSpeed * lockedCameraRotationDirection;
    // Both turn by the same angle, so the directions of movement stay in line with the view.
    lockedMainCameraTransform->turnLocally({0, yaw, 0});
    lockedCameraPivot->turnLocally({0, yaw, 0});
}

void playerCamera::setLockedCameraRotationActiveToLeft(bool holdingButton) {
    rotatingLockedCameraToLeft = holdingButton;
    // The direction is shared by the two buttons, and a release hands it to the other one. Holding
    // left gives -1, pressing right as well gives 1, and letting go of right gives -1 again.
    lockedCameraRotationDirection = holdingButton ? -1 : 1;
}

void playerCamera::setLockedCameraRotationActiveToRight(bool holdingButton) {
    rotatingLockedCameraToRight = holdingButton;
    lockedCameraRotationDirection = holdingButton ? 1 : -1;
}

// A release counts in the free camera too, or a button held while leaving would still turn the next locked camera.

void playerCamera::inputRotateLockedCameraToLeft(bool holdingButton) {
    if (cameraCurrentlyLocked || !holdingButton) setLockedCameraRotationActiveToLeft(holdingButton);
}

void playerCamera::inputRotateLockedCameraToRight(bool holdingButton) {
    if (cameraCurrentlyLocked || !holdingButton) setLockedCameraRotationActiveToRight(holdingButton);
}

} // namespace game
