/*
 * Drags an object in two phases that share objectPosition and extraAngle. A grab starts a
 * coroutine that slides the object to its place over several frames, and adjustingObjectPosition
 * keeps onStep out until it ends. From then on each physics step computes the place anew, moves
 * the obstacle trigger and leads the object after the player. setCurrentPlayer has to run before
 * grabObject, since both phases read the player's transform without a test.
 */
#include "powers/abilities/drag_object_system.h"

#include "foundation/input/player_input_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(dragObjectSystem,
          FIELDS(mainRigidbody, (distanceToPlayer, "m"), playerDragPosition, rightIKHandPosition, leftIKHandPosition,
                 (checkObstacleRaycastDistance, "m"), obstacleTrigger, (dragObjectSpeed, "1/s", 0),
                 (minDistanceToDropObject, "m", 0), (adjustObjectPositionSpeed, "m/s", 0), eventOnFarFromObject),
          STATE(objectGrabbed, obstacleFound, (playerDistance, "m"), adjustingObjectPosition, (extraAngle, "degrees"),
                mainTransform, currentPlayerTransform, animator, playerInput, axisValues, rigidbodyPosition,
                currentPoint, objectPosition, objectDirection, objectRotation, (objectXPosition, "m", -0.1, 0.1),
                (objectZPosition, "m", -0.1, 0.1)),
          CODE_ONLY(objectMovement),
          METHODS(setCurrentPlayer, grabObject, dropObject, setObstacleFoundState, stopTranslateObjectToGrabPosition));

namespace {
constexpr float closeEnough = 0.01f; // m from its place at which the slide ends
constexpr float slideOvertime = 1;   // s past the slide's length after which it ends anyway
constexpr float maxTrail = 0.1f;     // m
} // namespace

void dragObjectSystem::onStart() { mainTransform = object; }

void dragObjectSystem::setCurrentPlayer(Ref<SceneObject> newPlayer) {
    currentPlayerTransform = newPlayer;
    animator = newPlayer->get<Animator>();
    playerInput = newPlayer->get<playerInputManager>();
}

void dragObjectSystem::grabObject() {
    translateObjectToGrabPosition();
    objectGrabbed = true;
}

void dragObjectSystem::setObstacleFoundState(bool state) {
    obstacleFound = state;
    mainRigidbody->setKinematic(state);
}

void dragObjectSystem::translateObjectToGrabPosition() { restart(objectMovement, adjustObjectPosition()); }

/// The place in front of the player at the object's height, trailing a little toward where the body is.
void dragObjectSystem::computeFollowTarget() {
    // With the player at the origin facing +z and distanceToPlayer 2, the point is (0, 0, 2). A
    // body at x 0.5, z 1.95 gives offsets of 0.5, cut to 0.1, and -0.05, so the place is (0.1,
    // height, 1.95).
    currentPoint = currentPlayerTransform->position() + currentPlayerTransform->forward() * distanceToPlayer;
    // The object's own height is kept, so a player who stands higher or lower does not lift or
    // sink it.
    const float height = mainTransform->position().y;
    rigidbodyPosition = mainRigidbody->object->position();
    objectXPosition = std::clamp(rigidbodyPosition.x - currentPoint.x, -maxTrail, maxTrail);
    objectZPosition = std::clamp(rigidbodyPosition.z - currentPoint.z, -maxTrail, maxTrail);
    objectPosition = {currentPoint.x + objectXPosition, height, currentPoint.z + objectZPosition};
}

float dragObjectSystem::snappedHeading() const {
    Vec3 toObject = mainTransform->position() - currentPlayerTransform->position();
    // Only the direction along the ground counts; a height difference would tilt it and distort
    // the angle.
    toObject.y = 0;
    const Vec3 direction = toObject.normalized();
    const float angle = signedAngle(direction, mainTransform->forward(), Vec3::up);
    const float size = std::abs(angle);
    // Exactly 45 and 135 degrees count as a side, which leaves no heading unset.
    const float snapped = size < 45 ? 0 : size <= 135 ? 90 : 180;
    // The sign tells the two sides apart: an angle of 30 gives 0, 100 gives 90, -100 gives -90 and
    // -160 gives -180.
    const float heading = angle > 0 ? snapped : -snapped;
    logInfo(fmt::format("drag approach: direction ({}, {}, {}), angle {}, size {}, extra angle {}", direction.x,
                        direction.y, direction.z, angle, size, heading));
    return heading;
}

Sequence dragObjectSystem::adjustObjectPosition() {
    // Measured to the player, not to the target place, so it is a time scale rather than an exact
    // length: 2 m at 5 m/s gives 0.4 s.
    const float duration =
        distance(mainTransform->position(), currentPlayerTransform->position()) / adjustObjectPositionSpeed;
    adjustingObjectPosition = true;
    // The target is computed once, before the loop. A player who walks during the slide is caught
    // up with by onStep afterwards.
    computeFollowTarget();
    extraAngle = snappedHeading();
    // For an upright object the up axis is (0, 1, 0), so extraAngle adds to the player's yaw
    // alone.
    const Quat targetRotation =
        Quat::euler(currentPlayerTransform->rotation().eulerAngles() + mainTransform->up() * extraAngle);

    // Without a length to take (no distance, or no speed) the object goes straight to its place.
    const bool instant = !(duration > 0 && std::isfinite(duration));
    for (float t = 0, timer = 0;;) {
        t = instant ? 1 : t + Clock::frameTime() / duration;
        // Starts from the current position with a growing t, so the slide speeds up. With 0.4 s
        // and frames of 0.02 s, the first frame covers 5% of the way and the second 10% of what is
        // left.
        mainTransform->setPosition(lerp(mainTransform->position(), objectPosition, t));
        mainTransform->setRotation(slerp(mainTransform->rotation(), targetRotation, t));
        timer += Clock::frameTime();
        const bool finished =
            distance(mainTransform->position(), objectPosition) < closeEnough || timer > duration + slideOvertime;
        co_await nextFrame();
        // The test for instant is needed beside finished: with an infinite or NaN duration the
        // timer comparison never comes true.
        if (finished || instant) break;
    }
    adjustingObjectPosition = false;
    // Puts the grip point under the player, so the distance that onStep checks starts from zero.
    playerDragPosition->setPosition(currentPlayerTransform->position());
}

void dragObjectSystem::onStep() {
    if (!objectGrabbed || adjustingObjectPosition) return;
    axisValues = playerInput ? playerInput->getPlayerMovementAxis("keys") : Vec2{};
    computeFollowTarget();
    moveObstacleTrigger();

    // The share of the remaining way made in this step: 36 per second with a step of 0.02 s gives
    // 0.72.
    const float share = dragObjectSpeed * Clock::stepTime();
    mainRigidbody->object->setPosition(lerp(mainTransform->position(), objectPosition, share));
    objectRotation = mainTransform->eulerAngles();
    // Only the yaw is replaced; pitch and roll stay the object's own. A player yaw of 30 with
    // extraAngle 90 gives 120.
    objectRotation.y = currentPlayerTransform->eulerAngles().y + extraAngle;
    mainTransform->setRotation(Quat::euler(objectRotation));

    playerDistance = distance(playerDragPosition->position(), currentPlayerTransform->position());
    // Only reports the distance. The drag goes on until dropObject is called.
    if (playerDistance >= minDistanceToDropObject) eventOnFarFromObject();
}

/// Ahead of the object in the way the player walks, or home when the player stands.
void dragObjectSystem::moveObstacleTrigger() {
    objectDirection = currentPlayerTransform->rotation() * Vec3{axisValues.x, 0, axisValues.y};
    // Reuses currentPoint, whose earlier value computeFollowTarget has already worked into
    // objectPosition. The input is not normalized, so half a stick puts the trigger at half the
    // distance.
    currentPoint = mainTransform->position() + objectDirection * checkObstacleRaycastDistance;
    if (objectDirection != Vec3{})
        obstacleTrigger->object->setPosition(currentPoint);
    else
        obstacleTrigger->object->setLocalPosition({});
}

} // namespace game
