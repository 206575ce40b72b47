#include "devices/elevators/elevator_system.h"

#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
#include "foundation/motor/player_controller.h"
#include "map/map_object_information.h"

namespace game {

RECORD(elevatorSystem::floorInfo,
       FIELDS(name, floorNumber, floorPosition, hasFloorButton, floorButton, hasOutSideElevatorDoor,
              outsideElevatorDoor));
RECORD(elevatorSystem::passengersInfo, STATE(playerTransform, playerControllerManager));
COMPONENT(elevatorSystem,
          FIELDS(floors, (currentFloor, "", 0), (speed, "1/s", 0), insideElevatorDoor, elevatorSwitchTemplate,
                 addSwitchInNewFloors, elevatorDoorTemplate, addDoorInNewFloors, changeIconFloorWhenMoving, showGizmo),
          STATE(moving, doorsClosed, inside, lockedElevator, closingDoors, passengersInfoList, currentDirectionToMove,
                insideElevatorDoorSystem, mapObjectInformationManager),
          METHODS(nextFloor, previousFloor, moveBetweenTwoPositions, goToNumberFloor, callElevator,
                  openOrCloseElevatorDoors, addNewFloor, removeFloor, removeAllFloors));

void elevatorSystem::onStart() {
    mapObjectInformationManager = object->get<mapObjectInformation>();
    if (insideElevatorDoor) insideElevatorDoorSystem = insideElevatorDoor->get<doorSystem>();
}

/// A departure leaves once the cabin door has closed and stopped.
void elevatorSystem::onFrame() {
    const auto door = insideElevatorDoorSystem;
    if (closingDoors && (!door || (door->isDoorClosed() && !door->enter))) {
        closingDoors = false;
        restart(elevatorMovement, moveToFloor());
    }
    if (showGizmo) drawGizmo();
}

void elevatorSystem::nextFloor() { sendToFloor(currentFloor + 1); }

void elevatorSystem::previousFloor() { sendToFloor(currentFloor - 1); }

void elevatorSystem::moveBetweenTwoPositions() {
    sendToFloor(currentFloor + currentDirectionToMove);
    currentDirectionToMove = -currentDirectionToMove;
}

bool elevatorSystem::goToNumberFloor(int floorNumber) { return floorNumber != currentFloor && sendToFloor(floorNumber); }

/// From inside: refused when nobody rides, the cabin moves, or there is no such floor.
bool elevatorSystem::sendToFloor(int floorIndex) {
    if (!inside || moving || floorIndex < 0 || floorIndex >= floors.size()) return false;
    departTo(floorIndex);
    setPassengersParent(object);
    return true;
}

/// Only doors that stand open are toggled, so that a departure never opens a closed door.
void elevatorSystem::departTo(int floorIndex) {
    if (doorsOpen()) openOrCloseElevatorDoors();
    closeDoorsStillOpening();
    currentFloor = floorIndex;
    closingDoors = true;
}

/// A toggle passes over a door that is on its way open, which would then stand open while the cabin waits for it.
void elevatorSystem::closeDoorsStillOpening() {
    for (const auto& door : {insideElevatorDoorSystem, landingDoor(currentFloor)}) {
        if (!door || !door->enter) continue;
        door->closeDoors();
        if (door == insideElevatorDoorSystem) doorsClosed = true;
    }
}

void elevatorSystem::callElevator(Ref<SceneObject> button) {
    if (moving) return;
    for (int floorIndex = 0; floorIndex < floors.size(); ++floorIndex) {
        if (floors[floorIndex].floorButton != button) continue;
        const auto presentLanding = landingDoor(currentFloor);
        if (presentLanding && presentLanding->locked) {
            lockedElevator = true;
            return;
        }
        if (floorIndex == currentFloor) {
            openOrCloseElevatorDoors();
            return;
        }
        if (!doorsClosed) openOrCloseElevatorDoors();
        closeDoorsStillOpening();
        currentFloor = floorIndex;
        closingDoors = true;
        return;
    }
}

/// `doorsClosed` says what the cabin door will be once this toggle is done. A landing door with a panel is worked
/// through it.
void elevatorSystem::openOrCloseElevatorDoors() {
    if (insideElevatorDoorSystem) {
        doorsClosed = insideElevatorDoorSystem->doorState == doorSystem::doorCurrentState::opened;
        insideElevatorDoorSystem->changeDoorsStateByButton();
    }
    const auto landing = landingDoor(currentFloor);
    if (!landing) return;
    if (const auto panel = floors[currentFloor].outsideElevatorDoor->getInChildren<hologramDoor>())
        panel->openHologramDoorByExternalInput();
    else
        landing->changeDoorsStateByButton();
}

/// The cabin's door decides; without one, the landing door of the present floor.
bool elevatorSystem::doorsOpen() const {
    const auto door = insideElevatorDoorSystem ? insideElevatorDoorSystem : landingDoor(currentFloor);
    return door && door->doorState == doorSystem::doorCurrentState::opened;
}

Ref<doorSystem> elevatorSystem::landingDoor(int floorIndex) const {
    if (floorIndex < 0 || floorIndex >= floors.size()) return nullptr;
    const floorInfo& floor = floors[floorIndex];
    if (!floor.hasOutSideElevatorDoor || !floor.outsideElevatorDoor) return nullptr;
    return floor.outsideElevatorDoor->getInChildren<doorSystem>();
}

} // namespace game
