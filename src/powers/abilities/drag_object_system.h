#pragma once

#include "game.h"

namespace platform {
class Animator;
class RigidBody;
} // namespace platform

namespace game {

class playerInputManager;

/// Sits on a heavy object (a crate, a cart) that the player pushes and pulls along the ground. Scene wiring names the
/// player and starts and ends the drag; the object first slides and turns to a place in front of the player, then
/// follows that place every step, keeping its heading to the player's, and carries an obstacle trigger ahead of it
/// in the way the player walks.
class dragObjectSystem : public Component {
public:
    // Settings.

    Ref<RigidBody> mainRigidbody;
    float distanceToPlayer = 0;         ///< m in front of the player at which the object is held.
    Ref<Transform> playerDragPosition;  ///< The grip point, put where the player stands once the object is in place.
    Ref<Transform> rightIKHandPosition; ///< Hand targets for the player's arms, which the scene hands on.
    Ref<Transform> leftIKHandPosition;
    float checkObstacleRaycastDistance = 0; ///< m ahead of the object at which the obstacle trigger goes.
    Ref<Collider> obstacleTrigger;
    float dragObjectSpeed = 36;          ///< 1/s: the share of the way to its place that the object makes in a second.
    float minDistanceToDropObject = 1;   ///< m between the player and the grip point that counts as too far.
    float adjustObjectPositionSpeed = 5; ///< m/s of the slide into place.
    EventList eventOnFarFromObject;      ///< Every step while the player is too far.

    // State.

    bool objectGrabbed = false;
    bool obstacleFound = false;
    float playerDistance = 0;             ///< m from the grip point, this step.
    bool adjustingObjectPosition = false; ///< The slide into place runs; the drag waits.
    float extraAngle = 0;                 ///< Degrees of the object's heading from the player's: a multiple of 90.
    Ref<Transform> mainTransform;
    Ref<Transform> currentPlayerTransform;
    Ref<Animator> animator;
    Ref<playerInputManager> playerInput;
    Vec2 axisValues; ///< The player's movement input this step.
    Vec3 rigidbodyPosition;
    Vec3 currentPoint;
    Vec3 objectPosition;       ///< Where the object is led to.
    Vec3 objectDirection;      ///< The movement input in the world.
    Vec3 objectRotation;       ///< Degrees.
    float objectXPosition = 0; ///< m the place trails toward the body, at most 0.1 on each axis.
    float objectZPosition = 0;
    SequenceHandle objectMovement;

    // Scene wiring.

    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void grabObject();
    void dropObject() { objectGrabbed = false; }
    /// An obstacle ahead holds the object still.
    void setObstacleFoundState(bool state);
    /// The drag then waits until the next grab.
    void stopTranslateObjectToGrabPosition() { objectMovement.stop(); }

    void onStart() override;
    void onStep() override;

private:
    void translateObjectToGrabPosition();
    Sequence adjustObjectPosition();
    /// Degrees of the turn that gives the object a heading a multiple of 90 away from the player's.
    float snappedHeading() const;
    void computeFollowTarget();
    void moveObstacleTrigger();
};

} // namespace game
