#include "hud/console/console_mode.h"

#include "foundation/input/input_manager.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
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
                capsLockActivated, mainTemplatesManager, numberOfLines, commandTextSceneObjectList,
                previousCommandList, previousCommandListIndex, arrowKeyPressed, canStartDeletingText, deletingText,
                (lastTimeDeletePressed, "s"), (lastTimeDeletingText, "s"), autocompletingCommand,
                currentAutocompleteCommandIndex, currentAutocompleteCommandFound),
          METHODS(inputActivateConsoleMode, openOrCloseConsoleMode, checkKeyPressed, checkCurrentCommand,
                  createNewCommandText, showCommandList, clearCommandList, spawnObject, showSpawnObjectsList,
                  killAllEnemies, killAllCharacters, destroyAllVehicles, stopDeletingText,
                  resetAutocompleteParameters, addCommand, updateComponent));

void consoleMode::onStart() { notBuilt("consoleMode::onStart"); }
void consoleMode::onFrame() {}
void consoleMode::inputActivateConsoleMode() { notBuilt("consoleMode::inputActivateConsoleMode"); }
void consoleMode::openOrCloseConsoleMode(bool) { notBuilt("consoleMode::openOrCloseConsoleMode"); }
void consoleMode::checkKeyPressed(const std::string&) { notBuilt("consoleMode::checkKeyPressed"); }
bool consoleMode::checkCurrentCommand(const std::string&) {
    notBuilt("consoleMode::checkCurrentCommand");
    return false;
}
void consoleMode::createNewCommandText(const std::string&) { notBuilt("consoleMode::createNewCommandText"); }
void consoleMode::setScrollRectPosition(Vec3) { notBuilt("consoleMode::setScrollRectPosition"); }
void consoleMode::stopDeletingText() { notBuilt("consoleMode::stopDeletingText"); }
void consoleMode::resetAutocompleteParameters() { notBuilt("consoleMode::resetAutocompleteParameters"); }
void consoleMode::showCommandList() { notBuilt("consoleMode::showCommandList"); }
void consoleMode::clearCommandList() { notBuilt("consoleMode::clearCommandList"); }
void consoleMode::spawnObject() { notBuilt("consoleMode::spawnObject"); }
void consoleMode::spawnSceneObject(Ref<SceneObject>, Vec3, Quat) { notBuilt("consoleMode::spawnSceneObject"); }
void consoleMode::showSpawnObjectsList() { notBuilt("consoleMode::showSpawnObjectsList"); }
void consoleMode::killAllEnemies() { notBuilt("consoleMode::killAllEnemies"); }
void consoleMode::killAllCharacters() { notBuilt("consoleMode::killAllCharacters"); }
void consoleMode::destroyAllVehicles() { notBuilt("consoleMode::destroyAllVehicles"); }
void consoleMode::addCommand() { commandInfoList.add({}); }

} // namespace game
