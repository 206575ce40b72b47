// Following the path to the target.

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/point_and_click/player_nav_mesh_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/line_renderer.h"

namespace game {
namespace {

constexpr float fullSpeedDistance = 20; ///< A friend who is nearer than this is approached more slowly.
constexpr float deadEndDistance = 2;    ///< How far short of the end of a partial path the walk stops.
constexpr float lookSpeed = 10;

Color colorOf(PathStatus status) {
    return status == PathStatus::complete ? Color::white : status == PathStatus::partial ? Color::yellow : Color::red;
}

} // namespace

void playerNavMeshSystem::walk() {
    if (onGround) lookingPathAfterJump = false;
    if (checkingToResumeNavmesh) {
        // Landing releases the agent and ends the wait together, but this frame still returns, so
        // walking starts again on the next one.
        if (onGround) agent->stopped = checkingToResumeNavmesh = false;
        return;
    }
    if (!targetToReach || !agent->isEnabled()) {
        stand();
        return;
    }
    const float currentDistanceToTarget = distance(object->position(), targetToReach->position());
    // Tested before any planning, so a target that is already close enough costs no path and no
    // step.
    if (currentDistanceToTarget <= currentMinDistance()) {
        arrive();
        return;
    }

    followingTarget = true;
    const Quat toTarget = Quat::look(targetToReach->position() - rayCastPosition->position(), object->up());
    // Turns by a share of the angle that is left: a frame of 0.02 s closes 0.2 of it, so the turn
    // slows toward its end.
    rayCastPosition->setRotation(slerp(rayCastPosition->rotation(), toTarget, Clock::frameTime() * lookSpeed));
    // Over a gap there is no mesh to plan from, so the plan stands until the landing.
    if (!lookingPathAfterJump) {
        const Vec3 currentTargetPosition = targetToReach->position() + targetToReach->up() * positionOffset;
        setAgentDestination(currentTargetPosition);
        updateCurrentNavMeshPath(currentTargetPosition);
    }
    const bool slows = smoothSpeedWhenCloseToTarget && targetIsFriendly && !targetIsObject;
    // A friend 10 metres away is approached at half speed. At 1 metre the ratio would be 0.05, and
    // the lower limit of 0.1 keeps the player from creeping ever more slowly without arriving.
    followPath(slows ? clamp(currentDistanceToTarget / fullSpeedDistance, 0.1f, 1) : 1);
    drawPath();
}

float playerNavMeshSystem::currentMinDistance() const {
    // The element's own distance wins over the target type, and an object wins over a surface.
    if (useCustomElementMinDistance) return customElementMinDistance;
    if (targetIsObject) return minDistanceToObjects;
    if (targetIsSurface) return minDistanceToSurface;
    return targetIsFriendly ? minDistanceToFriend : minDistanceToEnemy;
}

void playerNavMeshSystem::arrive() {
    offerDevice();
    stand();
    removeTarget();
}

void playerNavMeshSystem::followPath(float navSpeed) {
    // The agent may sit on an object of its own. The motor moves only the player, so the agent has
    // to be brought along before its velocity is read.
    if (agent->object != object) agent->object->setPosition(object->position());
    // True for one frame per link: the flag set below holds it back until walk() sees the ground
    // again.
    const bool jump = agent->isOnLink() && !lookingPathAfterJump;
    if (jump) lookingPathAfterJump = true;

    const NavPath& path = currentNavMeshPath;
    // A complete path is walked to its end. A partial one is walked only while its last corner is
    // more than 2 metres away, so the player does not push against the place where it breaks off.
    const bool goesOn = path.status == PathStatus::complete ||
                        (path.exists() && distance(object->position(), path.corners.last()) > deadEndDistance);
    // The jump frame keeps its velocity even where the path says to stop, or the player would jump
    // on the spot.
    moveNavMesh(goesOn || jump ? agent->desiredVelocity() * navSpeed : Vec3::zero, false, jump);
}

// Standing goes through here too, with a zero move, so the motor gets fresh input and the camera
// keeps following rayCastPosition.
void playerNavMeshSystem::moveNavMesh(Vec3 move, bool crouch, bool jump) {
    AIMoveInput.moveInput = move;
    AIMoveInput.crouchInput = crouch;
    AIMoveInput.jumpInput = jump;
    playerControllerManager->Move(AIMoveInput);
    playerCameraManager->Rotate(rayCastPosition->forward());
}

void playerNavMeshSystem::setAgentDestination(Vec3 target) {
    // All three must hold to keep the plan. By default a target that moved 0.3 metres waits until
    // 0.5 s have passed, while one that moved 1.5 metres is planned for at once.
    const bool isRecent = agent->destination() &&
                          distance(target, lastTargetPosition) <= maxDistanceToRecalculatePath &&
                          Clock::now() <= lastTimeUpdateNavMeshPosition + updateNavMeshPositionRate;
    if (isRecent) return;
    agent->setDestination(target);
    lastTargetPosition = target;
    lastTimeUpdateNavMeshPosition = Clock::now();
}

void playerNavMeshSystem::updateCurrentNavMeshPath(Vec3 target) {
    // This path is kept apart from the agent's destination, with its own time and target. The
    // agent steers by its destination; this copy decides whether the walk goes on and what is
    // drawn.
    const bool isRecent = currentNavMeshPath.exists() &&
                          distance(target, lastPathTargetPosition) <= maxDistanceToRecalculatePath &&
                          Clock::now() <= lastTimeCalculatePath + calculatePathRate;
    if (isRecent) return;
    currentNavMeshPath = agent->calculatePath(target);
    lastPathTargetPosition = target;
    lastTimeCalculatePath = Clock::now();
}

void playerNavMeshSystem::drawPath() {
    if (!showPathRenderer) return;
    showLine(true);
    lineRenderer->setColor(colorOf(currentNavMeshPath.status));
    lineRenderer->points = currentNavMeshPath.corners;
}

void playerNavMeshSystem::stopFollowing() {
    // The exchange clears the agent's path only on the call that really ends a walk. The line is
    // hidden on every call.
    if (std::exchange(followingTarget, false) && agent->isEnabled()) agent->clearPath();
    showLine(false);
}

} // namespace game
