#pragma once

#include "game.h"

namespace platform {
class Collider;
}

namespace game {

class deviceStringAction;
class playerController;
class vehicleHUDManager;

/// A platform that travels through waypoint markers at a steady speed, with a wait before every leg: on its own,
/// only while a player rides it, or sent forward and back by a button. Players and vehicles in its trigger ride as its
/// children. It can start over when something is detected below it, lead a mirroring partner, and run events at
/// chosen waypoints.
class waypointPlatform : public Component {
public:
    struct eventOnWaypointInfo {
        std::string Name;
        int waypointToReach = 0; ///< Fires on reaching this many markers of a pass.
        EventList eventOnWaypoint;
    };

    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };

    struct vehiclesInfo {
        Ref<Transform> vehicleTransform;
        Ref<vehicleHUDManager> HUDManager;
    };

    // Path and motion.

    bool plataformActive = true;
    Ref<Transform> platformTransform; ///< What moves; its own object when unset.
    List<Ref<Transform>> wayPoints;
    Ref<Transform> waypointsParent; ///< Where new markers go.
    bool repeatWaypoints = false;
    bool moveInCircles = false; ///< Every pass forward; otherwise passes alternate.
    bool stopIfPlayerOutSide = false;
    float waitTimeBetweenPoints = 0; ///< Seconds before every leg.
    float movementSpeed = 0;         ///< Metres a second.
    bool movingForward = true;       ///< The direction of the next alternating pass.

    // Riders and what is seen below.

    std::string playerTag = "Player";
    std::string vehicleTag = "vehicle";
    bool useJustToMovePlatform = false; ///< Button mode: the trigger ignores everything.
    List<std::string> tagToCheckToMove;  ///< Other objects that ride by parenting.
    List<std::string> tagToCheckBelow;
    List<Ref<SceneObject>> objectsDetectedBelowList;

    // A mirroring pair, each naming the other.

    bool mirrorPlatformMovement = false;
    Vec3 mirrorMovementDirection = Vec3::one;
    Ref<waypointPlatform> platformToMirror;

    bool useEventOnWaypointReached = false;
    List<eventOnWaypointInfo> eventOnWaypointReachedList;
    List<passengersInfo> passengersInfoList;
    List<vehiclesInfo> vehiclesInfoList;

    // Gizmo.

    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::white;
    bool showVertexHandles = false;

    // State.

    float distanceToMirror = 0; ///< The leader's travel since its movement started.
    List<Ref<Transform>> forwardPath;
    List<Ref<Transform>> inversePath;
    List<Ref<Transform>> currentPath;
    Ref<Transform> currentWaypoint;
    int currentPlatformIndex = 0; ///< Markers reached in the current pass.
    bool activateMovementForward = false;
    Vec3 currentPlatformPosition; ///< The mirror's reference.
    bool mirroringPlatformActive = false;
    bool settingPositionOnMirrorPlatflorm = false;

    // Operations.

    void checkMovementRoutine(bool play);
    void stopPlatformMovement() { movement.stop(); }
    /// Stops for good and releases every rider.
    void disablePlatform();
    void activetMovementByButton();
    void setMirroringPlatformActiveState(bool state);
    void addObjectDetectedBelow(Ref<SceneObject> objectToCheck);
    void removeObjectDetectedBelow(Ref<SceneObject> objectToCheck) { objectsDetectedBelowList.remove(objectToCheck); }
    void addPassenger(Ref<Transform> player);
    void removePassenger(Ref<Transform> player);
    void addVehicle(Ref<Transform> vehicle);
    void removeVehicle(Ref<Transform> vehicle);
    void setPlayerParent(Ref<Transform> parent, Ref<Transform> player);
    void setVehicleParent(Ref<Transform> parent, Ref<Transform> vehicle);
    void setAllPlayersParent(Ref<Transform> parent);
    void setAllVehiclesParent(Ref<Transform> parent);
    /// Authoring: a marker one metre ahead of the last.
    void addNewWayPoint();

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(waypointPlatform);

    // waypoint_platform.cpp
    Sequence movePlatform();
    Sequence travelLeg(Ref<Transform> marker);
    void reachWaypoint();
    List<Ref<Transform>> pathFrom(const List<Ref<Transform>>& path) const;
    void drawGizmo() const;

    SequenceHandle movement;
    Ref<deviceStringAction> deviceStringActionManager;
};

} // namespace game
