// Handing movement to the motor, bent round bodies that the navigation mesh does not know of. Feeler rays start a
// metre up and are turned about the character's up: positive angles to its right.

#include "ai/navigation/ai_nav_mesh.h"
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/physics.h"

namespace game {
namespace {

constexpr float feelerHeight = 1; ///< m above the character's feet.
constexpr float aheadLength = 3;  ///< m: also the nearest distance that counts while avoiding.

/// The sharper the nearer the obstacle is.
float avoidingTurn(float nearest) {
    if (nearest < 1) return 85;
    if (nearest < 2) return 65;
    if (nearest < 3) return 45;
    return 30;
}

} // namespace

void AINavMesh::moveNavMesh(Vec3 move, bool crouch, bool jump) {
    if (useDynamicObstacleDetection) move = steerRoundObstacles(move);
    AIMoveInput.setMove(move, crouch, jump);
    playerControllerManager->Move(AIMoveInput);
    playerCameraManager->Rotate(rayCastPosition->forward());
}

Vec3 AINavMesh::steerRoundObstacles(Vec3 move) {
    if (move == Vec3::zero)
        newMoveDirection = Vec3::zero;
    else if (obstacelDetected || lookForObstacle(move))
        avoidObstacle();
    else
        newMoveDirection = move;
    currentMoveDirection = lerp(currentMoveDirection, newMoveDirection, Clock::frameTime() * dynamicAvoidSpeed);
    return currentMoveDirection;
}

bool AINavMesh::lookForObstacle(Vec3 move) {
    // A wall on the right, near or ahead, sends it round by the left.
    bool found = true;
    if (castFeeler(0, aheadLength)) {
        if (castFeeler(60, aheadLength)) moveToRight = false;
    } else if (castFeeler(60, 0.5f)) {
        moveToRight = false;
    } else if (castFeeler(-60, 0.5f)) {
        // It goes round by the right.
    } else if (castFeeler(90, 1)) {
        moveToRight = false;
    } else {
        found = bool(castFeeler(-90, 1));
    }
    if (!found) return false;
    obstacelDetected = true;
    avoidDirection = move.normalized();
    return true;
}

void AINavMesh::avoidObstacle() {
    float nearest = aheadLength;
    bool any = false;
    for (const float degrees : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f}) {
        if (const RayHit hit = castFeeler(degrees, degrees == 0 ? aheadLength : 4)) {
            nearest = std::min(nearest, hit.distance);
            any = true;
        }
    }
    if (!any) {
        // The way is free: the heading eases back from where it was avoiding to.
        obstacelDetected = false;
        moveToRight = true;
        return;
    }
    const float angle = avoidingTurn(nearest);
    newMoveDirection = turned(avoidDirection, moveToRight ? angle : -angle).normalized();
}

RayHit AINavMesh::castFeeler(float degrees, float length) const {
    const Vec3 origin = object->position() + object->up() * feelerHeight;
    return Physics::castRay(origin, turned(object->forward(), degrees), length, dynamicObstacleLayer);
}

Vec3 AINavMesh::turned(Vec3 direction, float degrees) const { return Quat::euler(object->up() * degrees) * direction; }

} // namespace game
