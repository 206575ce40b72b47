#pragma once

#include "game.h"

namespace platform {
class Camera;
}

namespace game {

class playerCamera;
class playerCharactersManager;
class saveGameSystem;

/// What a whole scene shares: the names of the player's files, the pause and touch flags, the play time and the main
/// camera. It also places the player when the scene was reached by loading a saved game.
class gameManager : public Component {
public:
    // Loading a saved game.
    bool loadEnabled = false;
    Ref<SceneObject> mainPlayerSceneObject;
    Ref<SceneObject> mainPlayerCameraSceneObjec;
    Ref<playerCamera> currentPlayerCamera;
    LayerMask layer; ///< What the player may be set down on.

    // Folders and files.
    bool useRelativePath = false;       ///< Folders are in the working folder, not the data folder.
    std::string versionNumber = "3-01"; ///< Part of every data file's name.
    std::string saveGameFolderName = "Save";
    std::string saveFileName = "Save State";
    std::string saveWeaponsFileName = "Save Weapons";
    std::string saveInventoryFileName = "Save Inventory";
    std::string saveBankInventoryFileName = "Save Inventory Bank";
    std::string saveCaptureFolder = "Captures";
    std::string saveCaptureFileName = "Photo";
    std::string touchControlsPositionFolderName = "Touch Buttons Position";
    std::string touchControlsPositionFileName = "Touch Positions";
    std::string saveInputFileFolderName = "Input";
    std::string saveInputFileName = "Input File";
    std::string defaultInputSaveFileName = "Default Input File";
    std::string fileExtension = ".txt";
    std::string currentPersistentDataPath;

    // For the save game.
    float playTime = 0; ///< Scaled seconds since the last save.
    std::string chapterInfo;
    int slotBySaveStation = 0;
    bool saveCameraCapture = true;
    int saveNumberToLoad = -1;
    bool showDebugLoadedWeaponInfo = false;
    bool showDebugLoadedInventoryInfo = false;
    bool showDebugLoadedBanKInventoryInfo = false;
    Ref<saveGameSystem> saveGameInfo;
    std::string currentSaveDataPath;
    int lastSaveNumber = -1;

    Ref<playerCharactersManager> charactersManager;
    Ref<Camera> mainCamera;
    bool limitFps = false; ///< Switches vertical sync off.
    int targetFps = 60;
    bool gamePaused = false;
    bool useTouchControls = false;
    bool touchPlatform = false;

    bool isGamePaused() const { return gamePaused; }
    void setGamePauseState(bool state) { gamePaused = state; }
    bool isUsingTouchControls() const { return useTouchControls; }
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    Ref<Camera> getMainCamera() const { return mainCamera; }
    void setMainCamera(Ref<Camera> camera) { mainCamera = camera; }
    /// Pauses or resumes every player.
    void setCharactersManagerPauseState(bool state);

    /// The folder of that name for the player's files, made if need be, with a closing "/".
    std::string folderPath(const std::string& folderName) const;
    std::string withVersion(const std::string& baseName) const { return baseName + " " + versionNumber; }
    std::string getDataPath() const { return folderPath(saveGameFolderName); }
    std::string getDataName() const { return withVersion(saveFileName); }
    std::string getSaveCaptureFolder() const { return saveCaptureFolder; }
    std::string getSaveCaptureFileName() const { return saveCaptureFileName; }
    std::string getTouchControlsPositionFolderName() const { return touchControlsPositionFolderName; }
    std::string getTouchControlsPositionFileName() const { return withVersion(touchControlsPositionFileName); }
    void setCurrentPersistentDataPath();

    void onCreate() override;
    void onStart() override;
    void onFrame() override { playTime += Clock::frameTime(); }

private:
    void placeLoadedPlayer();
    Quat restoreCameraOrientation();
};

} // namespace game
