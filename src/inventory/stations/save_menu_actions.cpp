// What the save menu's buttons, the checkpoints and the main menu do.

#include "inventory/stations/save_game_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/scene/game_manager.h"
#include "inventory/checkpoints/checkpoint_system.h"
#include "platform/animation/clip_player.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

// Opening and closing.

void saveGameSystem::activateSaveStation() {
    usingSaveStation = !usingSaveStation;
    if (usingSaveStation) {
        loadStates();
        saveMenu->setActive(true);
        scrollBar->setValue(1);
    } else {
        saveMenu->setActive(false);
        makeActionsUnavailable();
    }
    holdPlayerMenu(usingSaveStation);
    if (!stationAnimation) return;
    // Closing plays the opening backwards from its end.
    stationAnimation->stop(animationName);
    stationAnimation->setSpeed(animationName, usingSaveStation ? 1 : -1);
    if (!usingSaveStation) stationAnimation->setTime(animationName, stationAnimation->length(animationName));
    stationAnimation->play(animationName);
}

/// The open menu counts as one of the user's own, as the bank's does: the pause key then leaves the game running and
/// closes the menu by its close button, and no other menu opens over it.
void saveGameSystem::holdPlayerMenu(bool open) {
    const Ref<SceneObject> player = currentPlayer();
    const Ref<playerInputManager> input = player ? player->get<playerInputManager>() : nullptr;
    if (input) input->getPauseManager()->openOrClosePlayerMenu(open, saveMenu, false);
}

void saveGameSystem::openSaveGameMenu() {
    loadStates();
    makeActionsUnavailable();
    setSaveGameTransformInfo(saveStationPosition, true);
    scrollBar->setValue(1);
}

void saveGameSystem::setStationIde(int idValue) { saveInfo.id = idValue; }

// Selecting.

void saveGameSystem::getSaveButtonSelected(Ref<Button> button) {
    currentButtonIndex = -1;
    const int index =
        saveGameListElements.indexWhere([&](const Shared<buttonInfo>& slot) { return slot->button == button; });
    if (index >= 0) selectSlot(index);
}

void saveGameSystem::selectSlot(int index) {
    const Shared<buttonInfo> slot = saveGameListElements[index];
    currentButtonIndex = index;
    currentButton = slot->button;
    setActions(!slot->isCheckpointSave, slot->infoAdded, !slot->isCheckpointSave && slot->infoAdded);
}

void saveGameSystem::setActions(bool save, bool load, bool remove) {
    canSave = save;
    canLoad = load;
    canDelete = remove;
    if (!save && !load && !remove) {
        currentButton = nullptr;
        currentButtonIndex = -1;
    }
    showAvailable(saveButton, save);
    showAvailable(loadButton, load);
    showAvailable(deleteButton, remove);
}

/// An action that is not available cannot be pressed either: its press did nothing, but what the scene wired to
/// it beside the action ran all the same, such as the sound of a game saved and a mission's step for saving.
void saveGameSystem::showAvailable(Ref<Image> actionButton, bool available) {
    if (!actionButton) return;
    actionButton->setColor(available ? originalColor : disableButtonsColor);
    if (const Ref<Button> button = actionButton->object->get<Button>()) button->setInteractable(available);
}

// Saving.

void saveGameSystem::setSaveGameTransformInfo(Ref<Transform> place, bool canUsePlayerCameraOrientation) {
    if (!place) return;
    const Vec3 position = place->position();
    const Vec3 angles = place->eulerAngles();
    saveInfo.saveStationPositionX = position.x;
    saveInfo.saveStationPositionY = position.y;
    saveInfo.saveStationPositionZ = position.z;
    saveInfo.saveStationRotationX = angles.x;
    saveInfo.saveStationRotationY = angles.y;
    saveInfo.saveStationRotationZ = angles.z;
    saveInfo.usePlayerCameraOrientation = canUsePlayerCameraOrientation && usePlayerCameraOrientation;
    if (!saveInfo.usePlayerCameraOrientation) return;
    const Vec3 camera = playerCameraSceneObject->eulerAngles();
    saveInfo.playerCameraRotationX = camera.x;
    saveInfo.playerCameraRotationY = camera.y;
    saveInfo.playerCameraRotationZ = camera.z;
    saveInfo.playerCameraPivotRotationX =
        playerCameraSceneObject->get<playerCamera>()->getPivotCameraTransform()->localEulerAngles().x;
}

void saveGameSystem::saveGame() {
    if (!currentButton || !canSave) return;
    saveGameListElements[currentButtonIndex]->infoAdded = true;
    saveCurrentGame(currentButtonIndex, false, false, -1, -1);
}

void saveGameSystem::saveCurrentGame(int saveSlotIndex, bool useCustomSaveTransform, bool isCheckpointSave,
                                     int checkpointID, int checkpointSceneID) {
    List<saveStationInfo> saves = cachedSaves();
    const int overwritten =
        saves.indexWhere([&](const saveStationInfo& save) { return save.saveNumber == saveSlotIndex; });
    saveStationInfo save = overwritten >= 0 ? saves[overwritten] : saveInfo;

    save.saveStationPositionX = saveInfo.saveStationPositionX;
    save.saveStationPositionY = saveInfo.saveStationPositionY;
    save.saveStationPositionZ = saveInfo.saveStationPositionZ;
    save.saveStationRotationX = saveInfo.saveStationRotationX;
    save.saveStationRotationY = saveInfo.saveStationRotationY;
    save.saveStationRotationZ = saveInfo.saveStationRotationZ;
    if (usePlayerCameraOrientation) {
        save.playerCameraRotationX = saveInfo.playerCameraRotationX;
        save.playerCameraRotationY = saveInfo.playerCameraRotationY;
        save.playerCameraRotationZ = saveInfo.playerCameraRotationZ;
        save.playerCameraPivotRotationX = saveInfo.playerCameraPivotRotationX;
    }
    // Play time adds up in a slot; the stretch since the last save starts again once this one is written.
    save.playTime = (overwritten >= 0 ? save.playTime : 0) + gameSystemManager->playTime;
    if (isPhysicalSaveStation || useCustomSaveTransform) save.useRaycastToPlacePlayer = true;
    save.isCheckpointSave = isCheckpointSave;
    save.checkpointID = checkpointID;
    save.checkpointSceneID = checkpointSceneID;
    save.usePlayerCameraOrientation = saveInfo.usePlayerCameraOrientation;
    save.saveStationScene = saveInfo.saveStationScene;
    save.saveNumber = saveSlotIndex;
    save.chapterNumberAndName = gameSystemManager->chapterInfo;
    save.saveDate = DateTime::nowLocal();
    if (overwritten >= 0) {
        saves[overwritten] = save;
    } else {
        saves.add(save);
    }

    // The slot's files are written together: a kill on the way leaves the save before, whole.
    gameSystemManager->beginSlotSave();
    const bool pictured = !gameSystemManager->saveCameraCapture || saveCameraView(saveSlotIndex);
    const bool listed = writeSaves(saves);
    const bool recorded = savePlayerRecords(saveSlotIndex);
    const bool written = gameSystemManager->endSlotSave();
    // Once the record is on disk it holds this stretch of play, even when its picture could not be made.
    if (listed && written) gameSystemManager->playTime = 0;
    // The menu shows what is on disk.
    if (!written) gameSystemManager->setSaveList(loadFile());
    if (!isCheckpointSave && listed && written) showSave(saveGameListElements[saveSlotIndex], save);
    makeActionsUnavailable();
    const bool whole = written && recorded && listed && pictured;
    reportSaved(whole);
    // What follows a save, such as its sound and a mission's step, must not take a failed one for made.
    if (whole) eventOnGameSaved();
}

void saveGameSystem::reportSaved(bool written) {
    if (!written) {
        // The files that could not be written were kept as they were; the log names them.
        logWarning("The game could not be saved, or not wholly: the disk may be full or the folder read-only");
        loadStates();
    }
    if (saveFailedText) saveFailedText->object->setActive(!written);
}

Ref<SceneObject> saveGameSystem::currentPlayer() {
    if (!playerControllerSceneObject && deviceManager) playerControllerSceneObject = deviceManager->getCurrentPlayer();
    return playerControllerSceneObject;
}

int saveGameSystem::checkpointSlot() const {
    const int last = saveGameListElements.size() - 1;
    return last >= 0 && saveGameListElements[last]->isCheckpointSave ? last : -1;
}

void saveGameSystem::saveGameCheckpoint(Ref<Transform> customTransform, int checkpointID, int checkpointSceneID,
                                        bool overwriteThisCheckpointActive) {
    // Without checkpoint slots the last slot is one of the player's own saves, which a checkpoint must not overwrite.
    const int slot = checkpointSlot();
    if (slot < 0) {
        logWarning("This save menu has no checkpoint slot; the checkpoint is not saved");
        return;
    }
    if (!overwriteThisCheckpointActive) {
        const bool sameCheckpoint =
            gameSystemManager->getCurrentSaveList().indexWhere([&](const saveStationInfo& save) {
                return save.saveNumber == slot && save.checkpointID == checkpointID &&
                       save.checkpointSceneID == checkpointSceneID;
            }) >= 0;
        if (sameCheckpoint) {
            logInfo("trying to save in the same checkpoint where the player has started, save canceled");
            if (const Ref<checkpointSystem> checkpoints = findComponent<checkpointSystem>())
                checkpoints->disableCheckPoint(checkpointID);
            return;
        }
    }
    const bool customPlace = bool(customTransform);
    setSaveGameTransformInfo(customPlace ? customTransform : saveStationPosition, !customPlace);
    saveCurrentGame(slot, customPlace, true, checkpointID, checkpointSceneID);
    if (!useSavingIcon || !savingIconAnimation) return;
    savingIconAnimation->stop(savingGameAnimationName);
    savingIconAnimation->setSpeed(savingGameAnimationName, 1);
    savingIconAnimation->play(savingGameAnimationName);
}

// Loading and deleting.

void saveGameSystem::loadGame() {
    if (!currentButton || !canLoad) return;
    saveStationInfo chosen = saveInfo;
    for (const saveStationInfo& save : cachedSaves())
        if (save.saveNumber == currentButtonIndex) chosen = save;
    gameSystemManager->getStoredPreferencesInfo(chosen);
}

bool saveGameSystem::reloadLastCheckpoint() {
    // The slot that checkpoints save into; without a save there, the player gets up where it fell.
    const int slot = checkpointSlot();
    if (slot < 0) return false;
    const List<saveStationInfo> saves = cachedSaves();
    const int index = [&] {
        for (int i = saves.size() - 1; i >= 0; --i)
            if (saves[i].saveNumber == slot) return i;
        return -1;
    }();
    if (index < 0) return false;
    currentButtonIndex = slot;
    currentButton = saveGameListElements[slot]->button;
    return gameSystemManager->getStoredPreferencesInfo(saves[index]);
}

void saveGameSystem::deleteGame() {
    if (!currentButton || !canDelete) return;
    List<saveStationInfo> saves = cachedSaves();
    for (int index = saves.size() - 1; index >= 0; --index) {
        if (saves[index].saveNumber != currentButtonIndex) continue;
        Files::remove(gameSystemManager->screenshotPath(currentButtonIndex));
        saves.removeAt(index);
        break;
    }
    const Shared<buttonInfo> slot = saveGameListElements[currentButtonIndex];
    showEmpty(slot);
    slot->infoAdded = false;
    reportSaved(writeSaves(saves));
    makeActionsUnavailable();
}

// The main menu.

void saveGameSystem::newGame() {
    Preferences::setInt("loadingGame", 0);
    Scenes::load(sceneToLoadNewGame);
}

void saveGameSystem::continueGame() {
    const List<saveStationInfo> saves = loadFile();
    // Without a save there is nothing to continue: an empty record would load the first scene at its origin.
    if (saves.empty()) return;
    int latest = 0;
    for (int index = 1; index < saves.size(); ++index)
        if (saves[index].saveDate > saves[latest].saveDate) latest = index;
    gameSystemManager->getStoredPreferencesInfo(saves[latest]);
}

} // namespace game
