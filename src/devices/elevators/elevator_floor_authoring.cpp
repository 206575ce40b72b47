/*
 * Grows and strips an elevator's list of floors and draws it with debug shapes. A new floor is
 * stacked on the last marker, its switch and door are cloned under its own marker, and the
 * finished entry joins `floors` last. Removal destroys a marker first and then drops the entry
 * that refers to it.
 */
#include "devices/elevators/elevator_system.h"

#include "devices/switches/simple_switch.h"
#include "platform/render/debug_draw.h"

namespace game {

namespace {

/// Metres between a new floor and the one below it.
constexpr float floorHeight = 5;
/// Metres ahead of a new floor's marker to its call switch and to its landing door.
constexpr float switchAhead = 10;
constexpr float doorAhead = 5;

} // namespace

/// A marker under the cabin's parent, above the last floor's, with a switch and a door from the templates if asked.
void elevatorSystem::addNewFloor() {
    const auto marker = createObject("New Floor", object->parent());
    // The first floor has nothing to stack on and keeps the position its marker was created with.
    if (!floors.empty()) {
        const Ref<Transform> last = floors.last().floorPosition;
        // Up is the last marker's own, so a tilted shaft goes on along its tilt. Above an upright
        // marker at height 10 the new one stands at 15.
        marker->setPosition(last->position() + last->up() * floorHeight);
    }
    // The number is the count before the add: 0 for the first floor, 3 for the fourth. Both flags
    // are set even if no template supplies the object, so readers test the reference as well.
    floorInfo floor{.floorNumber = floors.size(),
                    .floorPosition = marker,
                    .hasFloorButton = true,
                    .hasOutSideElevatorDoor = true};
    if (addSwitchInNewFloors && elevatorSwitchTemplate) {
        floor.floorButton = clone(elevatorSwitchTemplate, marker->position() + marker->forward() * switchAhead,
                                  marker->rotation(), marker);
        floor.floorButton->setName("Elevator Switch");
        // The switch reaches the cabin by this function name, and `callElevator` then finds the
        // floor by comparing the switch with each `floorButton`.
        if (const auto button = floor.floorButton->get<simpleSwitch>()) {
            button->objectToActive = object;
            button->activeFunctionName = "callElevator";
        }
    }
    if (addDoorInNewFloors && elevatorDoorTemplate) {
        floor.outsideElevatorDoor = clone(elevatorDoorTemplate, marker->position() + marker->forward() * doorAhead,
                                          marker->rotation(), marker);
        floor.outsideElevatorDoor->setName("Elevator Door");
    }
    floors.add(floor);
}

void elevatorSystem::removeFloor(int floorIndex) {
    if (floorIndex < 0 || floorIndex >= floors.size()) return;
    if (floors[floorIndex].floorPosition) destroy(floors[floorIndex].floorPosition);
    floors.removeAt(floorIndex);
}

void elevatorSystem::removeAllFloors() {
    for (const floorInfo& floor : floors)
        if (floor.floorPosition) destroy(floor.floorPosition);
    floors.clear();
}

void elevatorSystem::drawGizmo() const {
    for (int i = 0; i < floors.size(); ++i) {
        const floorInfo& floor = floors[i];
        if (!floor.floorPosition) continue;
        const Vec3 at = floor.floorPosition->position();
        DebugDraw::sphere(at, 0.6f, floor.floorNumber == currentFloor ? Color::red : Color::yellow);
        // Only direct neighbours are joined, so a floor without a marker leaves a gap in the line.
        if (i + 1 < floors.size() && floors[i + 1].floorPosition)
            DebugDraw::line(at, floors[i + 1].floorPosition->position(), Color::yellow);
        if (!floor.hasFloorButton || !floor.floorButton) continue;
        const Vec3 button = floor.floorButton->position();
        DebugDraw::line(button, at, Color::blue);
        DebugDraw::sphere(button, 0.3f, Color::green);
        // The door's line starts at the switch, so a floor without a switch shows no door line
        // either.
        if (floor.outsideElevatorDoor) DebugDraw::line(button, floor.outsideElevatorDoor->position());
    }
}

} // namespace game
