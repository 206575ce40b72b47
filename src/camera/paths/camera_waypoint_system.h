#pragma once

#include "game.h"

namespace game {

class BezierSpline;

/// A fly-through: carries a camera from waypoint to waypoint, or along a spline whose joints the waypoints describe.
class cameraWaypointSystem : public Component {
public:
    struct cameraWaypointInfo {
        std::string Name;
        Ref<Transform> waypointTransform;
        bool rotateCameraToNextWaypoint = false; ///< Look at this waypoint on the way to it.
        bool usePointToLook = false;
        Ref<Transform> pointToLook;
        bool smoothTransitionToNextPoint = true; ///< Otherwise cut to it, and stay for `timeOnFixedPosition`.
        bool useCustomMovementSpeed = false;
        float movementSpeed = 0;
        bool useCustomRotationSpeed = false;
        float rotationSpeed = 0;
        float timeOnFixedPosition = 0;
        bool useCustomWaitTimeBetweenPoint = false;
        float waitTimeBetweenPoints = 0;
        bool useEventOnPointReached = false;
        EventList eventOnPointReached;
    };

    Ref<Transform> currentCameraTransform;
    List<Shared<cameraWaypointInfo>> waypointList;
    float waitTimeBetweenPoints = 0; ///< Seconds before leaving for each waypoint.
    float movementSpeed = 0;         ///< Metres a second. On a spline it multiplies the duration: higher is slower.
    float rotationSpeed = 0;
    bool useEventOnEnd = false;
    EventList eventOnEnd;

    bool useBezierCurve = false;
    Ref<BezierSpline> spline;
    float bezierDuration = 10;

    bool showGizmo = false;
    float gizmoRadius = 0;

    Ref<Transform> currentWaypoint;
    int currentWaypointIndex = 0;

    void setCurrentCameraTransform(Ref<SceneObject> camera) { currentCameraTransform = camera; }
    /// Stops the run; with `play`, starts anew toward the first waypoint from where the camera is.
    void checkMovementRoutine(bool play);

    // Authoring.

    void addNewWayPoint();
    /// After that index, or at the end for a negative one.
    void addNewWayPoint(int insertAtIndex);
    void renameAllWaypoints();
    void removeWaypoint(int index);
    void removeAllWaypoints();

    void onFrame() override;

private:
    Sequence run();
    Sequence visitWaypoints();
    Sequence glideToWaypoint();
    void cutToWaypoint();
    Sequence followSpline();
    void selectWaypoint(int index);
    void takeSpeeds();
    void announceWaypoint() const;
    void turnCamera();
    Ref<Transform> insertWaypoint(int index);
    void forgetPath();

    SequenceHandle movement;
    List<Ref<Transform>> currentPath; ///< Filled by the first run, and kept while the list stays as it is.
    Shared<cameraWaypointInfo> currentCameraWaypointInfo;
    int previousWaypointIndex = 0;
    float currentMovementSpeed = 0;
    float currentRotationSpeed = 0;
    float currentWaitTime = 0;
    Vec3 targetPosition;
    Quat targetRotation;
    Vec3 targetDirection;
};

} // namespace game
