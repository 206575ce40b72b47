// Looking about from a hiding place: turning, shifting and zooming its camera, each within limits, every physics step.

#include "devices/hiding/hide_character_fixed_place_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/devices/move_camera_to_device.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"

namespace game {

namespace {

/// Seconds that a wheel notch zooms for.
constexpr float wheelZoomTime = 0.1f;

} // namespace

// Three guards must pass before the view is touched: someone is hiding, the player camera is free,
// and the camera movement manager has finished its own move. Turning and shifting come before
// zooming, but each keeps its own state, so none reads a result of another.
void hideCharacterFixedPlaceSystem::onStep() {
    if (!hidingCharacter || !currentPlayerCameraIsFree || cameraMovementManager->isCameraMoving()) return;
    const float step = Clock::frameTime();
    turnView(step);
    shiftView(step);
    if (zoomEnabled) zoomView(step);
}

// The pitch goes to the camera and the yaw to its pivot, so neither rotation tilts the other.
// Input only changes the target rotations; the transforms ease toward them at the end, even when
// turning is switched off.
void hideCharacterFixedPlaceSystem::turnView(float step) {
    const Vec2 input = playerInput->getPlayerMovementAxis("mouse");
    if (cameraCanRotate) {
        // `currentLookAngle` holds offsets from the original view, not absolute angles. Its x is
        // the turn about the vertical axis and so is held within `rangeAngleY`, while its y is
        // held within `rangeAngleX`.
        currentLookAngle.x = clamp(currentLookAngle.x + input.x * rotationSpeed, rangeAngleY.x, rangeAngleY.y);
        currentLookAngle.y = clamp(currentLookAngle.y - input.y * rotationSpeed, rangeAngleX.x, rangeAngleX.y);
        currentCameraRotation = Quat::euler(currentLookAngle.y + originalCameraRotationX, 0, 0);
        currentPivotRotation = Quat::euler(0, originalPivotRotationY + currentLookAngle.x, 0);
    }
    if (useSpringRotation && canResetCameraRotation) {
        // Each step with input restarts the delay, so the view springs back only after
        // `springRotationDelay` seconds without any.
        if (input != Vec2::zero) lastTimeSpringRotation = Clock::now();
        if (Clock::now() > lastTimeSpringRotation + springRotationDelay) {
            currentCameraRotation = Quat::euler(originalCameraRotationX, 0, 0);
            currentPivotRotation = Quat::euler(0, originalPivotRotationY, 0);
            // The offsets must be cleared along with the targets. Otherwise the next input would
            // add to the old offset, and the view would jump back to where it was before the
            // spring.
            currentLookAngle = {};
        }
    }
    // This is a share of the angle still left, not a fixed angle: a step of 0.02 s at a speed of 5
    // covers a tenth of it, so the turn slows as it nears the target.
    const float share = step * smoothCameraRotationSpeed;
    cameraTransform->setLocalRotation(slerp(cameraTransform->localRotation(), currentCameraRotation, share));
    pivotTransform->setLocalRotation(slerp(pivotTransform->localRotation(), currentPivotRotation, share));
}

void hideCharacterFixedPlaceSystem::shiftView(float step) {
    const Vec2 input = playerInput->getPlayerMovementAxis("keys");
    if (cameraCanMove) {
        // The offset is clamped before it is added to the original position, so the limits are
        // relative to that position. Depth keeps its original value because z adds nothing.
        currentMoveCameraPosition.x = clamp(currentMoveCameraPosition.x + input.x * moveCameraSpeed,
                                            moveCameraLimitsX.x, moveCameraLimitsX.y);
        currentMoveCameraPosition.y = clamp(currentMoveCameraPosition.y + input.y * moveCameraSpeed,
                                            moveCameraLimitsY.x, moveCameraLimitsY.y);
        currentCameraMovementPosition =
            originalCameraLocalPosition + Vec3{currentMoveCameraPosition.x, currentMoveCameraPosition.y, 0};
    }
    if (useSpringMovement && canResetCameraPosition) {
        if (input != Vec2::zero) lastTimeSpringMovement = Clock::now();
        if (Clock::now() > lastTimeSpringMovement + springMovementDelay) {
            currentCameraMovementPosition = originalCameraLocalPosition;
            // Clearing the offset makes the next key press start from the original position
            // instead of the last shifted one.
            currentMoveCameraPosition = {};
        }
    }
    // Unlike the turn, the shift runs at a constant pace and stops at the target without
    // overshooting. It is the pivot that moves, so the camera is carried along with it.
    pivotTransform->setLocalPosition(
        moveToward(pivotTransform->localPosition(), currentCameraMovementPosition, step * smoothMoveCameraSpeed));
}

/// While the player camera changes its own field of view, it is followed instead.
void hideCharacterFixedPlaceSystem::zoomView(float step) {
    // A wheel notch has no release, so its zoom ends by time: a notch at 2.0 s zooms until just
    // after 2.1 s, and then both directions are cleared.
    if (mouseWheelUsedPreviously && Clock::now() > lastTimeMouseWheelUsed + wheelZoomTime)
        increaseZoom = decreaseZoom = mouseWheelUsedPreviously = false;
    // A smaller field of view brings things closer, so zooming in subtracts. With both flags set
    // the two changes cancel out.
    if (increaseZoom) currentFovValue -= step * zoomSpeed;
    if (decreaseZoom) currentFovValue += step * zoomSpeed;
    // `maxZoom` is the lower bound because the strongest zoom is the narrowest angle; it must not
    // exceed `minZoom`. With 20 and 60, a value of 18 becomes 20.
    currentFovValue = clamp(currentFovValue, maxZoom, minZoom);
    if (!playerCameraManager->isFOVChanging())
        mainCamera->fieldOfView = currentFovValue;
    else
        currentFovValue = mainCamera->fieldOfView;
}

void hideCharacterFixedPlaceSystem::drawLimits() const {
    if (!cameraTransform) return;
    const Vec3 center = cameraTransform->position();
    const Vec3 right = cameraTransform->right();
    const Vec3 up = cameraTransform->up();
    // Limits are signed distances along the camera's own axes, so a lower limit of -0.3 along
    // `right` gives an arrow to the left.
    KRV_Utils::drawGizmoArrow(center, right * moveCameraLimitsX.y, gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
    KRV_Utils::drawGizmoArrow(center, right * moveCameraLimitsX.x, gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
    KRV_Utils::drawGizmoArrow(center, up * moveCameraLimitsY.y, gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
    KRV_Utils::drawGizmoArrow(center, up * moveCameraLimitsY.x, gizmoArrowColor, gizmoArrowLenght, gizmoArrowAngle);
    DebugDraw::line(center + right * moveCameraLimitsX.x, center + right * moveCameraLimitsX.y, gizmoColor);
    DebugDraw::line(center + up * moveCameraLimitsY.x, center + up * moveCameraLimitsY.y, gizmoColor);
}

} // namespace game
