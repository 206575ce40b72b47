/*
 * Builds the save menu's slots out of one template in the scene and fills them from the list of
 * saves. A slot has no key of its own: its index in saveGameListElements is the save number it
 * shows, so the order in which the slots are built decides which save appears where. The list is
 * read from its file only while the game manager's cached list is empty, and writeSaves replaces
 * that cache after handing the new list over for writing.
 */
#include "inventory/stations/save_game_system.h"

#include "common/references.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/scene/game_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/storage/record_file.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text/translation.h"

namespace game {

RECORD(saveGameSystem::buttonInfo, FIELDS(slotSceneObject, button, icon, chapterName, playTime, saveNumber, saveDate,
                                          saveHour, infoAdded, isCheckpointSave));

COMPONENT(saveGameSystem,
          FIELDS(sceneToLoadNewGame, saveStationPosition, isPhysicalSaveStation, useSavingIcon, savingIcon,
                 savingGameAnimationName, usePlayerCameraOrientation, playerCameraSceneObject,
                 playerControllerSceneObject, saveMenu, animationName, saveButton, loadButton, deleteButton, scrollBar,
                 saveGameList, disableButtonsColor, saveFailedText, eventOnGameSaved, photoCapturer,
                 (captureResolution, "pixels", 0), showDebugInfo, saveInfo, (checkpointSlotsAmount, "", 0)),
          STATE(usingSaveStation, canSave, canLoad, canDelete, saveGameListElements, currentButton, currentButtonIndex,
                originalColor),
          METHODS(activateSaveStation, openSaveGameMenu, getSaveButtonSelected, saveGame, loadGame, deleteGame, newGame,
                  continueGame, setStationIde, reloadLastCheckpoint));

// The template in the scene and each copy of it carry this component, through which buildSlots and
// addSlotCopy reach a slot's texts and icon.
COMPONENT(saveGameSlot, FIELDS(buttonInfo));

namespace {

// In the order of the `texts` array in showEmpty, which pairs the two by index: chapter, save
// number, play time, date, hour. A change to one needs the same change to the other.
const char* const emptyTexts[] = {"Chapter -", "Save -", "--:--:--", "--/--/--", "--:--"};

/// Hours within the day, minutes and seconds: whole days are not shown.
std::string playTimeText(float seconds) {
    // The fraction of a second is cut off, not rounded. For 90061.7 seconds, 90061 / 3600 is 25
    // hours, shown as 01 after the remainder by 24, and the text is "01:01:01".
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

} // namespace

// The order matters: buildSlots reads the slot count from gameSystemManager, so the manager must
// be found first, and loadStates can fill only slots that have been built.
void saveGameSystem::onStart() {
    fillFromScene(gameSystemManager);
    buildSlots();
    setSaveGameTransformInfo(saveStationPosition, true);
    saveInfo.saveStationScene = Scenes::currentIndex();

    // Read before makeActionsUnavailable runs, so that it is the colour the load button starts
    // with.
    originalColor = loadButton->color;
    makeActionsUnavailable();
    if (isPhysicalSaveStation && photoCapturer) photoCapturer->setEnabled(false);
    if (useSavingIcon) savingIconAnimation = savingIcon->get<ClipPlayer>();
    stationAnimation = object->get<ClipPlayer>();
    deviceManager = object->get<electronicDevice>();
    if (saveFailedText) saveFailedText->object->setActive(false);
    loadStates();
}

// Slots.

void saveGameSystem::buildSlots() {
    saveMenu->setActive(true); // so that its content can be searched
    const Ref<saveGameSlot> slotTemplate = saveGameList->getInChildren<saveGameSlot>();
    // The template is itself the first slot, at index 0, and assigning the list drops whatever it
    // held before.
    saveGameListElements = {slotTemplate->buttonInfo};
    // At least 1, because the template is there in any case. With 3 ordinary and 2 checkpoint
    // slots, the copies get positions 2 and 3, then 4 and 5, which are the indices 1 to 4.
    const int ordinarySlots = std::max(gameSystemManager->slotBySaveStation, 1);
    for (int position = 2; position <= ordinarySlots; ++position)
        saveGameListElements.add(addSlotCopy(slotTemplate->object, position));
    for (int checkpoint = 0; checkpoint < checkpointSlotsAmount; ++checkpoint) {
        Shared<buttonInfo> slot = addSlotCopy(slotTemplate->object, saveGameListElements.size() + 1);
        slot->isCheckpointSave = true;
        // A checkpoint slot stays hidden until loadStates finds a checkpoint save for it, whereas
        // an ordinary slot is shown even when empty.
        slot->slotSceneObject->setActive(false);
        saveGameListElements.add(slot);
    }
    scrollBar->setValue(1);
    saveMenu->setActive(false);
}

// `position` counts from 1 and goes only into the name: "Save Game Slot 4" is the slot at index 3
// and shows save number 3. The caller must add the result to the list itself.
Shared<saveGameSystem::buttonInfo> saveGameSystem::addSlotCopy(Ref<SceneObject> slotTemplate, int position) {
    const Ref<SceneObject> copy =
        clone(slotTemplate, slotTemplate->position(), slotTemplate->rotation(), slotTemplate->parent());
    copy->setLocalScale(Vec3::one);
    copy->setName(fmt::format("Save Game Slot {}", position));
    return copy->get<saveGameSlot>()->buttonInfo;
}

// Refreshes each slot from the cached saves. A save whose number is beyond the last slot is not
// shown.
void saveGameSystem::loadStates() {
    const List<saveStationInfo> saves = cachedSaves();
    for (int index = 0; index < saveGameListElements.size(); ++index) {
        Shared<buttonInfo> slot = saveGameListElements[index];
        slot->infoAdded = false;
        // The loop does not stop at a match, so of several saves with one number the last is the
        // one left showing.
        for (const saveStationInfo& save : saves) {
            if (save.saveNumber != index) continue;
            slot->infoAdded = true;
            showSave(slot, save);
            if (save.isCheckpointSave) slot->slotSceneObject->setActive(true);
        }
        if (!slot->infoAdded) showEmpty(slot);
    }
}

// The icon is touched only when the manager's saveCameraCapture is set; the texts are written in
// either case.
void saveGameSystem::showSave(Shared<buttonInfo> slot, const saveStationInfo& save) {
    if (gameSystemManager->saveCameraCapture) showScreenshot(slot, save.saveNumber);
    // The record keeps the chapter as the scene wrote it; the slot shows it in the chosen language.
    slot->chapterName->setText(Translation::of(save.chapterNumberAndName));
    slot->playTime->setText(playTimeText(save.playTime));
    slot->saveNumber->setText(Translation::filled("Save {}", {std::to_string(save.saveNumber)}));
    const DateTime::Parts date = save.saveDate.parts();
    // Day, month and the last two digits of the year: 5 March 2031 gives "05/03/31".
    slot->saveDate->setText(fmt::format("{:02}/{:02}/{:02}", date.day, date.month, date.year % 100));
    slot->saveHour->setText(fmt::format("{:02}:{:02}", date.hour, date.minute));
}

void saveGameSystem::showEmpty(Shared<buttonInfo> slot) {
    // Hides the icon's object, not just its picture; showScreenshot makes it active again once the
    // slot has a save.
    slot->icon->object->setActive(false);
    const Ref<Text> texts[] = {slot->chapterName, slot->saveNumber, slot->playTime, slot->saveDate, slot->saveHour};
    for (int index = 0; index < 5; ++index)
        texts[index]->setText(Translation::of(emptyTexts[index]));
}

// When the picture file is missing or cannot be decoded, the icon is shown with the texture it
// already has.
void saveGameSystem::showScreenshot(Shared<buttonInfo> slot, int saveNumber) {
    slot->icon->object->setActive(true);
    const std::optional<std::string> bytes = Files::read(gameSystemManager->screenshotPath(saveNumber));
    if (!bytes) return;
    if (const Asset<Texture> picture = Texture::decode(*bytes)) slot->icon->setTexture(picture);
}

// The list of saves.

/// A list that cannot be read is set aside, and its slots show empty. The saves' pictures go aside with it, as a
/// deleted save's picture goes with its record: left, they stood beside no save, and a new save whose picture could
/// not be made would have shown another's.
List<saveStationInfo> saveGameSystem::loadFile() const {
    List<saveStationInfo> saves;
    const std::string path = gameSystemManager->saveStatePath();
    // Has to be asked before loadRecords, which may move the file away. Only a file that was there
    // before and is gone after a failed load counts as set aside; one that never existed, or that
    // failed but is still in place, leaves the pictures alone.
    const bool there = Files::exists(path);
    if (!loadRecords(path, saves) && there && !Files::exists(path)) {
        for (const std::string& picture : gameSystemManager->screenshotPaths())
            Files::setAside(picture, "the list of saves that it belongs to was set aside");
    }
    return saves;
}

// An empty cache counts as not yet read, so while there are no saves at all each call looks at the
// file again.
List<saveStationInfo> saveGameSystem::cachedSaves() {
    if (gameSystemManager->getCurrentSaveList().empty()) gameSystemManager->setSaveList(loadFile());
    return gameSystemManager->getCurrentSaveList();
}

/// The list goes to the cache only once it is on disk, so that the menu never shows a save that was not written.
bool saveGameSystem::writeSaves(const List<saveStationInfo>& saves) {
    const std::string path = gameSystemManager->saveStatePath();
    // On failure the cache keeps the earlier list, and the caller learns of it from the result.
    if (!gameSystemManager->writeSaveFile(path, recordBytes(path, saves))) return false;
    gameSystemManager->setSaveList(saves);
    if (showDebugInfo) {
        for (const saveStationInfo& save : saves)
            logInfo(fmt::format("Save {}: scene {}, station {}, checkpoint {}, {} s", save.saveNumber,
                                save.saveStationScene, save.id, save.checkpointID, save.playTime));
    }
    return true;
}

} // namespace game
