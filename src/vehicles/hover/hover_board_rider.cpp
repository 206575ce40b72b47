// How the rider stands on the hover board: the body leans against the board's tilt, the spine bends with the
// direction of travel, the arms swing with the sideways tilt and the head turns when riding backward.

#include "platform/physics/rigid_body.h"
#include "vehicles/hover/hover_board_controller.h"

namespace game {

namespace {

/// Rate of the lean and of the forward and backward offsets, per second.
constexpr float leanRate = 5;
/// Degrees of tilt below which the body does not lean.
constexpr float leanDeadZone = 1;
/// m/s backward along the board beyond which the rider turns to face the other way (3 x -2/3).
constexpr float backwardSpeed = -2.0f / 3;

} // namespace

void hoverBoardController::leanRider() {
    const float dt = Clock::frameTime();
    const Vec3 tilt = object->directionToLocal(cross(normal.normalized(), object->up()));
    angleZ = asinDegrees(tilt.z);
    const float angleX = asinDegrees(tilt.x);
    const float leanX = std::abs(angleX) > leanDeadZone ? -angleX : 0;
    const float leanZ = std::abs(angleZ) > leanDeadZone ? -angleZ : 0;
    const float limitX = playerSettings.limitBodyRotationX;
    const float limitZ = playerSettings.limitBodyRotationZ;
    gravityCenterAngleX = clamp(lerp(gravityCenterAngleX, leanX, dt * leanRate), -limitX, limitX);
    gravityCenterAngleZ = clamp(lerp(gravityCenterAngleZ, leanZ, dt * leanRate), -limitZ, limitZ);
    otherCarParts.playerGravityCenter->setLocalEulerAngles(
        {gravityCenterAngleX, currentExtraBodyRotation, gravityCenterAngleZ});

    const Vec3 velocity = object->directionToLocal(mainRigidbody->velocity());
    const float facing = velocity.z < backwardSpeed ? -1 : 1;
    currentExtraBodyRotation = lerp(currentExtraBodyRotation, facing * playerSettings.extraBodyRotation, dt * leanRate);
    currentExtraSpineRotation =
        lerp(currentExtraSpineRotation, facing * playerSettings.extraSpineRotation, dt * leanRate);
}

void hoverBoardController::onLateFrame() {
    if (!driving || firstPersonActive || !playerSpine) return;
    bendSpine();
    swingArms();
    turnHead();
}

void hoverBoardController::bendSpine() {
    const Vec3 right = playerSpine->directionToLocal(object->right());
    const Vec3 forward = playerSpine->directionToLocal(object->forward());
    float bend = Quat::fromTo(right, forward).eulerAngles().x;
    if (bend > 180)
        bend = clamp(bend, playerSettings.maxSpineRotationX, 360);
    else
        bend = clamp(bend, 0, playerSettings.minSpineRotationX);
    const Vec3 angles = playerSpine->localEulerAngles();
    playerSpine->setLocalEulerAngles({bend - angleZ, angles.y, -currentExtraSpineRotation});
}

void hoverBoardController::swingArms() {
    const float swing = clamp(angleZ, -playerSettings.maxArmsRotation, playerSettings.maxArmsRotation);
    rightArm->setLocalEulerAngles(rightArm->localEulerAngles() - Vec3{swing, 0, 0});
    leftArm->setLocalEulerAngles(leftArm->localEulerAngles() + Vec3{swing, 0, 0});
}

void hoverBoardController::turnHead() {
    const bool backward = motorInput < 0 && std::abs(currentSpeed) > playerSettings.minBackwardVelocityToHeadRotation;
    const float target = backward ? playerSettings.maxHeadRotationBackward : 0;
    headLookCenterCurrentRotation =
        lerp(headLookCenterCurrentRotation, target, Clock::frameTime() * playerSettings.headRotationSpeed);
    playerSettings.headLookCenter->setLocalEulerAngles({0, headLookCenterCurrentRotation, 0});
}

} // namespace game
