/*
 * Runs a hold frame by frame. onFrame applies the player's turning, then updateHold measures the
 * gap to the hold origin, establishes or breaks the hold and moves the object according to its
 * kind. A regular object is steered by velocity toward a target point, while rail objects, gears
 * and doors are moved through their transforms. Zoom and reset do not touch the object: they
 * change holdDistance or the fixed hold point, which moveRegularObject reads on a later pass.
 */
#include "camera/rig/player_camera.h"
#include "devices/closets/movable_door.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "foundation/input/player_input_manager.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/widget.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/held_object_steps.h"

namespace game {

// grab::HoldSettings, and the hold of every frame.
CONCERN(grabObjects,
        FIELDS((holdDistance, "m"), (maxDistanceHeld, "m", 0), (holdSpeed, "1/s", 0), objectCanBeRotated,
               (rotationSpeed, "1/s", 0), (rotateSpeed, "degrees", 0), grabInFixedPosition,
               rotateToCameraInFixedPosition, rotateToCameraInFreePosition,
               (closestHoldDistanceInFixedPosition, "m"), canUseZoomWhileGrabbed, (zoomSpeed, "m/s", 0),
               (maxZoomDistance, "m"), (minZoomDistance, "m"), usedByAI),
        STATE(rotatingObject, (timer, "s"), (railAngle, "degrees"), (orignalHoldDistance, "m"),
              (currentMaxDistanceHeld, "m"), (currentDistanceToGrabbedObject, "m"), nextObjectHeldPosition,
              currentObjectHeldPosition, axisValues, currentHoldTransform, fixedGrabedTransform,
              objectHeldFollowTransform),
        CODE_ONLY(setFixedGrabbedTransformRoutine),
        METHODS(inputSetRotateObjectState, inputZoomObject, inputResetFixedGrabedTransformPosition, changeGrabbedZoom,
                resetFixedGrabedTransformPosition, stopResetFixedGrabedTransformPositionRoutine));

namespace {

constexpr float establishTime = 0.5f;  // s after the grab before the hold counts as established
constexpr float railDeadZone = 5;      // degrees either side of the rail's reference angle that start no move
constexpr float railStillAngle = 10;   // degrees from the reference within which the rail object stays
constexpr float gearSpeed = 150;       // degrees a second
constexpr float smokeSpeedFactor = 0.5f;

} // namespace

void grabObjects::onFrame() {
    if (usedByAI) return;
    // Turning comes before updateHold, which skips its own turn toward the camera while
    // rotatingObject is set.
    if (rotatingObject) turnHeldObject();
    if (objectHeld && !carryingPhysicalObject) updateHold();
    updatePhysicalCarry();
    if (aiming) {
        // Tested after updateHold, which may have dropped the object in this same frame.
        if (!objectHeld && !currentPhysicalObjectToGrabFound) castGrabRay();
        if (playerCameraManager && !playerCameraManager->isCameraTypeFree() && grabObjectCursor)
            if (const Ref<Widget> lockedCursor = playerCameraManager->currentLockedCameraCursor)
                grabObjectCursor->setPosition(lockedCursor->object->position());
    }
    // A destroyed object reads as empty: an established hold lets go of it, one still pulling does not.
    if (grabbed && !objectHeld) dropObject();
}

/// The look input turns the object about the camera's up and right axes, taken in the object's own frame.
void grabObjects::turnHeldObject() {
    // Without an input manager the axes read zero, and the object keeps its rotation.
    axisValues = playerInput ? playerInput->getPlayerMovementAxis("mouse") : Vec2{};
    if (!objectHeld) return;
    const Quat turnUp = Quat::angleAxis(-rotateSpeed * axisValues.x, mainCameraTransform->up());
    const Quat turnRight = Quat::angleAxis(rotateSpeed * axisValues.y, mainCameraTransform->right());
    objectHeld->setRotation(objectHeld->rotation() * turnUp * turnRight);
}

void grabObjects::updateHold() {
    currentHoldTransform = grab::holdOrigin(playerCameraManager, mainCameraTransform, holdDistance);
    const float gap = distance(objectHeld->position(), currentHoldTransform->position());
    currentDistanceToGrabbedObject = gap;

    if (!grabbed) {
        timer += Clock::frameTime();
        // Only a regular object in a free hold has to come within the limit first. Rails, gears,
        // doors and fixed holds are established by time alone.
        const bool nearEnough = gap <= currentMaxDistanceHeld || rail || gear || usingDoor || grabInFixedPosition;
        if (nearEnough && timer > establishTime) {
            grabbed = true;
            timer = 0;
        }
    }
    // Distance breaks only an established hold, so an object still being pulled in from farther
    // away is not lost. The return keeps the steps below from moving an object that was just let
    // go.
    if (gap > currentMaxDistanceHeld && grabbed && regularObject) {
        dropObject();
        return;
    }
    if (regularObject) moveRegularObject();
    if (rail) moveOnRail();
    // Multiplying on the right turns the gear about its own forward axis. A frame of 0.02 s turns
    // it by 3 degrees.
    if (gear) objectHeld->setRotation(objectHeld->rotation() * Quat::angleAxis(gearSpeed * Clock::frameTime(),
                                                                                 Vec3::forward));
    if (usingDoor) swingDoor();
    if (smoke && currentGrabMode == grabMode::powers) aimSmoke();
}

void grabObjects::moveRegularObject() {
    const bool sideView = playerCameraManager && playerCameraManager->is2_5ViewActive();
    if (grabInFixedPosition && fixedGrabedTransform) {
        nextObjectHeldPosition = fixedGrabedTransform->position() + fixedGrabedTransform->forward() * holdDistance;
    } else {
        // Outside the side view the object's x scale is added, so larger objects float farther
        // from the origin. With a holdDistance of 3 and a scale of 2 the target lies 5 m ahead.
        const float reach = holdDistance + (sideView ? 0 : objectHeld->localScale().x);
        nextObjectHeldPosition = currentHoldTransform->position() + cameraForward() * reach;
    }
    currentObjectHeldPosition = objectHeld->position();
    // The speed is proportional to the gap, so the object slows as it arrives: at a holdSpeed of
    // 10, a gap of 0.5 m gives 5 m/s and one of 0.1 m gives 1 m/s. The velocity is replaced every
    // frame, which overrides whatever other forces gave the body.
    if (objectHeldRigidbody)
        objectHeldRigidbody->setVelocity((nextObjectHeldPosition - currentObjectHeldPosition) * holdSpeed);
    // Turning toward the camera now would work against the player's own turning.
    if (rotatingObject) return;
    const bool turnToCamera = grabInFixedPosition ? rotateToCameraInFixedPosition : rotateToCameraInFreePosition;
    if (turnToCamera)
        objectHeld->setRotation(
            slerp(objectHeld->rotation(), mainCameraTransform->rotation(), Clock::frameTime() * rotationSpeed));
}

/// Looking ahead of or behind the object slides it along its forward axis; looking at it moves the reference.
void grabObjects::moveOnRail() {
    const float lookAngle = angleBetween(objectHeld->forward(), cameraForward());
    float step = 0;
    if (lookAngle <= railAngle - railDeadZone) step = 1;
    else if (lookAngle >= railAngle + railDeadZone) step = -1;
    // The ray comes after the step is chosen because a hit on the held object cancels that step
    // and makes the current angle the new reference.
    hit = Physics::castRay(currentHoldTransform->position(), cameraForward(), maxDistanceGrab, layer);
    if (hit && hit.collider->object == objectHeld) {
        railAngle = lookAngle;
        step = 0;
    }
    // Has the last word on small angles. With a reference of 60 degrees, a look angle of 52 first
    // gives a step of 1 and is then stopped here, being 8 degrees off; an angle of 45 does move
    // the object forward.
    if (std::abs(lookAngle - railAngle) < railStillAngle) step = 0;
    // Without a rail mechanism the speed is 0 and the object stays put.
    const float speed = currentRailMechanism ? currentRailMechanism->getDisplaceRailSpeed() : 0;
    objectHeld->setPosition(objectHeld->position() + objectHeld->forward() * step * Clock::frameTime() * speed);
}

/// The vertical look swings a hinged object about its up axis, within the door's two yaw limits.
void grabObjects::swingDoor() {
    const auto door = objectHeld->get<movableDoor>();
    const auto hinge = objectHeld->get<TurnJoint>();
    if (!door || !hinge) return;
    const float look = playerInput ? playerInput->getPlayerMovementAxis("mouse").y : 0;
    // The hinge's axis.y scales the look and sets its sign, so a hinge whose axis points down
    // swings the other way for the same look.
    const Vec3 euler = objectHeld->localRotation().eulerAngles() + objectHeld->up() * (hinge->axis.y * look);
    float yaw = euler.y;
    // Yaw is read as an angle from 0 to 360, so the two directions of swing lie at opposite ends
    // of the range. With limits of 90 and 270, a yaw of 100 becomes 90 and one of 250 becomes 270.
    if (yaw > 180) yaw = std::clamp(yaw, door->limitXAxis.y, 360.f);
    else if (yaw > 0) yaw = std::clamp(yaw, 0.f, door->limitXAxis.x);
    // Covers only a fraction of the remaining turn each frame, so the door trails the look instead
    // of snapping to it.
    objectHeld->setLocalRotation(slerp(objectHeld->localRotation(), Quat::euler(euler.x, yaw, euler.z),
                                       Clock::frameTime() * door->rotationSpeed));
}

/// The smoke points at the grab zone and streams faster the farther the object is.
void grabObjects::aimSmoke() {
    if (!grabZoneTransform) return;
    smoke->lookAt(grabZoneTransform->position());
    // At 8 m from the grab zone the start speed is 4.
    if (const auto emitter = smoke->get<ParticleEmitter>())
        emitter->startSpeed = distance(smoke->position(), grabZoneTransform->position()) * smokeSpeedFactor;
}

void grabObjects::inputSetRotateObjectState(bool rotationEnabled) {
    if (!objectCanBeRotated || !objectHeld || usingDoor || carryingPhysicalObject) return;
    // The camera stops turning while the object does, since both follow the same look input.
    if (playerCameraManager) playerCameraManager->changeCameraRotationState(!rotationEnabled);
    rotatingObject = rotationEnabled;
}

void grabObjects::inputZoomObject(bool zoomIn) {
    // Restricted to regular objects, the only kind whose movement uses holdDistance.
    if (objectHeld && regularObject && canUseZoomWhileGrabbed) changeGrabbedZoom(zoomIn ? 1 : -1);
}

void grabObjects::inputResetFixedGrabedTransformPosition() {
    if (objectHeld && regularObject && canUseZoomWhileGrabbed) resetFixedGrabedTransformPosition();
}

void grabObjects::changeGrabbedZoom(int zoomType) {
    const float change = Clock::frameTime() * zoomSpeed;
    holdDistance += zoomType > 0 ? change : -change;
    if (grabInFixedPosition) {
        holdDistance = std::min(holdDistance, currentMaxDistanceHeld);
        // In a fixed hold, holdDistance is an offset from the grab point and may go negative. For
        // an object grabbed at 6 m with an original distance of 3, the limit is 9; with a closest
        // distance of 1 the offset stops at 3 - 9 + 1 = -5, which is 1 m from the camera.
        if (holdDistance < 0 &&
            holdDistance + currentMaxDistanceHeld - orignalHoldDistance <= closestHoldDistanceInFixedPosition)
            holdDistance = orignalHoldDistance - currentMaxDistanceHeld + closestHoldDistanceInFixedPosition;
    } else {
        // The minimum is applied last, so it wins if the two bounds ever cross.
        holdDistance = std::max(std::min(holdDistance, maxZoomDistance), minZoomDistance);
    }
}

void grabObjects::resetFixedGrabedTransformPosition() {
    // A reset still running has to end first, or two sequences would move the same point.
    stopResetFixedGrabedTransformPositionRoutine();
    setFixedGrabbedTransformRoutine =
        startSequence(grab::resetHoldPoint(fixedGrabedTransform, mainCameraTransform, orignalHoldDistance, zoomSpeed));
}

void grabObjects::stopResetFixedGrabedTransformPositionRoutine() { setFixedGrabbedTransformRoutine.stop(); }

} // namespace game
