/*
 * Collects the players found among this object's children into playerList, and from that list
 * pauses them, swaps the active one, registers them with the map and divides the screen. A search
 * therefore has to fill the list, unless it was authored, before the other calls have anything to
 * act on. Changing the number of players clones or destroys copies of mainCharacter and then
 * searches again, which renumbers and spaces them out. The camera layout is a separate step that
 * reads the resulting list.
 */
#include "foundation/players/player_characters_manager.h"

#include "camera/rig/player_camera.h"
#include "common/poses.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "map/map_creator.h"
#include "map/map_system.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace game {

RECORD(playerCharactersManager::playerInfo,
       FIELDS(Name, playerParentSceneObject, playerControllerSceneObject, playerCameraSceneObject,
              playerControllerManager, playerCameraManager, playerInput, pauseManager));
RECORD(playerCharactersManager::cameraInfo, FIELDS(newX, newY, newW, newH));
RECORD(playerCharactersManager::cameraStates, FIELDS(Name, numberfOfPlayers, cameraInfoList));
COMPONENT(playerCharactersManager, ORDER(-1),
          FIELDS(searchPlayersAtStart, playerList, currentNumberOfPlayers, mainCharacter, extraCharacterList,
                 newPlayerPositionOffset, cameraStateNameToUse, cameraStatesList, cameraStatesListString,
                 currentCameraStateIndex, regularReferenceResolution, splitReferenceResolution),
          STATE(currentPlayeraInfoActive),
          METHODS(searchPlayersOnTheLevel, setCharactersManagerPauseState, setAsCurrentPlayerActive, assignMapSystem,
                  setNumberOfPlayers, setExtraCharacterList, setPlayerID, setCameraConfiguration,
                  getCameraStateListString, updateComponent));

namespace {

// The name doubles as a key: setAsCurrentPlayerActive finds players by it, and clones are given
// the same form.
std::string playerName(int number) { return fmt::format("Player {}", number); }

// Gathers one player's parts starting from its motor. The lookups depend on each other: the input
// component leads to the pause manager, whose object's parent is taken as the player's root. A
// player must therefore have its input on the motor's object and its pause manager directly under
// the root.
Shared<playerCharactersManager::playerInfo> describePlayer(Ref<playerController> motor, int number) {
    const auto player = Shared<playerCharactersManager::playerInfo>::make();
    player->Name = playerName(number);
    player->playerControllerSceneObject = motor->object;
    player->playerControllerManager = motor;
    player->playerCameraSceneObject = motor->playerCameraSceneObject;
    player->playerCameraManager = motor->playerCameraSceneObject->get<playerCamera>();
    player->playerInput = motor->object->get<playerInputManager>();
    player->pauseManager = player->playerInput->getPauseManager();
    player->playerParentSceneObject = player->pauseManager->object->parent();
    return player;
}

} // namespace

// The first player becomes the active one, which setAsCurrentPlayerActive needs as its starting
// point. With an empty list the active player is left unset here.
void playerCharactersManager::onCreate() {
    if (searchPlayersAtStart) searchPlayersOnTheLevel(false);
    if (!playerList.empty()) currentPlayeraInfoActive = playerList[0];
}

// Rebuilds the list from nothing, numbering players from 1 in the order in which the children are
// found. That number goes into both the player ID and the root's name. Players are moved only when
// creatingNewPlayers is true.
void playerCharactersManager::searchPlayersOnTheLevel(bool creatingNewPlayers) {
    playerList.clear();
    Vec3 currentCharacterPosition;
    for (const Ref<playerController> motor : object->getAllInChildren<playerController>()) {
        const int number = playerList.size() + 1;
        const Shared<playerInfo> player = describePlayer(motor, number);
        motor->setPlayerID(number);
        player->playerParentSceneObject->setName(player->Name);
        // The first player's position is the base for the row. With the base at x = 10 and an
        // offset of 2, the following copies stand at 12 and 14, because the offset accumulates.
        if (number == 1) currentCharacterPosition = motor->object->position();
        if (creatingNewPlayers && player->playerParentSceneObject != mainCharacter) {
            currentCharacterPosition += newPlayerPositionOffset;
            motor->object->setPosition(currentCharacterPosition);
            // The camera object is placed separately, as moving the motor's object alone is not
            // relied on to bring it along.
            player->playerCameraSceneObject->setPosition(currentCharacterPosition);
        }
        playerList.add(player);
    }
}

Ref<menuPause> playerCharactersManager::getPauseManagerFromPlayerByIndex(int index) const {
    return playerList[index]->pauseManager;
}

// Players already in the wanted state are skipped, so a repeated call does not set their menus
// again.
void playerCharactersManager::setCharactersManagerPauseState(bool state) {
    for (Shared<playerInfo> player : playerList)
        if (player->pauseManager->isMenuPaused() != state) player->pauseManager->setMenuPausedState(state);
}

// The previous player is put away before the next is looked up, and the next is posed before it is
// activated, so it appears already in place. If no name matches, the active player stays the same
// and is switched back on.
void playerCharactersManager::setAsCurrentPlayerActive(const std::string& playerName) {
    const Shared<playerInfo> previous = currentPlayeraInfoActive;
    // They may be riding something, and would then not be hidden with the rest.
    previous->playerCameraSceneObject->setParent(previous->pauseManager->object);
    // Both objects go under the pause manager's object, which is a child of the player's root, so
    // that deactivating the root reaches them.
    previous->playerControllerSceneObject->setParent(previous->pauseManager->object);
    previous->playerParentSceneObject->setActive(false);

    for (const Shared<playerInfo>& player : playerList)
        if (player->Name == playerName) currentPlayeraInfoActive = player;

    const Shared<playerInfo> next = currentPlayeraInfoActive;
    const Ref<SceneObject> standing = previous->playerControllerSceneObject;
    copyPose(next->playerControllerSceneObject, standing);
    // Only the camera's rotation is handed over, so the view keeps its direction across the swap.
    next->playerCameraSceneObject->setRotation(previous->playerCameraSceneObject->rotation());
    next->playerParentSceneObject->setActive(true);
}

// The map is looked up once for all players. Without one, the warning is logged once per player
// and nothing is registered.
void playerCharactersManager::assignMapSystem() {
    const Ref<mapCreator> map = findComponent<mapCreator>();
    for (Shared<playerInfo> player : playerList) {
        if (map)
            map->addNewPlayer(player->pauseManager->object->get<mapSystem>(), player->playerControllerSceneObject);
        else
            logWarning("WARNING: There is no map creator in the scene, make sure to drag and drop the template and "
                       "configure as you need if you want to use the map system");
    }
}

// Makes the number of copies match currentNumberOfPlayers, which includes the main character: 3
// players need 2 copies. Values below 1 are raised to 1, leaving the main character alone.
void playerCharactersManager::setNumberOfPlayers() {
    currentNumberOfPlayers = std::max(currentNumberOfPlayers, 1);
    const int wantedCopies = currentNumberOfPlayers - 1;
    if (extraCharacterList.size() >= wantedCopies) logInfo(std::to_string(extraCharacterList.size() - wantedCopies));
    // Surplus copies go from the end, so the earliest ones survive. They are destroyed at once
    // because the search at the end of this method must no longer find them.
    while (extraCharacterList.size() > wantedCopies) {
        destroyNow(extraCharacterList.last());
        extraCharacterList.resize(extraCharacterList.size() - 1);
    }
    // Entries whose object is gone are dropped before filling up. With 3 copies wanted and one of
    // 3 entries empty, 2 remain and the loop below makes one more.
    extraCharacterList.removeWhere([](Ref<SceneObject> copy) { return !copy; });
    while (extraCharacterList.size() < wantedCopies) {
        extraCharacterList.add(clone(mainCharacter, mainCharacter->position(), mainCharacter->rotation(), object));
        // The copy is already in the list here, so the first one gets 1 + 1 and is called Player
        // 2.
        extraCharacterList.last()->setName(playerName(extraCharacterList.size() + 1));
    }
    searchPlayersOnTheLevel(true);
}

// Derives the copies from playerList, so a search has to come first. The main character is left
// out because setNumberOfPlayers destroys entries of this list.
void playerCharactersManager::setExtraCharacterList() {
    extraCharacterList.clear();
    for (const Shared<playerInfo>& player : playerList)
        if (player->playerParentSceneObject != mainCharacter) extraCharacterList.add(player->playerParentSceneObject);
}

// Replaces the IDs given by the search. A keyboard player does not raise the count but receives
// its present value: keyboard, gamepad, gamepad gives 0, 1, 2.
void playerCharactersManager::setPlayerID() {
    int gamepadPlayers = 0;
    for (const Shared<playerInfo>& player : playerList) {
        if (!player->playerInput->useOnlyKeyboard) ++gamepadPlayers;
        player->playerControllerManager->setPlayerID(gamepadPlayers);
    }
}

void playerCharactersManager::setCameraConfiguration() {
    const Shared<cameraStates> layout = getCameraStateByName(cameraStateNameToUse);
    for (int i = 0; i < playerList.size(); ++i) {
        // The layout must cover the configured number of players as well as this index. With 3
        // players configured and 2 areas, even the first player is refused; with 2 configured and
        // 3 in the list, only the third is. A refused player keeps its viewport and canvas
        // settings.
        if (!layout || layout->cameraInfoList.size() < std::max(currentNumberOfPlayers, i + 1)) {
            logWarning("WARNING: Camera state called " + cameraStateNameToUse + " doesn't assign");
            continue;
        }
        const cameraInfo area = layout->cameraInfoList[i];
        // The cameras in a player's list share one area, so their pictures stay on top of each
        // other.
        for (const Ref<Camera> camera : playerList[i]->playerCameraManager->cameraList)
            camera->viewport = {area.newX, area.newY, area.newW, area.newH};
        fitCanvas(playerList[i]->pauseManager);
    }
}

// The choice depends on the length of playerList, not on currentNumberOfPlayers. The canvas
// camera, reference size and canvas mode have to change together, since the camera mode draws
// through the camera enabled here.
void playerCharactersManager::fitCanvas(Ref<menuPause> pauseManager) const {
    const bool split = playerList.size() > 1;
    pauseManager->getMainCanvasCamera()->setEnabled(split);
    pauseManager->getMainCanvasScaler()->referenceSize = split ? splitReferenceResolution : regularReferenceResolution;
    pauseManager->getMainCanvas()->mode = split ? CanvasMode::camera : CanvasMode::overlay;
}

// setCameraConfiguration relies on an empty result when no layout has this name.
Shared<playerCharactersManager::cameraStates>
playerCharactersManager::getCameraStateByName(const std::string& cameraStateName) const {
    return cameraStatesList.find([&](const Shared<cameraStates>& layout) { return layout->Name == cameraStateName; });
}

// The names keep the order of cameraStatesList, so an index into one list fits the other until the
// layouts change.
void playerCharactersManager::getCameraStateListString() {
    cameraStatesListString.clear();
    for (const Shared<cameraStates>& layout : cameraStatesList)
        cameraStatesListString.add(layout->Name);
}

} // namespace game
