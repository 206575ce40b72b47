// The view while driving: the look input turns it, or it follows the vehicle's heading, and obstacles pull the camera
// in.

#include "vehicles/camera/vehicle_camera_controller.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace game {

namespace {

constexpr float degreesPerRadian = 57.29578f;
/// The body's forward speed is read out at 3 x metres a second; below -2 of those the vehicle backs up.
constexpr float speedReadOut = 3;
constexpr float reversingSpeed = -2;

Quat pitch(float degrees) { return Quat::euler(degrees, 0, 0); }
Quat yaw(float degrees) { return Quat::euler(0, degrees, 0); }

} // namespace

void vehicleCameraController::followFixedHeading() {
    vehicleSpeed = speedReadOut * dot(mainRigidbody->velocity(), mainRigidbody->object->forward());
    forwadDirection = vehicleSpeed < reversingSpeed ? -1 : 1;
    // How far the rig's right has swung from the vehicle's, about the rig's up.
    const Vec3 swing = object->directionToLocal(cross(object->right(), vehicle->right()));
    upRotationAmount = std::asin(swing.y) * degreesPerRadian;
    fixedRotationAmount = upRotationAmount * Clock::frameTime() * rotationDamping * forwadDirection;
    if (std::isnan(fixedRotationAmount)) fixedRotationAmount = 0;
    object->turnLocally({0, fixedRotationAmount, 0});
    applyCollisionDistance();
}

void vehicleCameraController::turnFirstPerson() {
    isFirstPerson = true;
    // The driver's eyes are in the vehicle: the rig turns with it, or a turning vehicle would leave the eyes, which
    // the rig carries, outside the seat and the view looking where the vehicle used to point. The look turns the view
    // within the seat's limits, about the vehicle's own axes.
    if (currentState.turnsWithVehicle) object->setRotation(vehicle->rotation());
    if (currentState.useRotationInput) {
        // Without a seat that turns, as inside the rolling ball, the look turns the rig itself all the way round, as
        // the view behind does: bounded by the seat's limits it stopped part way, and what steers by the rig's
        // forward, such as the ball, went on along its first heading wherever the view looked.
        const float turn = axisValues.x * rotationSpeed;
        if (currentState.turnsWithVehicle)
            lookAngle.x += turn;
        else
            object->turnLocally({0, turn, 0});
        lookAngle.y -= axisValues.y * rotationSpeed;
        lookAngle.y = clamp(lookAngle.y, -currentState.xLimits.x, currentState.xLimits.y);
        lookAngle.x = clamp(lookAngle.x, -currentState.yLimits.x, currentState.yLimits.y);
    }
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Ref<Transform> camera = currentState.cameraTransform;
    if (!(useSmoothCameraRotation && useSmoothCameraRotationFirstPerson)) {
        camera->setLocalRotation(pitch(lookAngle.y));
        pivot->setLocalRotation(yaw(lookAngle.x));
        return;
    }
    currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalFirstPerson;
    currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalFirstPerson;
    const float frame = Clock::frameTime();
    currentPivotRotation = yaw(lookAngle.x);
    pivot->setLocalRotation(
        slerp(pivot->localRotation(), currentPivotRotation, currentSmoothCameraRotationSpeedHorizontal * frame));
    currentCameraUpRotation =
        lerp(currentCameraUpRotation, lookAngle.y, currentSmoothCameraRotationSpeedVertical * frame);
    camera->setLocalRotation(pitch(currentCameraUpRotation));
}

void vehicleCameraController::turnThirdPerson() {
    isFirstPerson = false;
    if (currentState.useRotationInput) {
        // A yaw step for this frame: the rig keeps turning only while there is input.
        lookAngle.x = axisValues.x * rotationSpeed;
        lookAngle.y -= axisValues.y * rotationSpeed;
        lookAngle.y = clamp(lookAngle.y, -currentState.xLimits.x, currentState.xLimits.y);
    }
    const Ref<Transform> pivot = currentState.pivotTransform;
    if (!(useSmoothCameraRotation && useSmoothCameraRotationThirdPerson)) {
        object->turnLocally({0, lookAngle.x, 0});
        pivot->setLocalRotation(pitch(lookAngle.y));
    } else {
        currentSmoothCameraRotationSpeedVertical = smoothCameraRotationSpeedVerticalThirdPerson;
        currentSmoothCameraRotationSpeedHorizontal = smoothCameraRotationSpeedHorizontalThirdPerson;
        const float frame = Clock::frameTime();
        currentPivotRotation = pitch(lookAngle.y);
        pivot->setLocalRotation(
            slerp(pivot->localRotation(), currentPivotRotation, currentSmoothCameraRotationSpeedVertical * frame));
        currentCameraUpRotation =
            lerp(currentCameraUpRotation, lookAngle.x, currentSmoothCameraRotationSpeedHorizontal * frame);
        object->turnLocally({0, currentCameraUpRotation, 0});
    }
    applyCollisionDistance();
}

void vehicleCameraController::applyCollisionDistance() {
    currentCameraDistance = clamp(checkCameraCollision(), 0, originalCameraDistance);
    currentState.cameraTransform->setLocalPosition({0, 0, -currentCameraDistance});
}

void vehicleCameraController::adjustCameraToCurrentCollisionDistance() {
    if (currentState.firstPersonCamera) applyCollisionDistance();
}

float vehicleCameraController::checkCameraCollision() {
    const Ref<Transform> pivot = currentState.pivotTransform;
    const Ray ray{pivot->position(), -pivot->forward()};
    const RayHit nearest = Physics::castSphere(ray.origin, clipCastRadius, ray.direction,
                                               clipCastRadius + originalCameraDistance, layer, Triggers::pass);
    const float candidate = nearest ? -pivot->pointToLocal(nearest.point).z : originalCameraDistance;
    const float target = std::min(originalCameraDistance, std::max(candidate, 0.0f));
    // In at once before an obstacle, out again smoothly.
    const float smoothing = currentCameraDistance > target ? 0 : backClipSpeed;
    return smoothDamp(currentCameraDistance, target, cameraSpeed, smoothing, Clock::frameTime());
}

} // namespace game
