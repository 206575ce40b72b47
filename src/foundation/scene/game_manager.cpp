/*
 * Prepares a scene at startup and puts the player where a loaded game left off. A load passes its
 * data through the preferences: onStart reads them, poses the player and the camera, and then
 * deletes them so that they serve one start only. Creation settles whether paths are relative, and
 * folderPath builds save folders from that choice. Pausing is passed on to the characters manager,
 * which is looked up when needed.
 */
#include "foundation/scene/game_manager.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/players/player_characters_manager.h"
#include "foundation/touch/touch_joystick.h"
#include "platform/physics/physics.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace game {

// It starts before the components that ask for its paths, or that note where the player stands.
COMPONENT(gameManager, ORDER(-3),
          FIELDS(loadEnabled, mainPlayerSceneObject, mainPlayerCameraSceneObjec, currentPlayerCamera, layer,
                 useRelativePath, versionNumber, saveGameFolderName, saveFileName, saveWeaponsFileName,
                 saveInventoryFileName, saveBankInventoryFileName, saveCaptureFolder, saveCaptureFileName,
                 touchControlsPositionFolderName, touchControlsPositionFileName, saveInputFileFolderName,
                 saveInputFileName, defaultInputSaveFileName, fileExtension, chapterInfo, slotBySaveStation,
                 saveCameraCapture, saveNumberToLoad, showDebugLoadedWeaponInfo, showDebugLoadedInventoryInfo,
                 showDebugLoadedBanKInventoryInfo, charactersManager, limitFps, (targetFps, "1/s", 1),
                 useTouchControls),
          STATE(currentPersistentDataPath, (playTime, "s"), saveGameInfo, currentSaveDataPath, lastSaveNumber,
                mainCamera, gamePaused, touchPlatform),
          METHODS(setGamePauseState, setUseTouchControlsState, setMainCamera, setCharactersManagerPauseState,
                  setCurrentPersistentDataPath));

namespace {

/// What the save game leaves in the preferences for the scene that it loads.
constexpr const char* handOverKeys[] = {"loadingGame",
                                        "saveNumber",
                                        "currentSaveStationId",
                                        "saveStationPositionX",
                                        "saveStationPositionY",
                                        "saveStationPositionZ",
                                        "saveStationRotationX",
                                        "saveStationRotationY",
                                        "saveStationRotationZ",
                                        "usePlayerCameraOrientation",
                                        "playerCameraRotationX",
                                        "playerCameraRotationY",
                                        "playerCameraRotationZ",
                                        "playerCameraPivotRotationX",
                                        "useRaycastToPlacePlayer"};

// chapterInfo is not among these keys, so it outlives the clean-up and can be read again at the
// next start.
void removeHandOver() {
    for (const char* key : handOverKeys)
        Preferences::remove(key);
}

// Expects three float entries that share a prefix, so saveStationPosition reads the keys ending in
// X, Y and Z.
Vec3 storedVector(const std::string& key) {
    return {Preferences::getFloat(key + "X"), Preferences::getFloat(key + "Y"), Preferences::getFloat(key + "Z")};
}

} // namespace

void gameManager::onCreate() {
    // Vertical sync ties the frame rate to the display's refresh, which would compete with a limit
    // of its own.
    if (limitFps) Window::setVerticalSync(false);
    touchPlatform = touchJoystick::checkTouchPlatform();
    // On touch platforms paths must lie under the data folder, whatever the setting says. This is
    // decided at creation, before folderPath is used by components that start later.
    if (touchPlatform) useRelativePath = false;
}

// The data path is set before the early returns, so it is available even when nothing is loaded.
// With loading disabled, leftover hand-over data is removed so that it cannot move the player at a
// later start.
void gameManager::onStart() {
    setCurrentPersistentDataPath();
    if (!loadEnabled) return removeHandOver();
    chapterInfo = Preferences::getString("chapterInfo", chapterInfo);
    // Any value other than 1 means an ordinary start, and the player stays where the scene has
    // them.
    if (Preferences::getInt("loadingGame") != 1) return;
    placeLoadedPlayer();
    // Has to follow the placing, which reads these keys. If they stayed, the next start would
    // place the player there again.
    removeHandOver();
}

void gameManager::placeLoadedPlayer() {
    Vec3 position = storedVector("saveStationPosition");
    const Quat rotation = Quat::euler(storedVector("saveStationRotation"));
    if (Preferences::getInt("useRaycastToPlacePlayer") == 1) {
        // The ray starts one unit above the saved point, so ground slightly higher than that point
        // is still found: saved at height 2, it starts at 3 and can land on a floor at 2.1.
        // Without a hit the saved position stands.
        if (const RayHit hit = Physics::castRay(position + Vec3::up, Vec3::down, infinity, layer)) position = hit.point;
    }
    mainPlayerSceneObject->setPose(position, rotation);

    const bool cameraWasSaved = Preferences::getInt("usePlayerCameraOrientation") == 1;
    // The camera starts at the player's final position, after any correction by the ray. Without a
    // saved view it takes the player's rotation.
    mainPlayerCameraSceneObjec->setPose(position, cameraWasSaved ? restoreCameraOrientation() : rotation);
}

// Restores the pitch on the pivot and returns the rotation for the camera object itself. The look
// angle needs a signed pitch, whereas stored angles may run up to 360: 350 becomes -10, and 20
// stays 20.
Quat gameManager::restoreCameraOrientation() {
    const float pitch = Preferences::getFloat("playerCameraPivotRotationX");
    currentPlayerCamera->setLookAngleValue({0, pitch > 180 ? pitch - 360 : pitch});
    currentPlayerCamera->getPivotCameraTransform()->setLocalEulerAngles({pitch, 0, 0});
    return Quat::euler(storedVector("playerCameraRotation"));
}

// A scene without a characters manager is allowed, and the call then does nothing.
void gameManager::setCharactersManagerPauseState(bool state) {
    fillFromScene(charactersManager);
    if (charactersManager) charactersManager->setCharactersManagerPauseState(state);
}

// Creates the folder as a side effect and returns the path with a closing slash, so a file name
// can be appended directly. For a folder called Saves the result is Saves/ when relative, and
// otherwise the same below the data folder.
std::string gameManager::folderPath(const std::string& folderName) const {
    const std::string folder = useRelativePath ? folderName : Files::dataFolder() + "/" + folderName;
    Files::makeFolder(folder);
    return folder + "/";
}

void gameManager::setCurrentPersistentDataPath() { currentPersistentDataPath = Files::dataFolder(); }

} // namespace game
