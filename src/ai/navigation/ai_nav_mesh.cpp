/*
 * Keeps the state that decides whether and toward what a computer character walks: its target, its
 * pauses, its partner and the order in force. The methods here mostly set flags and references,
 * and the walking code reads them on the next frame. A pause disables the agent, and a resume
 * enables it, waits a moment and then holds the walk until the character is on the ground. The
 * partner is told by named remote events when the character joins or leaves it, so leaving has to
 * be announced while the partner is still known.
 */
#include "ai/navigation/ai_nav_mesh.h"

#include "foundation/events/remote_event_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/line_renderer.h"

namespace game {

COMPONENT(AINavMesh,
          FIELDS(agent, playerControllerManager, playerCameraManager, rayCastPosition, (minDistanceToFriend, "m", 0),
                 (minDistanceToEnemy, "m", 0), (minDistanceToObjects, "m", 0), (minDistanceToMoveBack, "m", 0),
                 (patrolSpeed, "", 0), runFromTarget, (maxDistanceToRecalculatePath, "m", 0),
                 (updateNavMeshPositionRate, "s", 0), (calculatePathRate, "s", 0), smoothSpeedWhenCloseToTarget,
                 showPathRenderer, showGizmo, useDynamicObstacleDetection, dynamicObstacleLayer,
                 (dynamicAvoidSpeed, "1/s", 0), addAIToFriendListManagerEventName, removeAIToFriendListManagerEventName,
                 eventToPauseAI, eventToResumeAI, eventOnPartnerFound, eventOnDeath),
          STATE(currentTarget, targetIsFriendly, targetIsObject, patrolling, patrollingPaused, navMeshPaused,
                followingTarget, usingSamplePosition, checkingToResumeNavmesh, onGround, (navSpeed, "", 0), attacking,
                following, waiting, hiding),
          METHODS(setTarget, removeTarget, setPatrolState, setPatrolSpeed, avoidTarget, setAvoidTargetState,
                  setPatrolPauseState, lookAtTaget, setOnGroundState, isFollowingTarget, pauseAI, startOverride,
                  stopOverride, overrideTurretControlState, jumpStart, jumpEnded, recalculatePath, setAIStateToDead,
                  partnerFound, removeFromPartnerList, removePartner, attack, follow, wait, hide, isCharacterAttacking,
                  isCharacterFollowing, isCharacterWaiting, isCharacterHiding));

void AINavMesh::onStart() {
    // A line that the character already has is someone else's: the path is then not drawn.
    if (showPathRenderer && !object->get<LineRenderer>()) {
        // Stays empty when the character brought its own line, and showPath and drawPath then do
        // nothing.
        lineRenderer = object->add<LineRenderer>();
        lineRenderer->setWidth(0.5f);
        lineRenderer->setColor(pathColor);
        lineRenderer->castsShadows = false;
        lineRenderer->setEnabled(false);
    }
    // setExtraMinDistanceState adds to these start values, so repeated calls don't pile up.
    originalMinDistanceToFriend = minDistanceToFriend;
    originalMinDistanceToEnemy = minDistanceToEnemy;
}

void AINavMesh::setTargetType(bool isFriendly, bool isObject) {
    targetIsFriendly = isFriendly;
    targetIsObject = isObject;
    // Only a friendly target clears the order; for an enemy the order flags stay as they were,
    // which lets attack() remain in force.
    if (isFriendly) setCharacterStates(false, false, false, false);
}

// With a start distance of 3 and an extra of 2, a true state gives 5 however often it is set, and
// false gives 3 again. The stop distance for objects is not touched.
void AINavMesh::setExtraMinDistanceState(bool state, float extra) {
    minDistanceToFriend = originalMinDistanceToFriend + (state ? extra : 0);
    minDistanceToEnemy = originalMinDistanceToEnemy + (state ? extra : 0);
}

// Pausing.

void AINavMesh::pauseAI(bool state) {
    // onFrame tests this flag before it walks, so a pause holds even without an agent.
    navMeshPaused = state;
    if (state && agent && agent->isEnabled()) {
        // The agent is stopped while it is still enabled; resumeSoon releases it after it has been
        // enabled again.
        agent->stopped = true;
        agent->setEnabled(false);
    } else if (!state && agent && !agent->isEnabled()) {
        agent->setEnabled(true);
        restart(waitToResumeRoutine, resumeSoon());
    }
    // The events fire on each call, even when the agent was already in the state asked for.
    if (state)
        eventToPauseAI();
    else
        eventToResumeAI();
    showPath(!state && showPathRenderer);
}

Sequence AINavMesh::resumeSoon() {
    co_await seconds(0.0001f);
    // A new pause during the wait may have disabled the agent again, and it must then stay
    // stopped.
    if (agent->isEnabled()) agent->stopped = false;
    // From here walk() gives no movement until onGround is set, and then clears this flag itself.
    checkingToResumeNavmesh = true;
}

void AINavMesh::showPath(bool state) {
    if (lineRenderer) lineRenderer->setEnabled(state);
}

// Links and the path.

void AINavMesh::jumpEnded() {
    // The agent has to be enabled before it can complete the link and go on.
    agent->setEnabled(true);
    agent->completeLink();
    // Lifts a pause too, but without eventToResumeAI.
    agent->stopped = lookingPathAfterJump = navMeshPaused = false;
}

void AINavMesh::recalculatePath() {
    // Only releases the agent. The new path itself comes from updateCurrentNavMeshPath, at its own
    // rate.
    if (agent->isEnabled()) agent->stopped = false;
}

Vec3 AINavMesh::getMovementDirection() {
    if (pathCorners.empty()) return Vec3::zero;
    // Drops at most one corner per call, from the same list that is walked and drawn. Once the
    // list is empty, updateCurrentNavMeshPath plans anew without waiting for its interval.
    if (distance(pathCorners[0], object->position()) < 0.1f) pathCorners.removeAt(0);
    return pathCorners.empty() ? Vec3::zero : (pathCorners[0] - object->position()).normalized();
}

// The partner and the orders.

void AINavMesh::partnerFound(Ref<Transform> newPartner) {
    // The new partner must not be null, as its components are read below.
    partner = currentTarget = newPartner;
    // chooseDestination looks at patrolling first, so a patrol left on would ignore the stop
    // distance for a friend.
    patrolling = false;
    eventOnPartnerFound();
    partnerRemoteEventSystem = partner->get<remoteEventSystem>();
    if (partnerRemoteEventSystem)
        partnerRemoteEventSystem->callRemoveEventWithSceneObject(addAIToFriendListManagerEventName, object);
}

void AINavMesh::removeFromPartnerList() {
    if (partner && partnerRemoteEventSystem)
        partnerRemoteEventSystem->callRemoveEventWithTransform(removeAIToFriendListManagerEventName, object);
}

void AINavMesh::removePartner() {
    if (!partner) return;
    // Must come before the partner is cleared, or the call would find nobody to tell.
    removeFromPartnerList();
    // A target other than the partner, such as one set by attack(), is kept.
    if (currentTarget == partner) currentTarget = nullptr;
    partner = nullptr;
}

void AINavMesh::attack(Ref<Transform> target) {
    // Sets the target but not its kind, so the stop distance still follows the flags last given to
    // setTargetType.
    currentTarget = target;
    setCharacterStates(true, false, false, false);
}

void AINavMesh::follow(Ref<Transform> target) {
    currentTarget = target;
    followingTarget = true;
    setCharacterStates(false, true, false, false);
}

void AINavMesh::wait(Ref<Transform>) {
    // Without a target walk() makes the character stand.
    currentTarget = nullptr;
    setCharacterStates(false, false, true, false);
}

void AINavMesh::hide(Ref<Transform> target) {
    currentTarget = target;
    setCharacterStates(false, false, false, true);
}

// Overwrites all four flags, so each order replaces the one before it.
void AINavMesh::setCharacterStates(bool attack, bool follow, bool wait, bool hide) {
    attacking = attack;
    following = follow;
    waiting = wait;
    hiding = hide;
}

} // namespace game
