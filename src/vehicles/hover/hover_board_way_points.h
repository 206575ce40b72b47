#pragma once

#include "game.h"

namespace platform {
class CapsuleCollider;
class Collider;
} // namespace platform

namespace game {

class hoverBoardController;
class vehicleHUDManager;

/// A rail for hover boards: a chain of waypoints that catches a driven board touching one of its triggers and
/// carries it, with its camera rig, from the nearest waypoint to the end of the chain, faster with forward input and
/// slower with backward input. At the end the board goes back to physics with a push; a jump leaves early.
class hoverBoardWayPoints : public Component {
public:
    struct wayPointsInfo {
        std::string Name;
        Ref<Transform> wayPoint;  ///< Its position is the waypoint.
        Ref<Transform> direction; ///< The waypoint's first child: forward along the travel, stretched to the span.
        Ref<CapsuleCollider> trigger;
        Ref<SceneObject> railMesh;
    };

    // Settings.

    List<wayPointsInfo> wayPoints;    ///< In travel order.
    Ref<SceneObject> wayPointElement; ///< The template of one waypoint, for authoring.
    float movementSpeed = 0;          ///< m/s
    bool moveInOneDirection = false;  ///< Kept with the rail: travel always runs toward the end.
    float extraRotation = 0;          ///< Degrees added to the travel orientation about the board's up.
    float forceAtEnd = 0;             ///< Forward impulse per kilogram when the chain ends.
    float railsOffset = 0;            ///< m: the local height of each rail mesh (layout pass).
    float extraScale = 0;             ///< Extra stretch of a direction marker, as a share of the span.
    float triggerRadius = 0;          ///< m, given to each waypoint's trigger (layout pass).
    std::string vehicleTag = "vehicle";
    bool modifyMovementSpeedEnabled = true;
    float maxMovementSpeed = 2;    ///< Speed multiplier approached with forward input...
    float minMovementSpeed = 0.1f; ///< ...and with backward input.
    float modifyMovementSpeed = 5; ///< Rate of the multiplier's change.
    bool showGizmo = false;        ///< The layout pass runs.
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor;
    bool showVertexHandles = false;

    // What it keeps.

    bool inside = false; ///< A board is held.
    int i = 0;
    Ref<SceneObject> currentVehicle;
    Ref<SceneObject> currentvehicleCamera; ///< The held board's camera rig.
    SequenceHandle movement;
    bool moving = false; ///< The travel runs.
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<hoverBoardController> currentHoverBoardController;
    float currentVerticalDirection = 0;
    float speedMultiplier = 1;      ///< Kept from one ride to the next.
    float currentMovementSpeed = 0; ///< m/s

    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

    /// Takes the board (true) or gives it back (false); `auto` pushes it on at the end of the chain.
    void pickOrReleaseVehicle(bool state, bool autoRelease);
    Sequence moveThroughWayPoints();

    // Authoring.

    void addNewWayPoint();
    void addNewWayPointAtIndex(int index);
    void removeWaypoint(int index);
    void renameAllWaypoints();
    void updateComponent() {}
    /// The layout pass: markers point at the next waypoint and stretch to the span; triggers and rail meshes take
    /// the rail's sizes. It also draws the chain.
    void DrawGizmos();

private:
    int startIndex() const;
    void travelToward(Vec3 target, Quat goal);
    Ref<Transform> createWayPoint(Vec3 position, int number);
    wayPointsInfo recordOf(Ref<Transform> wayPoint, int number) const;
    void layOut(int index);
};

} // namespace game
