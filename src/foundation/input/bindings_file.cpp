// Keeping the catalogue between runs.

#include "common/references.h"
#include "foundation/input/input_manager.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/touch_button_listener.h"
#include "platform/storage/record_file.h"

namespace game {

// input::BindingsFileSettings.
CONCERN(inputManager, FIELDS(loadOption, useRelativePath, saveFileFolderName, saveFileName, defaultSaveFileName));
namespace {

using Catalogue = List<inputManager::multiAxes>;

/// Every group active, and nothing of what play has noted in the actions.
Catalogue asStored(Catalogue catalogue) {
    // The parameter is a copy, so writeCatalogue can hand over the live catalogue and play goes on
    // with its own groups switched as they were.
    for (inputManager::multiAxes& group : catalogue) {
        group.currentlyActive = true;
        for (inputManager::Axes& action : group.axes) {
            action.keyButton = keyName(action.key);
            action.joystickButtonKeyString.clear();
            action.joystickButtonKeyAssigned = false;
        }
    }
    return catalogue;
}

/// Throws for anything but a catalogue.
Catalogue parseCatalogue(std::string_view bytes) {
    Catalogue catalogue;
    parseRecords(bytes, catalogue);
    for (const inputManager::multiAxes& group : catalogue) {
        for (const inputManager::Axes& action : group.axes) {
            // An empty name marks a number that is no enumerator. Without this test it would
            // become a live binding.
            if (enumName(action.key).empty() || enumName(action.joystickButton).empty())
                throw nrbf::Error("an action has an unknown key or button");
        }
    }
    return asStored(catalogue);
}

/// The scene's catalogue with the keys and buttons that the player chose in `saved`. A file written before a group
/// or an action existed lacks it, and one that the scene no longer has is dropped, so the scene's order, on which
/// every player's indices rest, always stands.
Catalogue withSavedBindings(Catalogue scene, const Catalogue& saved) {
    for (inputManager::multiAxes& group : scene) {
        // Matched by name, not by position: if the file has an action at index 0 and the scene has
        // it at 3, the scene's takes the saved key and stays at 3.
        const int savedGroup = saved.indexWhere([&](const auto& other) { return other.axesName == group.axesName; });
        if (savedGroup < 0) continue;
        const List<inputManager::Axes>& savedActions = saved[savedGroup].axes;
        for (inputManager::Axes& action : group.axes) {
            const int chosen = savedActions.indexWhere([&](const auto& other) { return other.Name == action.Name; });
            if (chosen < 0) continue;
            // Just the bindings are taken over; actionEnabled, touchButtonIndex and the rest stay
            // the scene's.
            action.key = savedActions[chosen].key;
            action.keyButton = savedActions[chosen].keyButton;
            action.joystickButton = savedActions[chosen].joystickButton;
        }
    }
    return scene;
}

} // namespace

// getDataPath needs mainGameManager and the folder name set here, so this has to run before a file
// is read or written. The four methods at the end call it themselves; loadButtonsInput leaves it
// to its caller.
void inputManager::getGameManagerSettings() {
    fillFromScene(mainGameManager);
    gameManager& scene = *mainGameManager;
    saveFileFolderName = scene.saveInputFileFolderName;
    saveFileName = scene.withVersion(scene.saveInputFileName) + scene.fileExtension;
    defaultSaveFileName = scene.withVersion(scene.defaultInputSaveFileName) + scene.fileExtension;
    useRelativePath = scene.useRelativePath;
    scene.setCurrentPersistentDataPath();
}

std::string inputManager::getDataPath(const std::string& fileNameToUse) const {
    return mainGameManager->folderPath(saveFileFolderName) + fileNameToUse;
}

bool inputManager::readCatalogue(const std::string& fileName) {
    return Files::load(getDataPath(fileName), [&](std::string_view bytes) {
        // A throw from parseCatalogue comes before the assignment, so a bad file leaves the
        // current bindings as they were.
        multiAxesList = withSavedBindings(multiAxesList, parseCatalogue(bytes));
    });
}

bool inputManager::writeCatalogue(const std::string& fileName) const {
    return saveRecords(getDataPath(fileName), asStored(multiAxesList));
}

void inputManager::loadButtonsInput() {
    // On a touch platform the file is not read but overwritten with the scene's catalogue.
    // Elsewhere that happens only when the read fails, so the next run finds a file. Other load
    // options touch no file.
    if (loadOption == loadType::loadFile && (touchPlatform || !readCatalogue(saveFileName)))
        saveButtonsInputFromInspector(saveFileName);

    bindTouchButtonsByName();
    // isInCatalogue checks indices against these counts, so they are built anew: groups of 5 and 3
    // actions give 5, 3.
    multiAxesIndexList.clear();
    for (multiAxes& group : multiAxesList) {
        multiAxesIndexList.add(group.axes.size());
        for (Axes& action : group.axes) {
            action.keyButton = keyName(action.key);
            // Comes after keyButton is set, as an action without a touch button needs its key name
            // too.
            if (action.touchButtonIndex < 1 || action.touchButtonIndex > touchButtonList.size()) continue;
            const Ref<touchButtonListener> button = touchButtonList[action.touchButtonIndex - 1];
            if (button && buttonsDisabledAtStart.contains(button->object)) button->object->setActive(false);
        }
    }
    // Last, so that the menu is built from the final bindings and key names.
    if (showActionKeysOnMenu && editInputMenu) buildInputMenu();
}

// A missing file gets its own message, while one that exists but cannot be read prints nothing
// here. Loading changes no group or action count, so multiAxesIndexList stays right.
void inputManager::loadButtonsInputFromInspector(const std::string& fileNameToUse) {
    if (!Files::exists(getDataPath(fileNameToUse))) {
        logInfo("File located in " + fileNameToUse +
                " doesn't exist, make sure the file is created previously to load it in the editor");
    } else if (readCatalogue(fileNameToUse)) {
        logInfo("Input File Loaded from " + fileNameToUse);
    }
}

void inputManager::saveButtonsInputFromInspector(const std::string& fileNameToUse) {
    if (writeCatalogue(fileNameToUse)) logInfo("Current Input Saved in " + fileNameToUse);
}

// Changes the catalogue in memory only; the player's save file keeps its old bindings until it is
// written.
void inputManager::setCurrentInputToDefault() {
    getGameManagerSettings();
    loadButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::loadButtonsInspectorFromSaveFile() {
    getGameManagerSettings();
    loadButtonsInputFromInspector(saveFileName);
}

void inputManager::saveCurrentInputAsDefault() {
    getGameManagerSettings();
    saveButtonsInputFromInspector(defaultSaveFileName);
}

void inputManager::saveButtonsInputToSaveFile() {
    getGameManagerSettings();
    saveButtonsInputFromInspector(saveFileName);
}

} // namespace game
