/*
 * Turns the turret's chassis about its vertical axis while it is driven, adding each frame's input
 * or camera steering to one angle, lookAngle, and writing the rotation from it. changeVehicleState
 * flips between driving and not driving, so its calls must come in pairs; on leaving, the chassis
 * eases back to rest and the angle starts again at zero.
 */
#include "vehicles/turret/turret_controller.h"

#include "foundation/input/input_action_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "vehicles/camera/vehicle_camera_controller.h"

namespace game {

COMPONENT(turretController, FIELDS(vehicleParts, settings, actionManager, vCamera, useHorizontalInputLerp),
          STATE(driving, horizontalAxis, (lookAngle, "degrees"), rawAxisValues, touchPlatform, steering, localLook,
                vehicleCameraTransform),
          METHODS(changeVehicleState, disableVehicle));
RECORD(turretController::otherVehicleParts, FIELDS(chassis));
RECORD(turretController::vehicleSettings, FIELDS(turretCanRotate, rotationLimited, (rotationSpeed, "degrees"),
                                                 (clampTiltXTurret, "degrees", 0), vehicleCamera));

void turretController::onStart() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    vehicleCameraTransform = vCamera->object;
}

void turretController::onFrame() {
    if (!driving || !settings.turretCanRotate) return;
    horizontalAxis = actionManager->getPlayerMovementAxis("keys").x;
    if (!useHorizontalInputLerp && !touchPlatform) {
        rawAxisValues = actionManager->getPlayerRawMovementAxis();
        horizontalAxis = rawAxisValues.x;
    }
    // Any input at all wins over the camera.
    if (vCamera->currentState.useCameraSteer && horizontalAxis == 0) horizontalAxis = cameraSteer();
    // Degrees a frame, whatever the frame's length.
    lookAngle -= horizontalAxis * settings.rotationSpeed;
    // The sign is turned round on the way to the chassis: with clampTiltXTurret at (30, 45),
    // lookAngle stays within -30 to 45 and the yaw within -45 to 30.
    if (settings.rotationLimited)
        lookAngle = clamp(lookAngle, -settings.clampTiltXTurret.x, settings.clampTiltXTurret.y);
    vehicleParts.chassis->setLocalRotation(Quat::euler(0, -lookAngle, 0));
}

float turretController::cameraSteer() {
    // In the chassis's own space, x is the sine of the angle to the side, so a level camera 30
    // degrees to the right steers at 0.5, half rate.
    localLook = vehicleParts.chassis->directionToLocal(vehicleCameraTransform->forward());
    // Looking behind the turret, it turns at full rate toward the side the camera is on; straight back, to the right.
    if (localLook.z < 0) localLook.x = std::abs(localLook.x) < 1e-5f ? 1 : sign(localLook.x);
    steering = clamp(localLook.x, -1, 1);
    return steering;
}

void turretController::changeVehicleState() {
    driving = !driving;
    if (driving) return;
    restart(rest, returnToRest());
    lookAngle = 0;
}

Sequence turretController::returnToRest() {
    const Quat turned = vehicleParts.chassis->localRotation();
    co_await ease(
        3, [&](float progress) { vehicleParts.chassis->setLocalRotation(slerp(turned, Quat::identity, progress)); });
}

} // namespace game
