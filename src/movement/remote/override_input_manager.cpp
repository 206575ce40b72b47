/*
 * Lets a player work another object through its action list. overrideControlState(true, player)
 * stores the player's components and opens the input; from then on onFrame() polls the actions and
 * the axis getters answer. The input that is read belongs either to the object or to the player,
 * depending on isPlayerController. stopOverride() changes nothing here itself: it passes the wish
 * on to the player's control system.
 */
#include "movement/remote/override_input_manager.h"

#include "common/references.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/remote/override_camera_controller.h"
#include "movement/remote/override_element_control_system.h"

namespace game {

COMPONENT(overrideInputManager, BASE(ActionList),
          FIELDS(inputEnabled, isPlayerController, playerInput, startOverrideFunction, stopOverrideFunction,
                 usePreOverrideFunctions, preStartOverrideFunction, preStopOverrideFunction, activateActionScreen,
                 actionScreenName, destroyObjectOnStopOverride, eventToDestroy, overrideCameraControllerManager),
          STATE(currentPlayer),
          METHODS(setPreOverrideControlState, setPlayerInfo, setCustomInputEnabledState, checkActivateActionScreen,
                  stopOverride));

void overrideInputManager::onStart() { fillFromScene(input); }

void overrideInputManager::onFrame() {
    if (!inputEnabled) return;
    pollActions([&](int group, const Axes& action) {
        return playerInput->checkPlayerInputButtonFromMultiAxesList(
            group, action.axesStringIndex, action.buttonPressType, action.canBeUsedOnPausedGame);
    });
}

void overrideInputManager::overrideControlState(bool state, Ref<SceneObject> player) {
    // The stop branch ignores the player and works with what the last start stored.
    if (state) {
        setPlayerInfo(player);
        startOverrideFunction();
    } else {
        stopOverrideFunction();
    }

    // A character's own input takes over the player's ID and is switched along with the override.
    // Otherwise playerInput is the player's input, borrowed in setPlayerInfo(), and its active
    // state runs the other way: false as the override starts, true as it ends.
    if (playerInput && isPlayerController) {
        if (playerControllerManager) playerInput->setPlayerID(playerControllerManager->getPlayerID());
        playerInput->setPlayerInputEnabledState(state);
    } else if (playerInput) {
        playerInput->setInputCurrentlyActiveState(!state);
    }
    // Changes only after the events above, so their listeners still meet the earlier value: in a
    // normal start the axis getters give them zero.
    inputEnabled = state;
    checkActivateActionScreen(state);
}

void overrideInputManager::setPreOverrideControlState(bool state) {
    if (usePreOverrideFunctions) (state ? preStartOverrideFunction : preStopOverrideFunction)();
}

void overrideInputManager::setPlayerInfo(Ref<SceneObject> player) {
    currentPlayer = player;
    playerControllerManager = player->get<playerController>();
    currentOverrideElementControlSystem = player->get<overrideElementControlSystem>();
    if (!isPlayerController) playerInput = playerControllerManager->getPlayerInput();
}

void overrideInputManager::checkActivateActionScreen(bool state) {
    // A stop may come before any player was stored, and then there is no screen to switch.
    if (activateActionScreen && playerControllerManager)
        playerControllerManager->getPlayerInput()->enableOrDisableActionScreen(actionScreenName, state);
}

void overrideInputManager::stopOverride() {
    if (inputEnabled) currentOverrideElementControlSystem->stopCurrentOverrideControl();
}

Vec2 overrideInputManager::getCustomMovementAxis(std::string_view controlType) const {
    return inputEnabled ? playerInput->getPlayerMovementAxis(controlType) : Vec2::zero;
}

Vec2 overrideInputManager::getCustomRawMovementAxis() const {
    return inputEnabled ? playerInput->getPlayerRawMovementAxis() : Vec2::zero;
}

} // namespace game
