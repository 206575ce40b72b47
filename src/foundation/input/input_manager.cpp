/*
 * Keeps track of the devices in use and of the catalogue of actions that the bindings live in. The
 * start finds the collaborators, settles touch mode and loads the bindings; each frame then copies
 * the touch mode from the game manager, looks for pads that came or went, and serves a running key
 * capture. Each pad gets edge memory laid out by the same group and action indices as the
 * catalogue. The remaining functions bind touch buttons to actions and edit the catalogue, whose
 * indices other components hold.
 */
#include "foundation/input/input_manager.h"

#include "common/references.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/input_menu_link.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/players/player_characters_manager.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_button_listener.h"
#include "foundation/touch/touch_joystick.h"

namespace game {

ENUM(inputManager::buttonType, getKey, getKeyDown, getKeyUp, negMouseWheel, posMouseWheel);
ENUM(inputManager::joystickButtons, A, B, X, Y, LeftBumper, RightBumper, Back, Start, LeftStickClick, RightStickClick,
     LeftDPadX, RightDPadX, TopDPadY, BottomDPadY, LeftTrigger, RightTrigger, None);
ENUM(inputManager::loadType, loadFile, loadEditorConfig);
RECORD(inputManager::Axes,
       FIELDS(Name, actionEnabled, keyButton, joystickButton, touchButtonIndex, touchButtonName, key),
       STATE(joystickButtonKeyString, joystickButtonKeyAssigned));
// Each pad's edge memory, rebuilt whenever the number of pads changes.
RECORD(inputManager::gamepadAxisInfo,
       FIELDS(Name, usingRightTrigger, usingLeftTrigger, rightTriggerDown, leftTriggerDown, usingDPadX, usingDPadY));
RECORD(inputManager::multiGamepadAxisInfo, FIELDS(Name, gamepadAxisInfoList));
RECORD(inputManager::gamepadInfo, FIELDS(gamepadNumber, gamepadName, multiGamepadAxisInfoList));
RECORD(inputManager::multiAxes, FIELDS(axesName, currentlyActive, axes));

// After the game manager, and before the action lists that ask it.
// input::PadSettings, the catalogue, the references and touch, and the present modes.
COMPONENT(inputManager, ORDER(-2),
          FIELDS(axes, multiAxesList, playerInputManagerList, pauseManager, mainGameManager, touchPanel,
                 touchButtonList, buttonsDisabledAtStart, ignoreGamepad, allowKeyboardAndGamepad,
                 allowGamepadInTouchDevice, (checkConnectedGamepadRate, "s", 0)),
          STATE(charactersManager, touchButtonListString, numberOfGamepads, touchPlatform, useTouchControls,
                usingTouchControls, usingGamepad, usingKeyBoard, onlyOnePlayer, gameCurrentlyPaused, gameManagerPaused),
          METHODS(setPauseState, setUseTouchControlsState, setKeyboardControls, enableTouchButtonByName,
                  disableTouchButtonByName, getGameManagerSettings, loadButtonsInput, loadButtonsInputFromInspector,
                  saveButtonsInputFromInspector, setCurrentInputToDefault, loadButtonsInspectorFromSaveFile,
                  saveCurrentInputAsDefault, saveButtonsInputToSaveFile, openInputMenu, reloadInputMenu,
                  setEditInputMenuOpenedState, updateCurrentInputPanel, setNextInputPanel, setPreviousInputPanel,
                  setKeyNamesInActionsList, startEditingInput, cancelEditingInput, saveButtonsInput, getTouchButtonList,
                  getTouchButtonListString, addNewAxe, addNewAxesList));

void inputManager::onStart() {
    touchPlatform = touchJoystick::checkTouchPlatform();
    getGameManagerSettings();
    usingTouchControls = mainGameManager->isUsingTouchControls();
    findCollaborators();
    if (const Ref<InputMenuLink> link = findComponent<InputMenuLink>()) link->connect(this);

    // A touch device always ends up with touch controls, even if the game manager started without
    // them. `usingTouchControls` is not set here because the next frame copies it from the game
    // manager.
    if (touchPlatform && !usingTouchControls) {
        mainGameManager->setUseTouchControlsState(true);
        if (pauseManager) {
            pauseManager->setUseTouchControlsState(true);
            pauseManager->reloadStart();
        }
        usingKeyBoard = true;
    }
    loadButtonsInput();
    // The pad check never runs while pads are ignored, so this empty rebuild settles the modes in
    // its place: 0 pads, no gamepad in use, keyboard in use.
    if (ignoreGamepad) rebuildGamepadList({});
}

void inputManager::findCollaborators() {
    fillFromScene(mainGameManager, charactersManager);
    // Needs `charactersManager` from the line above. The first player's pause menu is preferred,
    // and the general search below only serves when this gave none.
    if (!pauseManager && charactersManager && !charactersManager->playerList.empty())
        pauseManager = charactersManager->getPauseManagerFromPlayerByIndex(0);
    fillFromScene(pauseManager);
    if (playerInputManagerList.empty()) playerInputManagerList = findAllComponents<playerInputManager>();
}

void inputManager::onFrame() {
    usingTouchControls = mainGameManager->isUsingTouchControls();
    if (mainGameManager->isGamePaused()) gameManagerPaused = true;

    if (!ignoreGamepad) {
        if (usingGamepad) joystickNames = Input::padNames();
        // While the game is paused the pads are checked every frame, whatever the rate, so one
        // plugged in during a pause is noticed at once.
        const bool due = Clock::now() > lastGamepadUpdateCheckTime + checkConnectedGamepadRate;
        if (due || gameManagerPaused) checkGamepads();
    } else if (usingGamepad) {
        // Reached when pads become ignored during play. The rebuild clears `usingGamepad`, so it
        // runs once and not in every frame.
        rebuildGamepadList({});
    }
    if (editingInput) captureBinding();
}

// A pause ends only here, so that the button which confirmed "resume" does not also fire its action.
void inputManager::onLateFrame() { gameManagerPaused = mainGameManager->isGamePaused(); }

void inputManager::checkGamepads() {
    lastGamepadUpdateCheckTime = Clock::now();
    joystickNames = Input::padNames();
    List<std::string> connected = joystickNames;
    // An unplugged pad can leave an empty name in its slot: {"", "Pad"} counts as one connected
    // pad. `joystickNames` keeps the gaps.
    connected.removeWhere([](const std::string& name) { return name.empty(); });
    // The count starts at -1, so the first check rebuilds even with no pad connected, which is
    // what turns the keyboard on.
    if (connected.size() != numberOfGamepads) rebuildGamepadList(connected);
    // Must follow the rebuild, which turns the keyboard off as soon as there is a pad.
    if (allowKeyboardAndGamepad) usingKeyBoard = true;

    // Stores the present mode and compares it with the one before, so only the change between no
    // pad and some pad gets past. A second pad changes nothing here.
    if (std::exchange(previouslyUsingGamepad, usingGamepad) == usingGamepad) return;
    logInfo(usingGamepad ? "Gamepad added" : "Gamepad removed");
    if (editInputMenuOpened) reloadInputMenu();
}

// Builds one resting memory entry per action, in catalogue order, and gives every pad its own set.
// Pads are numbered from 1, as `controllerNumber` is: two names give pads 1 and 2. An empty list
// leaves the keyboard as the device in use.
void inputManager::rebuildGamepadList(const List<std::string>& names) {
    List<multiGamepadAxisInfo> restingAxes;
    for (const multiAxes& group : multiAxesList) {
        restingAxes.add({group.axesName, {}});
        for (const Axes& action : group.axes)
            restingAxes.last().gamepadAxisInfoList.add({.Name = action.Name});
    }
    gamepadList.clear();
    for (const std::string& name : names) {
        gamepadList.add({gamepadList.size() + 1, name, restingAxes});
        logInfo(name);
    }
    numberOfGamepads = gamepadList.size();
    usingGamepad = numberOfGamepads > 0;
    usingKeyBoard = !usingGamepad;
    if (numberOfGamepads <= 1) onlyOnePlayer = true;
}

// The stored flag is the opposite of `state`: true clears `useTouchControls`. Collaborators are
// looked up again first, so this does not depend on the start having run.
void inputManager::setKeyboardControls(bool state) {
    findCollaborators();
    useTouchControls = !state;
    mainGameManager->setUseTouchControlsState(useTouchControls);
    if (pauseManager) pauseManager->setUseTouchControlsState(useTouchControls);
    for (const Ref<playerInputManager> player : playerInputManagerList) {
        if (player) player->changeControlsType(useTouchControls);
    }
}

void inputManager::enableOrDisableTouchButtonByName(bool state, const std::string& name) {
    for (const Ref<touchButtonListener> button : touchButtonList) {
        if (button && button->object->name() == name) button->object->setActive(state);
    }
}

// Hidden ones too: a button that the scene shows and hides in play, such as the shield's or the riding ones, must
// keep its place in the list, or the actions after it would press their neighbours' buttons.
void inputManager::getTouchButtonList() {
    // The panel's earlier visibility is not restored: after the search it is shown exactly when
    // touch controls are in use.
    touchPanel->setActive(true);
    touchButtonList = touchPanel->getAllInChildren<touchButtonListener>(Search::includeHidden);
    touchPanel->setActive(usingTouchControls);
    bindTouchButtonsByName();
}

// A name binds an action to its button wherever the panel lists it, so that a button added before it moves nothing.
void inputManager::bindTouchButtonsByName() {
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            // An action without a name keeps the index it was given by number.
            if (action.touchButtonName.empty()) continue;
            const auto named = [&](const Ref<touchButtonListener>& button) {
                return button && button->object->name() == action.touchButtonName;
            };
            // The search gives -1 for a missing button, so adding 1 yields 0, which means none; a
            // button at position 4 gives 5. With an empty list the index still becomes 0, but
            // without a warning.
            action.touchButtonIndex = touchButtonList.indexWhere(named) + 1;
            if (action.touchButtonIndex == 0 && !touchButtonList.empty())
                logWarning(fmt::format("WARNING: The touch button \"{}\" of the action {} is not on the touch panel; "
                                       "check its touchButtonName",
                                       action.touchButtonName, action.Name));
        }
    }
}

void inputManager::getTouchButtonListString() {
    getTouchButtonList();
    // "None" takes place 0 so that positions here equal `touchButtonIndex`: with buttons Jump and
    // Fire, Fire is at 2.
    touchButtonListString = {"None"};
    for (const Ref<touchButtonListener> button : touchButtonList)
        touchButtonListString.add(button->object->name());
}

void inputManager::addNewAxe(int group) {
    Axes action;
    action.Name = "New Action";
    // The record's default is `A`, which would put every new action on that pad button.
    action.joystickButton = joystickButtons::None;
    // Appended last, so the indices of existing actions stay valid. `group` must be an existing
    // index.
    multiAxesList[group].axes.add(action);
}

void inputManager::addNewAxesList() { multiAxesList.add({"New Axes List", true, {}}); }

// Gives the first group of that name, or -1 if there is none.
int inputManager::getAxesListIndexByName(const std::string& name) const {
    return multiAxesList.indexWhere([&](const multiAxes& group) { return group.axesName == name; });
}

void inputManager::removeAxesElement(int group, int action) {
    // Indices out of range change nothing and log nothing. Otherwise later actions move down by
    // one: after removing action 2, the former 3 answers to 2.
    if (!multiAxesList.hasIndex(group) || !multiAxesList[group].axes.hasIndex(action)) return;
    multiAxesList[group].axes.removeAt(action);
    // The player's action lists point into the catalogue by index, so this one shifts theirs.
    logInfo("IMPORTANT: the actions of the group " + multiAxesList[group].axesName +
            " have changed.\n Update the indices (axesStringIndex) in playerInputManager.multiAxesList of the "
            "player's fragments, content/fragments/player/*.json");
}

} // namespace game
