// At walking pace the rider puts a foot down on the side to which the bike leans, and the chassis tilts that way;
// speeding up again tilts it back and returns the foot to the peg.

#include "platform/physics/physics.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/motorbike/motor_bike_controller.h"

namespace game {

void motorBikeController::checkDriverFootPosition() {
    if (lowSpeedDetected == previoslyLowSpeedDetected) return;
    previoslyLowSpeedDetected = lowSpeedDetected;
    if (lowSpeedDetected) {
        putFootDown();
    } else {
        setChassisRotation({});
        adjustFeetToGround(false);
    }
}

// Without ground under that side there is nothing to stand on: the change counts as handled all the same.
void motorBikeController::putFootDown() {
    const Vec3 gravityUp = vehicleGravityControlManager->getCurrentNormal();
    useRightFootForGround = signedAngle(object->up(), gravityUp, object->forward()) <= 0;
    const Transform& origin = useRightFootForGround ? *rightRaycastPositionToFeet : *leftRaycastPositionToFeet;
    hit = Physics::castRay(origin.position(), -gravityUp, 20, settings.layer);
    if (!hit) return;

    const Vec3 offset = footOnGroundPositionOffset;
    raycastPositionFoundForFeet =
        hit.point + object->right() * offset.x + hit.normal * offset.y + object->forward() * offset.z;
    footPositionOnGround->setPosition(raycastPositionFoundForFeet);
    footPositionOnGround->setParent(footPositionOnGroundParent);
    footPositionOnGround->setLocalRotation(Quat::identity);
    const float tilt = useRightFootForGround ? -lowSpeedChassisRotationAmount : lowSpeedChassisRotationAmount;
    setChassisRotation({0, 0, tilt});
    adjustFeetToGround(true);
}

void motorBikeController::setChassisRotation(Vec3 amount) {
    restart(chassisRotationRoutine, setChassisRotationRoutine(amount));
}

void motorBikeController::adjustFeetToGround(bool adjustToGround) {
    restart(adjustFeetRoutine, adjustFeetToGroundRoutine(adjustToGround));
}

void motorBikeController::stopSetChassisRotationRoutine() { chassisRotationRoutine.stop(); }

void motorBikeController::stopAdjustHoldOnLedgeRoutine() { adjustFeetRoutine.stop(); }

// Within 2 s at most; back upright, it hands the chassis to the leans of each frame.
Sequence motorBikeController::setChassisRotationRoutine(Vec3 rotationAmount) {
    const Ref<Transform> chassis = otherCarParts.chassis;
    const Quat target = Quat::euler(rotationAmount);
    float t = 0;
    for (float timer = 0;; co_await nextFrame()) {
        const float dt = Clock::frameTime();
        t += dt * chassisRotationSpeed;
        const float angle = angleBetween(chassis->localRotation(), target);
        chassis->setLocalRotation(slerp(chassis->localRotation(), target, t));
        timer += dt;
        const bool targetReached = angle < 0.1f || timer > 2;
        if (targetReached) break;
    }
    if (rotationAmount == Vec3{}) adjustChassisLean = true;
    co_await nextFrame();
}

// Down, the foot goes to the marker on the ground in world space; back, to its rest pose on the bike, locally.
Sequence motorBikeController::adjustFeetToGroundRoutine(bool adjustToGround) {
    footPositionOnGround->setParent(vCamera->object);
    footPositionOnGround->setLocalEulerAngles({0, footPositionOnGround->localEulerAngles().y, 0});
    footPositionOnGround->setParent(nullptr);

    // References, not C++ ones: the bike may be destroyed while the foot moves.
    const Ref<Transform> currentFootTransform = useRightFootForGround ? rightFootTransform : lefFootTransform;
    const Ref<Transform> rest = useRightFootForGround ? originalRightFootPosition : originalLeftFootPosition;
    const Ref<Transform> currentTargetRotationTransform = adjustToGround ? footPositionOnGround : rest;
    const Vec3 targetPosition = adjustToGround ? footPositionOnGround->position() : rest->localPosition();
    const Quat targetRotation = adjustToGround ? footPositionOnGround->rotation() : rest->localRotation();
    const auto position = [&] {
        return adjustToGround ? currentFootTransform->position() : currentFootTransform->localPosition();
    };
    const auto rotation = [&] {
        return adjustToGround ? currentFootTransform->rotation() : currentFootTransform->localRotation();
    };
    const auto place = [&](Vec3 at, Quat turn) {
        if (adjustToGround)
            currentFootTransform->setPose(at, turn);
        else
            currentFootTransform->setLocalPose(at, turn);
    };

    // With no speed, or no way to go, the foot would never move, or its step would divide by zero: it snaps.
    const float duration = distance(position(), targetPosition) / adjustFeetToGroundSpeed;
    if (!(duration > 0) || !std::isfinite(duration)) {
        place(targetPosition, targetRotation);
        co_return;
    }
    float translateTimer = 0;
    float rotateTimer = 0;
    float adjustmentTimer = 0;
    for (;;) {
        const float dt = Clock::frameTime();
        translateTimer += dt / duration;
        rotateTimer += dt * adjustFeetToGroundSpeed;
        place(lerp(position(), targetPosition, translateTimer), lerp(rotation(), targetRotation, rotateTimer));
        adjustmentTimer += dt;
        const bool targetReached =
            angleBetween(currentFootTransform->up(), currentTargetRotationTransform->up()) < 0.1f &&
            distance(position(), targetPosition) < 0.01f;
        co_await nextFrame();
        if (targetReached || adjustmentTimer > duration + 2) break;
    }
}

} // namespace game
