#pragma once

#include "game.h"

namespace platform {
class Collider;
}

namespace game {

class doorSystem;
class mapObjectInformation;
class playerController;

/// A cabin that travels between floor markers. Sent from inside (next, previous, a shuttle, or a floor of the panel)
/// or called from a floor's switch, it closes its doors, waits for the cabin door, carries its passengers as children,
/// and on arrival opens the doors of the new floor.
class elevatorSystem : public Component {
public:
    struct floorInfo {
        std::string name;
        int floorNumber = 0;       ///< Shown on the panel.
        Ref<Transform> floorPosition; ///< A sibling of the cabin: its local pose at this floor.
        bool hasFloorButton = false;
        Ref<SceneObject> floorButton; ///< The call switch, which sends itself with "callElevator".
        bool hasOutSideElevatorDoor = false;
        Ref<SceneObject> outsideElevatorDoor; ///< A door, perhaps with a hologram panel below it.
    };

    struct passengersInfo {
        Ref<Transform> playerTransform;
        Ref<playerController> playerControllerManager;
    };

    // Settings.

    List<floorInfo> floors;
    int currentFloor = 0; ///< Index into `floors`; also the start.
    float speed = 0;      ///< Moves a second: a move takes 1 / speed seconds.
    Ref<SceneObject> insideElevatorDoor; ///< The cabin's own door, if it has one.
    Ref<SceneObject> elevatorSwitchTemplate;
    bool addSwitchInNewFloors = false;
    Ref<SceneObject> elevatorDoorTemplate;
    bool addDoorInNewFloors = false;
    bool changeIconFloorWhenMoving = false;
    bool showGizmo = false;

    // State.

    bool moving = false;
    bool doorsClosed = true;
    bool inside = false; ///< At least one passenger.
    bool lockedElevator = false;
    bool closingDoors = false; ///< A departure waits for the cabin door.
    List<passengersInfo> passengersInfoList;
    int currentDirectionToMove = 1;

    // Sending and calling. A request is refused while the cabin moves.

    void nextFloor();
    void previousFloor();
    /// One floor in the present direction, which then turns round whether or not the cabin left.
    void moveBetweenTwoPositions();
    /// From inside; false when nobody is inside, the cabin moves, or the floor is this one or none.
    bool goToNumberFloor(int floorNumber);
    /// From the floor whose `floorButton` is that switch.
    void callElevator(Ref<SceneObject> button);
    /// Toggles the cabin door and the landing door of `currentFloor`.
    void openOrCloseElevatorDoors();

    // Authoring.

    void addNewFloor();
    void removeFloor(int floorIndex);
    void removeAllFloors();

    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    LISTS_PRIVATE(elevatorSystem);

    // elevator_system.cpp
    bool sendToFloor(int floorIndex);
    void departTo(int floorIndex);
    bool doorsOpen() const;
    void closeDoorsStillOpening();
    Ref<doorSystem> landingDoor(int floorIndex) const;
    // elevator_movement.cpp
    Sequence moveToFloor();
    void arrive();
    void setPassengersParent(Ref<Transform> parent);
    void addPassenger(Ref<SceneObject> player);
    void removePassenger(Ref<SceneObject> player);
    // elevator_floor_authoring.cpp
    void drawGizmo() const;

    Ref<doorSystem> insideElevatorDoorSystem;
    Ref<mapObjectInformation> mapObjectInformationManager;
    SequenceHandle elevatorMovement;
};

} // namespace game
