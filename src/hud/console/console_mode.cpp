#include "hud/console/console_mode.h"

#include "common/references.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "hud/console/console_text.h"
#include "platform/ui/placement.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"


namespace game {

RECORD(consoleMode::commandInfo,
       FIELDS(Name, description, commandExecutedText, incorrectParametersText, eventToCall, eventSendValues,
              containsAmount, containsBool, containsName, eventToCallAmount, eventToCallBool, eventToCallName));
COMPONENT(consoleMode,
          FIELDS(consoleModeEnabled, commandInfoList, consoleWindow, commandTextParent, commandTextParentRectTransform,
                 currentConsoleCommandText, incorrectCommandMessage, lineSpacingAmount, input, playerInput,
                 pauseManager, playerControllerManager, mainGameManager, commandListScrollRect, spawnPosition,
                 (maxRadiusToInstantiate, "m", 0), (deletingTextRate, "s", 0), (startDeletingTimeAmount, "s", 0),
                 allowedKeysList),
          STATE(consoleOpened, currentKeyPressed, originalKeyPressed, currentTextWritten, previousTextWritten,
                capsLockActivated, mainTemplatesManager, numberOfLines, commandTextSceneObjectList, previousCommandList,
                previousCommandListIndex, arrowKeyPressed, canStartDeletingText, deletingText,
                (lastTimeDeletePressed, "s"), (lastTimeDeletingText, "s"), autocompletingCommand,
                currentAutocompleteCommandIndex, currentAutocompleteCommandFound),
          METHODS(inputActivateConsoleMode, openOrCloseConsoleMode, checkKeyPressed, checkCurrentCommand,
                  createNewCommandText, showCommandList, clearCommandList, spawnObject, showSpawnObjectsList,
                  killAllEnemies, killAllCharacters, destroyAllVehicles, stopDeletingText, resetAutocompleteParameters,
                  addCommand, updateComponent));

namespace {

/// Whether the action fires now, read from the catalogue as the player's own poll would.
bool fires(inputManager& input, const playerInputManager& player, int group, const ActionList::Axes& action) {
    return action.actionEnabled &&
           input.checkPlayerInputButtonFromMultiAxesList(group, action.axesStringIndex, action.buttonPressType,
                                                         player.playerID, true, player.useOnlyKeyboard);
}

} // namespace

/// The scene's managers are found when the player's template cannot name them.
void consoleMode::onStart() {
    if (!input && playerInput) input = playerInput->getInputManager();
    fillFromScene(mainGameManager);
    consoleWindow->setActive(false);
}

void consoleMode::inputActivateConsoleMode() {
    if (consoleModeEnabled) openOrCloseConsoleMode(!consoleOpened);
}

void consoleMode::openOrCloseConsoleMode(bool state) {
    consoleOpened = state;
    consoleWindow->setActive(state);
    // Over the rest of the HUD, which would otherwise show through it.
    if (state) bringToFront(consoleWindow);
    openedOnFrame = Clock::frame();
    pauseManager->showOrHideCursor(state);
    pauseManager->setHeadBobPausedState(state);
    pauseManager->changeCursorState(!state); // The camera keeps running; only its remembered flags change.
    playerControllerManager->changeScriptState(!state);
    pauseManager->openOrClosePlayerMenu(state, {}, false);
    pauseManager->usingDeviceState(state);
    mainGameManager->setGamePauseState(state); // The flag alone: time goes on.
    playerInput->setPlayerInputEnabledState(!state);
    stopDeletingText();
    pauseManager->setIngameMenuOpenedState("Console Mode", state);
}

void consoleMode::onFrame() {
    if (!consoleOpened) return;
    if (toggleFired()) {
        inputActivateConsoleMode();
        return;
    }
    readKeys();
    repeatDeleting();
}

/// The player's own actions are off while the console is open, the toggle among them, so the console reads that one
/// itself. Not in the frame that opened it, whose press is still down.
bool consoleMode::toggleFired() {
    if (Clock::frame() == openedOnFrame) return false;
    for (const ActionList::multiAxes& group : playerInput->multiAxesList) {
        for (const ActionList::Axes& action : group.axes) {
            const bool toggles = action.buttonEvent.entries.any([&](const EventEntry& entry) {
                return entry.target.entity() == this && entry.method &&
                       std::string_view(entry.method->name) == "inputActivateConsoleMode";
            });
            if (toggles && fires(*input, *playerInput, group.multiAxesStringIndex, action)) return true;
        }
    }
    return false;
}

void consoleMode::readKeys() {
    const std::string pressed = input->getKeyPressed(inputManager::buttonType::getKeyDown, true);
    if (!pressed.empty()) {
        checkKeyPressed(pressed);
        if (isDeleteKey(console::lowered(pressed))) {
            deletingText = true;
            lastTimeDeletePressed = Clock::now();
        }
    }
    const std::string released = console::lowered(input->getKeyPressed(inputManager::buttonType::getKeyUp, true));
    // With "leftshift" allowed, its press toggled the case too: held, it writes capitals.
    if (released == "leftshift") capsLockActivated = !capsLockActivated;
    if (isDeleteKey(released)) stopDeletingText();
}

/// Held, delete takes one character at once, and after a pause one every `deletingTextRate` seconds.
void consoleMode::repeatDeleting() {
    if (!deletingText) return;
    const float now = Clock::now();
    if (!canStartDeletingText) {
        if (now < lastTimeDeletePressed + startDeletingTimeAmount) return;
        canStartDeletingText = true;
        lastTimeDeletingText = now - deletingTextRate;
    }
    if (now < lastTimeDeletingText + deletingTextRate) return;
    lastTimeDeletingText = now;
    if (!currentTextWritten.empty()) currentTextWritten.pop_back();
    showInputLine();
}

void consoleMode::stopDeletingText() {
    deletingText = false;
    canStartDeletingText = false;
}

void consoleMode::addCommand() { commandInfoList.add({}); }

} // namespace game
