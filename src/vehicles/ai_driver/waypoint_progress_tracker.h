#pragma once

#include "vehicles/ai_driver/waypoint_circuit.h"

namespace game {

class vehicleAINavMesh;

/// Moves a target ahead of its vehicle along a circuit, smoothly by distance or from waypoint to waypoint, and keeps
/// how far the vehicle has come. The vehicle's driver, if it has one, drives at the target.
class WaypointProgressTracker : public Component {
public:
    enum class ProgressStyle { SmoothAlongRoute, PointToPoint };

    Ref<WaypointCircuit> circuit;
    float lookAheadForTargetOffset = 5;    ///< Metres ahead of the reached distance at which the target sits.
    float lookAheadForTargetFactor = 0.1f; ///< Further metres ahead for each metre a second of speed.
    float lookAheadForSpeedOffset = 10;    ///< Metres ahead of the point whose direction turns the target.
    float lookAheadForSpeedFactor = 0.2f;
    ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
    float pointToPointThreshold = 4; ///< Metres from the target at which it moves to the next waypoint.

    WaypointCircuit::RoutePoint targetPoint;
    WaypointCircuit::RoutePoint speedPoint;
    WaypointCircuit::RoutePoint progressPoint; ///< Where the vehicle has come to on the route.

    Ref<Transform> target;
    float progressDistance = 0; ///< Metres along the route.
    int progressNum = 0;        ///< Waypoint aimed at, from waypoint to waypoint.
    Vec3 lastPosition;
    float speed = 0; ///< Metres a second, smoothed.
    Ref<vehicleAINavMesh> vehicleAI;

    void Reset();

    void onStart() override;
    void onFrame() override;

private:
    void followSmoothly();
    void followPointToPoint();
    /// Moves the reached distance on once the vehicle is past the route point there, by `share` of its lead.
    void advancePast(float share);
    void placeTargetAtWaypoint(int index);
};

} // namespace game
