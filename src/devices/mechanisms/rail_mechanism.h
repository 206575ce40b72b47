#pragma once

#include "game.h"

namespace game {

class grabbedObjectState;

/// An object that slides on a rail while the player holds it: pushed to its final point it engages for good; pulled
/// back to its stop point it is let go and parked; let go elsewhere it may slide back to its start. The grab pushes
/// it along its forward axis at `getDisplaceRailSpeed`.
class railMechanism : public Component {
public:
    // The rail's points; all are required.

    Ref<Transform> objectOnRail; ///< What slides.
    Ref<Transform> stopPosition;
    Ref<Transform> finalPosition;
    Ref<Transform> positionToMoveOnStop;
    Ref<Transform> positionToMoveOnFinal; ///< Also passed on the way to engaging.
    Ref<Transform> initialPositionTransform;

    // How it moves.

    bool checkIfFinalPositionReached = true; ///< Reaching the final point engages.
    bool usePositionToMoveOnFinal = false;   ///< Engaged, it moves on to `positionToMoveOnFinal`.
    bool resetToInitialPositionOndrop = false;
    float resetToInitialPositionSpeed = 0; ///< Metres a second.
    float displaceRailSpeed = 1;           ///< Metres a second of the grab's push.
    float movementSpeed = 2;               ///< Metres a second of parking and moving on.
    float multiplierValue = 1;             ///< Pace of the timed moves.
    float originalMultiplierValue = 1;

    // What it tells.

    EventList eventOnMechanismConnected;
    EventList eventOnMechanismStopped;
    bool useEventOnUsingRail = false;
    EventList eventOnUsingRail;
    bool useEventOnDropRail = false;
    EventList eventOnDropRail;
    bool moveObjectsWhileRailIsMoving = false;
    List<Ref<Transform>> objectsToMoveList; ///< Their local z follows the way made toward the final point.

    bool showGizmo = false;
    float gizmoRadius = 0.2f;
    float gizmoScale = 0.2f;

    // State.

    bool activated = false; ///< Engaged for good.
    bool usingRail = false; ///< Held.
    Vec3 initPos;
    float distanceToPositionToMoveOnFinal = 0;
    float distanceToFinalPosition = 0;
    float currentDistanceToStopPosition = 0;
    float currentDistanceToFinalPosition = 0;
    float currentDistanceToPositionToMoveOnFinal = 0;
    float currentTimer = 0; ///< The fraction of the running timed move.
    Ref<grabbedObjectState> currentGrabbedObject;

    void setUsingRailState(bool state);
    float getDisplaceRailSpeed() const { return displaceRailSpeed; }
    /// Lets go and moves to the final point, then engages.
    void engageRailAutomatically();
    void stopResetRoutine() { resetRoutine.stop(); }
    /// A slowing weapon: the pace falls to `factor` and the object goes back to its start.
    void setReducedVelocity(float factor);
    void setNormalVelocity() { multiplierValue = originalMultiplierValue; }
    void resetPosition(Ref<Transform> target, float speed, bool engageAfter);
    void engaged();
    void checkToDropObjectOnRail();

    void onStart() override;
    void onFrame() override;

private:
    LISTS_PRIVATE(railMechanism);

    void checkStopPoint();
    void checkFinalPoint();
    void moveFollowers();
    void drawGizmo() const;
    Sequence moveTo(Vec3 target, float speed, bool engageAfter);

    SequenceHandle resetRoutine;
};

} // namespace game
