#pragma once

#include "game.h"

namespace game {

class electronicDevice;
class elevatorSystem;

/// The cabin's panel: a button for each floor, used through the generic device on the panel's object. A floor that
/// the cabin accepts ends the use.
class elevatorFloorsPanel : public Component {
public:
    Ref<SceneObject> elevator;         ///< The cabin.
    Ref<SceneObject> floorButton;      ///< A template button whose first child carries a text.
    Ref<SceneObject> floorListContent; ///< Where the buttons go.

    List<Ref<SceneObject>> floorButtonList;
    bool usingPanel = false;

    void goToFloor(Ref<SceneObject> button);
    void activateElevatorFloorPanel() { usingPanel = !usingPanel; }

    void onStart() override;

private:
    LISTS_PRIVATE(elevatorFloorsPanel);

    void addButton(int floorIndex);

    Ref<elevatorSystem> elevatorManager;
    Ref<electronicDevice> deviceManager;
};

} // namespace game
