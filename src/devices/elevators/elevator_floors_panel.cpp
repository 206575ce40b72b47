/*
 * Builds one button for each elevator floor at start and sends the cabin to the floor whose button
 * is pressed. Buttons are added in floor order, so a button's place in `floorButtonList` is its
 * floor's index, and `goToFloor` depends on that match.
 */
#include "devices/elevators/elevator_floors_panel.h"

#include "devices/elevators/elevator_system.h"
#include "foundation/devices/electronic_device.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(elevatorFloorsPanel, FIELDS(elevator, floorButton, floorListContent),
          STATE(floorButtonList, usingPanel, elevatorManager, deviceManager),
          METHODS(goToFloor, activateElevatorFloorPanel));

/// A button for each floor from the template, which then goes.
void elevatorFloorsPanel::onStart() {
    elevatorManager = elevator->get<elevatorSystem>();
    deviceManager = object->get<electronicDevice>();
    for (int floorIndex = 0; floorIndex < elevatorManager->floors.size(); ++floorIndex)
        addButton(floorIndex);
    // The template goes only after the loop, because every button is cloned from it.
    destroy(floorButton);
}

void elevatorFloorsPanel::addButton(int floorIndex) {
    const auto button = clone(floorButton, Vec3(), floorButton->rotation(), floorListContent);
    button->setLocalScale(Vec3::one);
    button->setLocalPosition(Vec3());
    // The label shows the floor's own number, while the object name counts from one: index 0
    // becomes "floor - 1".
    if (const auto label = button->children()[0]->get<Text>())
        label->text = std::to_string(elevatorManager->floors[floorIndex].floorNumber);
    button->setName(fmt::format("floor - {}", floorIndex + 1));
    button->get<Button>()->onClick.subscribe(this, [this, button] { goToFloor(button); });
    floorButtonList.add(button);
}

/// A floor that the cabin takes ends the use of the panel.
void elevatorFloorsPanel::goToFloor(Ref<SceneObject> button) {
    const int floorIndex = floorButtonList.indexOf(button);
    // A refused trip, such as one to the present floor, leaves the panel in use.
    if (elevatorManager->goToNumberFloor(floorIndex) && deviceManager) deviceManager->setDeviceState(false);
}

} // namespace game
