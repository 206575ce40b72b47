// Choosing where to go each frame, and following the path there.

#include "ai/navigation/ai_nav_mesh.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/render/debug_draw.h"
#include "platform/render/line_renderer.h"

namespace game {
namespace {

constexpr float fullSpeedDistance = 20; ///< m: a partner nearer than this is approached more slowly.
constexpr float fleeFactor = 10;        ///< A flight aims this many times the present distance beyond the target.
constexpr float sampleRadius = 4;       ///< m round a point that cannot be reached, for one that can.
constexpr float deadEndDistance = 2;    ///< m short of the end of a partial path, the walk stops.
constexpr float cornerReached = 0.1f;   ///< m

Color colorOf(PathStatus status) {
    switch (status) {
    case PathStatus::complete: return Color::white;
    case PathStatus::partial: return Color::yellow;
    case PathStatus::invalid: return Color::red;
    }
    // Reached only by a value outside the enumeration.
    return Color::red;
}

} // namespace

void AINavMesh::onFrame() {
    if (showGizmo) {
        DebugDraw::sphere(currentDestinationPosition, 1, Color::red);
        DebugDraw::sphere(samplePosition, 1, Color::green);
    }
    // No input goes to the motor from here while paused. The sample point is given up, so after
    // the resume the walk aims at the real target again.
    if (navMeshPaused) {
        usingSamplePosition = false;
        stopFollowing();
        return;
    }
    walk();
}

// The order matters: a pending resume is settled first, then the lack of a target or agent, then
// the destination, then the path to it, and only then the movement along that path.
void AINavMesh::walk() {
    if (onGround) lookingPathAfterJump = false;
    if (checkingToResumeNavmesh) {
        // The frame that finds the ground only releases the agent; walking starts on the next one.
        if (onGround) agent->stopped = usingSamplePosition = checkingToResumeNavmesh = false;
        return;
    }
    if (!currentTarget || !agent->isEnabled()) {
        stand();
        usingSamplePosition = false;
        stopFollowing();
        return;
    }
    if (!chooseDestination()) return;

    // Over a link there is no mesh to plan from, so the destination stands until the landing.
    if (!usingSamplePosition && !lookingPathAfterJump) {
        // While a sample point is in use this is skipped, so currentDestinationPosition keeps the
        // sample point instead of the unreachable goal.
        setAgentDestination(currentTargetPosition);
        currentDestinationPosition = currentTargetPosition;
    }
    if (!updateCurrentNavMeshPath(currentDestinationPosition)) findReachablePoint();
    // Tested after the search above, which may have set the flag in this same frame.
    if (usingSamplePosition) followSamplePoint();
    followPath();
    drawPath();
}

bool AINavMesh::chooseDestination() {
    currentPosition = object->position();
    targetCurrentPosition = currentTarget->position();
    currentDistanceToTarget = distance(currentPosition, targetCurrentPosition);
    const float d = currentDistanceToTarget;
    followingTarget = true;
    // A patrol has no stop distance: it heads for the target however near it is. While paused at a
    // waypoint its speed is 0, yet the path is still kept up to date.
    if (patrolling) {
        currentTargetPosition = aboveTarget();
        navSpeed = patrollingPaused ? 0 : patrolSpeed;
        return true;
    }

    if (runFromTarget) {
        targetOffset = awayFromTarget();
        // At 5 m from the target the goal lies 50 m from it, on the character's side.
        currentTargetPosition = aboveTarget() + targetOffset * d * fleeFactor;
        // Slower the farther it has got: full speed up to 20 m, half at 40 m and never below a
        // tenth.
        navSpeed = smoothSpeedWhenCloseToTarget ? clamp(fullSpeedDistance / d, 0.1f, 1) : 1;
    } else {
        currentMinDistance = stopDistance();
        // With a stop distance of 3 and a move-back distance of 1, it walks in from 5 m, stands at
        // 2 m, and from 0.5 m backs off toward a point 2 m from the target.
        if (d > currentMinDistance) {
            currentTargetPosition = aboveTarget();
            // Half speed at 10 m; below 2 m the lower bound of 0.1 keeps it moving.
            navSpeed = smoothSpeedWhenCloseToTarget ? clamp(d / fullSpeedDistance, 0.1f, 1) : 1;
        } else if (d >= minDistanceToMoveBack) {
            arrive();
            return false;
        } else {
            targetOffset = awayFromTarget();
            // The extra metre puts the goal beyond the move-back limit, so that it does not stop
            // right on the edge and back off again at once.
            currentTargetPosition = aboveTarget() + targetOffset * (minDistanceToMoveBack + 1);
            navSpeed = clamp(d / fullSpeedDistance, 0.1f, 1);
        }
    }
    // Only the partner is approached at a speed that depends on the distance.
    if (!targetIsFriendly || targetIsObject) navSpeed = 1;
    return true;
}

float AINavMesh::stopDistance() const {
    if (targetIsObject) return minDistanceToObjects;
    return targetIsFriendly ? minDistanceToFriend : minDistanceToEnemy;
}

Vec3 AINavMesh::aboveTarget() const { return targetCurrentPosition + currentTarget->up() * positionOffset; }

Vec3 AINavMesh::awayFromTarget() const {
    // On the target's very spot there is no side to go to.
    if (currentDistanceToTarget == 0) return Vec3::zero;
    // Dividing by the distance already measured gives length 1.
    return (currentPosition - targetCurrentPosition) / currentDistanceToTarget;
}

void AINavMesh::arrive() {
    stand();
    // With followingTarget off, a later stopFollowing leaves the agent's path alone.
    followingTarget = usingSamplePosition = false;
    // An object is reached once and then forgotten. A friend or enemy stays the target, so the
    // walk goes on when it moves away.
    if (targetIsObject) currentTarget = nullptr;
    showPath(false);
}

void AINavMesh::findReachablePoint() {
    const int count = pathCorners.size();
    // The last corner but one is tried first: for corners A, B, C, D that is C. With fewer than
    // two corners the destination itself is used.
    const Vec3 probe = count >= 2 ? pathCorners[count - 2] : currentDestinationPosition;
    usingSamplePosition = true;
    const std::optional<Vec3> found = Navigation::nearestPoint(probe + Vec3::up, sampleRadius, agent->areaMask);
    // With no point found, or the same one as before, the present path is kept.
    if (!found || *found == samplePosition) return;
    samplePosition = currentDestinationPosition = *found;
    // The result is not needed, since followPath reads the status of the path. A point close to
    // the last planned one counts as recent and leaves that path in place.
    updateCurrentNavMeshPath(*found);
}

void AINavMesh::followSamplePoint() {
    agent->object->setPosition(currentPosition);
    // Goes straight to the agent, past the distance and time limits in setAgentDestination.
    agent->setDestination(lastPathTargetPosition);
    // The sample point is given up once the agent is within 0.1 m of it, or once the goal lies too
    // far from the point planned for. From the next frame walk() aims at the goal again.
    if (agent->remainingDistance() < cornerReached ||
        distance(lastPathTargetPosition, currentTargetPosition) > maxDistanceToRecalculatePath)
        usingSamplePosition = false;
}

void AINavMesh::followPath() {
    if (!currentNavMeshPath) return;
    pathColor = colorOf(currentNavMeshPath->status);
    // A navSpeed of 0, as in a paused patrol, still hands the motor an input, but one of length
    // zero.
    const Vec3 move = agent->desiredVelocity() * navSpeed;
    switch (currentNavMeshPath->status) {
    case PathStatus::complete: moveNavMesh(move, false, false); break;
    case PathStatus::partial:
        // At the end of what can be reached it stands, rather than press against the gap.
        moveNavMesh(distance(object->position(), pathCorners.last()) > deadEndDistance ? move : Vec3::zero, false,
                    false);
        break;
    case PathStatus::invalid: break; // The motor keeps the last input.
    }
    // The flag limits the jump to one until walk() sees the ground or jumpEnded() clears it. This
    // input comes after the plain one of the same frame.
    if (agent->isOnLink() && !lookingPathAfterJump) {
        lookingPathAfterJump = true;
        moveNavMesh(move, false, true);
    }
}

void AINavMesh::setAgentDestination(Vec3 destination) {
    // At the default limits, a goal that moved 0.4 m within 0.2 s is not sent, while one that
    // moved 1.5 m is sent at once.
    const bool isRecent = distance(destination, lastTargetPosition) <= maxDistanceToRecalculatePath &&
                          Clock::now() - lastTimeUpdateNavMeshPosition <= updateNavMeshPositionRate;
    // Done on every call, even when the destination is not sent, because the agent must stay at
    // the character that the motor moves.
    agent->object->setPosition(object->position());
    if (isRecent) return;
    // Stored only when sent, so small steps add up: with a limit of 1 m, the third step of 0.4 m
    // in one direction triggers a new request.
    lastTargetPosition = destination;
    agent->setDestination(destination);
    lastTimeUpdateNavMeshPosition = Clock::now();
}

bool AINavMesh::updateCurrentNavMeshPath(Vec3 destination) {
    // An empty corner list forces a new path whatever the distance and time.
    const bool isRecent = distance(destination, lastPathTargetPosition) <= maxDistanceToRecalculatePath &&
                          !pathCorners.empty() && Clock::now() - lastTimeCalculatePath <= calculatePathRate;
    // A kept path counts as good even if it was partial, so findReachablePoint runs only on frames
    // that planned a new path.
    if (isRecent) return true;
    lastPathTargetPosition = destination;
    // Also puts the agent back at the character, so the path is planned from where the character
    // stands.
    setAgentDestination(destination);
    currentNavMeshPath = agent->calculatePath(destination);
    pathCorners = currentNavMeshPath->corners;
    lastTimeCalculatePath = Clock::now();
    return currentNavMeshPath->status == PathStatus::complete;
}

void AINavMesh::stopFollowing() {
    // followingTarget is cleared right after, so the path is cleared once and not on each idle
    // frame.
    if (followingTarget && agent->isEnabled()) agent->clearPath();
    followingTarget = false;
    showPath(false);
}

void AINavMesh::drawPath() {
    // The line is made only in onStart, so switching showPathRenderer on later draws nothing if
    // none was made then.
    if (!showPathRenderer || !lineRenderer) return;
    showPath(true);
    lineRenderer->setColor(pathColor);
    lineRenderer->points = pathCorners;
}

} // namespace game
