/*
 * Passes a driver's input on to the vehicle he sits in. Enabling stores the driver and his input
 * component; from the next frame on, each frame asks that component about the listed actions, and
 * the axis getters ask it too unless manual values stand in. `inputActivated` gates both paths,
 * while `movementHeldBack` silences movement alone and is lifted by the frame step.
 */
#include "foundation/input/input_action_manager.h"

#include "common/references.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"

namespace game {

COMPONENT(inputActionManager, BASE(ActionList),
          FIELDS(manualControlActive, manualHorizontalInput, manualVerticalInput, usingTouchMovementJoystick),
          STATE(inputActivated, manualControlAxisValues, frameActivated, movementHeldBack, currentDriver, playerInput),
          METHODS(getInputManager, setInputManager));

// On a pad one button both gets the driver in and switches the engine: the press belongs to the getting in. The
// driver's axes are read as they were before the press until the next frame, so the walk is judged from then on.
void inputActionManager::onFrame() {
    if (!inputActivated || Clock::frame() == frameActivated) return;
    // Tested only while the hold is on, so once lifted it stays off until the next enabling. With
    // no key held, an eased axis at 0.4 keeps it and one at 0 ends it.
    if (movementHeldBack) movementHeldBack = walkEasingOut();
    pollActions([&](int group, const Axes& action) {
        return playerInput->checkPlayerInputButtonFromMultiAxesList(
            group, action.axesStringIndex, action.buttonPressType, action.canBeUsedOnPausedGame);
    });
}

// `driver` is needed for switching off too, since the touch controls handed back are his. The
// references stay set afterwards, and `inputActivated` keeps the getters from reading them.
void inputActionManager::enableOrDisableInput(bool state, Ref<SceneObject> driver) {
    inputActivated = state;
    if (state) frameActivated = Clock::frame();
    currentDriver = driver;
    playerInput = driver->get<playerInputManager>();
    movementHeldBack = state;
    if (!playerInput->isUsingTouchControls()) return;
    if (!state) return playerInput->setOriginalTouchMovementInputState();
    playerInput->setUsingTouchMovementJoystickState(usingTouchMovementJoystick);
    playerInput->enableOrDisableTouchMovementJoystickForButtons(true);
}

Vec2 inputActionManager::getPlayerMovementAxis(std::string_view controlType) const {
    // Comes before the activation test, so manual values also move a vehicle that has no driver.
    if (manualControlActive) return {manualHorizontalInput, manualVerticalInput};
    if (!inputActivated || (movementHeldBack && controlType == "keys")) return {};
    return playerInput->getPlayerMovementAxis(controlType);
}

Vec2 inputActionManager::getPlayerRawMovementAxis() {
    if (!manualControlActive)
        return inputActivated && !movementHeldBack ? playerInput->getPlayerRawMovementAxis() : Vec2{};
    manualControlAxisValues = signsOf({manualHorizontalInput, manualVerticalInput});
    return manualControlAxisValues;
}

bool inputActionManager::walkEasingOut() const {
    return playerInput->getPlayerRawMovementAxis() == Vec2::zero &&
           playerInput->getPlayerMovementAxis("keys") != Vec2::zero;
}

void inputActionManager::getInputManager() { input = findComponent<inputManager>(); }

void inputActionManager::setInputManager() { fillFromScene(input); }

} // namespace game
