/*
 * Lays the character's hands on nearby surfaces. For each hand, `onStep()` casts its rays,
 * averages the hits into a goal (`handPosition`, `handRotation`, `elbowPosition`, `handWeight`)
 * and eases the matching `current` values toward it. `onIK()` then passes only the eased values to
 * the animator. Without a usable surface, or while the character is not standing calmly, the goal
 * is the hand's rest pose at weight 0; while the hands are busy, the rest pose is taken at once
 * and `onIK()` writes nothing.
 */
#include "movement/ik/hands_on_surface_ik_system.h"

#include "common/references.h"
#include "damage/combat/close_combat_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"

namespace game {
namespace {

constexpr float elbowDrop = 0.1f;
// Easing toward 0 only ever gets closer to it, so below this weight a hand counts as at rest.
constexpr float restingWeight = 0.01f;

} // namespace

RECORD(handsOnSurfaceIKSystem::multipleRayInfo, FIELDS(raycastTransform, rayCastDistance, raycastEnabled),
       STATE(surfaceFound, hitPoint, hitNormal));
RECORD(handsOnSurfaceIKSystem::handsToSurfaceInfo,
       FIELDS(Name, raycastTransform, raycastTransformList, IKHint, IKGoal, isRightHand, handSurfaceOffset,
              movementSpeed, walkingMovementSpeed, rotationSpeed, useMinDistance, minDistance, noSurfaceHandPosition,
              noSurfaceElbowPosition),
       STATE(surfaceFound, currentHandWeight, currentHandPosition, handWeight, handPosition, handRotation,
             elbowPosition, currentHandRotation, currentElbowPosition));
COMPONENT(handsOnSurfaceIKSystem,
          FIELDS(adjustHandsToSurfaces, layerToAdjustHandsToSurfaces, handsToSurfaceInfoList, movementSpeedLerpSpeed,
                 waitTimeAfterGroundToCheckSurface, waitTimeAfterCrouchToCheckSurface, weightLerpSpeed,
                 maxHandsDistance, minMovingInputToUseWalkSpeed, minIKWeightToUseWalkSpeed, animator, IKManager,
                 playerControllerManager, closeCombatManager, showGizmo, gizmoColor, gizmoRadius),
          STATE(isBusy), METHODS(setWeightLerpSpeedValue, setOriginalWeightLerpSpeed));

void handsOnSurfaceIKSystem::onStart() {
    fillFrom(object, animator, IKManager, playerControllerManager, closeCombatManager);
    originalWeightLerpSpeed = weightLerpSpeed;
}

bool handsOnSurfaceIKSystem::playerIsBusy() const {
    // The close combat system is optional; without one, that test is simply false. The other two
    // must be there.
    return IKManager->getUsingHands() || playerControllerManager->isPlayerOnFirstPerson() ||
           playerControllerManager->isPlayerOnFFOrZeroGravityModeOn() ||
           (closeCombatManager && closeCombatManager->isCurrentPlayerMode());
}

void handsOnSurfaceIKSystem::onStep() {
    if (!adjustHandsToSurfaces) return;
    // Comes before the busy check, so that a landing or a rise from a crouch is timed even while
    // the hands are busy.
    watchStance();
    isBusy = playerIsBusy();

    for (handsToSurfaceInfo& hand : handsToSurfaceInfoList) {
        if (isBusy) {
            hand.surfaceFound = false;
            // Dropped in one step instead of faded, so that whatever else uses the hands has them
            // at once. Later easing starts from rest.
            hand.handWeight = hand.currentHandWeight = 0;
            snapToRest(hand);
            continue;
        }
        feelForSurface(hand);
        hand.handWeight = hand.surfaceFound && standsCalmly() ? 1 : 0;
        // Replaces the goal that `feelForSurface()` may have just set, as when a wall is in reach
        // but the character is in the air.
        if (hand.handWeight == 0) aimAtRest(hand);
        easeHand(hand);
    }
}

void handsOnSurfaceIKSystem::watchStance() {
    // `exchange` stores the new state and returns the old one, so each change is seen in just one
    // step.
    const bool wasOnGround = std::exchange(onGround, playerControllerManager->isPlayerOnGround());
    const bool wasCrouching = std::exchange(crouching, playerControllerManager->isCrouching());
    if (onGround && !wasOnGround) lastTimeOnGround = Clock::now();
    if (wasCrouching && !crouching) lastTimeCrouch = Clock::now();
}

bool handsOnSurfaceIKSystem::standsCalmly() const {
    // With a wait of 0.5 s, a landing at 10.0 keeps the hands down until 10.5. Leaving a crouch
    // starts a wait of its own, and both must be over.
    return onGround && Clock::now() >= lastTimeOnGround + waitTimeAfterGroundToCheckSurface && !crouching &&
           Clock::now() >= lastTimeCrouch + waitTimeAfterCrouchToCheckSurface &&
           !playerControllerManager->isPlayerDead();
}

void handsOnSurfaceIKSystem::feelForSurface(handsToSurfaceInfo& hand) const {
    Vec3 point, normal, direction;
    int hits = 0;
    for (multipleRayInfo& ray : hand.raycastTransformList) {
        if (!ray.raycastEnabled) continue;
        const RayHit hit = Physics::castRay(ray.raycastTransform->position(), ray.raycastTransform->forward(),
                                            ray.rayCastDistance, layerToAdjustHandsToSurfaces);
        ray.surfaceFound = static_cast<bool>(hit);
        if (!hit) continue;
        // Each ray keeps its own hit while the sum gathers them for the average.
        point += ray.hitPoint = hit.point;
        normal += ray.hitNormal = hit.normal;
        direction += ray.raycastTransform->forward();
        ++hits;
    }
    hand.surfaceFound = hits > 0;
    // Also keeps the divisions below from dividing by zero. The old goal stays for now, and
    // `onStep()` replaces it with the rest pose.
    if (!hand.surfaceFound) return;

    point /= hits;
    direction /= hits;
    const Vec3 shoulder = hand.raycastTransform->position();
    // The offset runs along the rays: positive goes into the surface, negative stays in front of
    // it. The averaged direction is not normalized, so rays that fan out shorten the offset; two
    // that are 60 degrees apart leave 0.87 of it.
    hand.handPosition = point + direction * hand.handSurfaceOffset;
    // Looks along the rays, then tips by the turn from the body's up to the surface normal. Facing
    // a wall with direction (1,0,0), normal (-1,0,0) and up (0,1,0), the hand's forward becomes
    // (0,1,0), up the wall, and its up (-1,0,0), out of it.
    hand.handRotation = Quat::fromTo(object->up(), normal / hits) * Quat::look(direction);
    hand.elbowPosition = (point + shoulder) / 2 - object->up() * elbowDrop;
    // A surface too close to the shoulder counts as none, since the arm would have to fold up to
    // touch it.
    if (hand.useMinDistance && distance(shoulder, hand.handPosition) < hand.minDistance) hand.surfaceFound = false;
}

void handsOnSurfaceIKSystem::easeHand(handsToSurfaceInfo& hand) {
    const float step = Clock::frameTime();
    // The walking speed applies only once the hand mostly lies on the surface. Until then it
    // reaches out at the normal speed, even on the move.
    const bool sliding = playerControllerManager->isPlayerMoving(minMovingInputToUseWalkSpeed) && hand.surfaceFound &&
                         hand.currentHandWeight > minIKWeightToUseWalkSpeed;
    currentMovementSpeed = lerp(currentMovementSpeed, sliding ? hand.walkingMovementSpeed : hand.movementSpeed,
                                step * movementSpeedLerpSpeed);

    // Each step covers a share of the gap that is left: at speed 5 and a step of 0.02 s, a tenth,
    // so 1 m shrinks to 0.9 and then 0.81.
    hand.currentHandPosition = lerp(hand.currentHandPosition, hand.handPosition, step * currentMovementSpeed);
    hand.currentHandRotation = lerp(hand.currentHandRotation, hand.handRotation, step * hand.rotationSpeed);
    hand.currentElbowPosition = lerp(hand.currentElbowPosition, hand.elbowPosition, step * currentMovementSpeed);
    hand.currentHandWeight = lerp(hand.currentHandWeight, hand.handWeight, step * weightLerpSpeed);
    // The weight itself is left alone, so a hand that is just starting to rise from 0 can still
    // grow past the threshold, and sets out from the rest pose.
    if (hand.currentHandWeight < restingWeight) snapToRest(hand);
}

void handsOnSurfaceIKSystem::aimAtRest(handsToSurfaceInfo& hand) const {
    hand.handPosition = hand.noSurfaceHandPosition->position();
    hand.handRotation = Quat::look(object->forward());
    hand.elbowPosition = hand.noSurfaceElbowPosition->position();
}

void handsOnSurfaceIKSystem::snapToRest(handsToSurfaceInfo& hand) const {
    aimAtRest(hand);
    // Moves the eased values too, or the hand would later glide in from wherever it was last used.
    hand.currentHandPosition = hand.handPosition;
    hand.currentHandRotation = hand.handRotation;
    hand.currentElbowPosition = hand.elbowPosition;
}

void handsOnSurfaceIKSystem::onIK() {
    if (!adjustHandsToSurfaces || isBusy) return;

    const Vec3 middle = object->position() + object->up();
    // A cube that reaches `maxHandsDistance` to each side of a point one unit above the
    // character's origin. Its corners are 1.73 times as far away.
    const Bounds reach = Bounds::around(middle, Vec3::one * (2 * maxHandsDistance));
    for (handsToSurfaceInfo& hand : handsToSurfaceInfoList) {
        Vec3& position = hand.currentHandPosition;
        for (int axis = 0; axis < 3; ++axis)
            if (std::isnan(position[axis]))
                position[axis] =
                    animator->bone(hand.isRightHand ? HumanBone::RightHand : HumanBone::LeftHand)->position()[axis];
        // `position` refers to the stored value, so the next step eases on from the clamped point.
        position = reach.closestPoint(position);
        animator->setIKGoal(hand.IKGoal, position, hand.currentHandRotation, hand.currentHandWeight);
        animator->setIKHint(hand.IKHint, hand.currentElbowPosition, hand.currentHandWeight);
        if (showGizmo) drawGizmos(hand);
    }
}

void handsOnSurfaceIKSystem::drawGizmos(const handsToSurfaceInfo& hand) const {
    // Green and yellow mark the goals, `gizmoColor` the eased values; the gap between them shows
    // how far the easing lags behind.
    DebugDraw::sphere(hand.handPosition, gizmoRadius, Color::green);
    DebugDraw::sphere(hand.elbowPosition, gizmoRadius, Color::yellow);
    DebugDraw::sphere(hand.currentHandPosition, gizmoRadius, gizmoColor);
    DebugDraw::sphere(hand.currentElbowPosition, gizmoRadius, gizmoColor);
}

} // namespace game
