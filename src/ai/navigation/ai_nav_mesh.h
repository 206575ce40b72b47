#pragma once

#include "ai/navigation/ai_nav_mesh_move_info.h"
#include "game.h"
#include "platform/navigation/nav_path.h"
#include "platform/physics/ray_hit.h"

#include <optional>

namespace platform {
class LineRenderer;
class NavAgent;
} // namespace platform

namespace game {

class playerCamera;
class playerController;
class remoteEventSystem;

/// Moves a computer character toward its target on the navigation mesh, one frame of motor input at a time. The agent
/// only plans; the motor that the player uses does the walking. It also keeps the orders that the player gives an ally.
/// See docs/ai.md.
class AINavMesh : public Component {
public:
    // Collaborators on the character.

    Ref<NavAgent> agent; ///< On a child; put back at the character whenever it is given a destination.
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> rayCastPosition; ///< Its forward is where the camera rig is told to look.

    // Where to stop, in metres from the target, by its kind.

    float minDistanceToFriend = 0;
    float minDistanceToEnemy = 0;
    float minDistanceToObjects = 0;
    float minDistanceToMoveBack = 0; ///< Nearer than this it backs away from the target.

    // Speed and planning.

    float patrolSpeed = 0;                    ///< Share of the desired velocity while on patrol.
    bool runFromTarget = false;               ///< Flees from the target instead of walking to it.
    float maxDistanceToRecalculatePath = 1;   ///< m: a goal that moved farther is planned for at once.
    float updateNavMeshPositionRate = 0.5f;   ///< s between two destinations handed to the agent.
    float calculatePathRate = 0.5f;           ///< s between two paths.
    bool smoothSpeedWhenCloseToTarget = true; ///< A partner is approached more slowly from nearer than 20 m.

    // Drawing the way.

    bool showPathRenderer =
        true; ///< A line along the path, white, yellow or red as it is complete, partial or invalid.
    bool showGizmo = false;

    // Steering round bodies that the mesh does not know.

    bool useDynamicObstacleDetection = false;
    LayerMask dynamicObstacleLayer;
    float dynamicAvoidSpeed = 4; ///< 1/s: how fast the heading turns to the way round.

    // The partner's remote events, and what the scene hears.

    std::string addAIToFriendListManagerEventName = "Add AI To Friend List Manager";
    std::string removeAIToFriendListManagerEventName = "Remove AI From Friend List Manager";
    EventList eventToPauseAI;
    EventList eventToResumeAI;
    EventList eventOnPartnerFound;
    EventList eventOnDeath;

    // The target. Neither kind flag set means an enemy.

    Ref<Transform> currentTarget;
    bool targetIsFriendly = false;
    bool targetIsObject = false;

    // What it is doing.

    bool patrolling = false;
    bool patrollingPaused = false; ///< Waiting at a waypoint: planning goes on at speed 0.
    bool navMeshPaused = false;
    bool followingTarget = false;         ///< It walked toward a destination this frame.
    bool usingSamplePosition = false;     ///< The path runs to a reachable point near an unreachable goal.
    bool checkingToResumeNavmesh = false; ///< After a pause it waits for the ground.
    bool onGround = false;                ///< Told every frame by the brain.
    float navSpeed = 1;                   ///< Share of the agent's desired velocity handed to the motor.

    // The ally's order in force; the order operations set at most one.

    bool attacking = false;
    bool following = false;
    bool waiting = false;
    bool hiding = false;

    // Targets, as the brain and the messages "setTarget", "removeTarget", "setPatrolState" and "setPatrolSpeed" set
    // them.

    void setTarget(Ref<Transform> target) { currentTarget = target; }
    void removeTarget() { currentTarget = nullptr; }
    void setPatrolState(bool state) { patrolling = state; }
    void setPatrolSpeed(float value) { patrolSpeed = value; }
    void avoidTarget(Ref<Transform> target) { currentTarget = target; }
    void setAvoidTargetState(bool state) { runFromTarget = state; }
    /// A friendly target also ends the ally's order.
    void setTargetType(bool isFriendly, bool isObject);
    void setPatrolPauseState(bool state) { patrollingPaused = state; }
    void lookAtTaget(bool state) { AIMoveInput.lookAtTarget = state; }
    void setOnGroundState(bool state) { onGround = state; }
    /// Widens the friend and enemy stop distances by `extra` metres over those of the start, or puts them back.
    void setExtraMinDistanceState(bool state, float extra);
    bool isFollowingTarget() const { return followingTarget; }

    // Pausing: while grabbed, or while the player steers it from afar.

    /// A resume walks on only once the character stands on the ground.
    void pauseAI(bool state);
    void startOverride() { pauseAI(true); }
    void stopOverride() { pauseAI(false); }
    void overrideTurretControlState(bool state) { pauseAI(state); }

    // Jumps at links, and the path.

    void jumpStart() {}
    void jumpEnded();
    void recalculatePath();
    void setAIStateToDead() { eventOnDeath(); }
    /// Toward the first corner of the path that is not underfoot; zero without one.
    Vec3 getMovementDirection();

    // The partner, and the orders of the player's ally list.

    void partnerFound(Ref<Transform> newPartner);
    void removeFromPartnerList();
    void removePartner();
    void attack(Ref<Transform> target);
    void follow(Ref<Transform> target);
    /// Stands where it is: the argument is not used.
    void wait(Ref<Transform> target);
    /// Walks to a hiding position.
    void hide(Ref<Transform> target);
    void setCharacterStates(bool attack, bool follow, bool wait, bool hide);
    bool isCharacterAttacking() const { return attacking; }
    bool isCharacterFollowing() const { return following; }
    bool isCharacterWaiting() const { return waiting; }
    bool isCharacterHiding() const { return hiding; }

    /// Hands one frame of movement to the motor, bent round obstacles when that is on, and the look to the rig.
    void moveNavMesh(Vec3 move, bool crouch, bool jump);

    void onStart() override;
    void onFrame() override;

private:
    // ai_nav_mesh.cpp
    Sequence resumeSoon();
    void showPath(bool state);

    // walking.cpp
    void walk();
    /// False when it arrived, and the frame's work is done.
    bool chooseDestination();
    float stopDistance() const;
    void arrive();
    void findReachablePoint();
    void followSamplePoint();
    void followPath();
    void setAgentDestination(Vec3 destination);
    /// False when the path does not reach its end.
    bool updateCurrentNavMeshPath(Vec3 destination);
    void stopFollowing();
    void drawPath();
    void stand() { moveNavMesh(Vec3::zero, false, false); }
    /// The target's position, raised a little along its up.
    Vec3 aboveTarget() const;
    /// From the target to the character, of length 1; zero when they stand on one point.
    Vec3 awayFromTarget() const;

    AINavMeshMoveInfo AIMoveInput;
    Vec3 currentTargetPosition;      ///< The destination chosen this frame.
    Vec3 currentDestinationPosition; ///< Where the path is planned to.
    Vec3 lastTargetPosition;
    float lastTimeUpdateNavMeshPosition = 0;
    Vec3 lastPathTargetPosition;
    float lastTimeCalculatePath = 0;
    std::optional<NavPath> currentNavMeshPath; ///< None before the first request.
    List<Vec3> pathCorners;
    Vec3 samplePosition;
    float positionOffset = 0.1f;
    Vec3 currentPosition;
    Vec3 targetCurrentPosition;
    float currentDistanceToTarget = 0;
    float currentMinDistance = 0;
    Vec3 targetOffset;
    float originalMinDistanceToFriend = 0;
    float originalMinDistanceToEnemy = 0;
    bool lookingPathAfterJump = false; ///< Crossing a link: the destination stays until it lands.
    Ref<Transform> partner;
    Ref<remoteEventSystem> partnerRemoteEventSystem;
    Color pathColor = Color::white;
    Ref<LineRenderer> lineRenderer;
    SequenceHandle waitToResumeRoutine;

    // avoiding.cpp
    Vec3 steerRoundObstacles(Vec3 move);
    /// True when it finds one, and starts avoiding it.
    bool lookForObstacle(Vec3 move);
    void avoidObstacle();
    /// Along the character's forward turned by `degrees` about its up; empty when nothing is in `length`.
    RayHit castFeeler(float degrees, float length) const;
    Vec3 turned(Vec3 direction, float degrees) const;

    bool obstacelDetected = false;
    bool moveToRight = true;
    Vec3 avoidDirection;
    Vec3 newMoveDirection;
    Vec3 currentMoveDirection;
};

} // namespace game
