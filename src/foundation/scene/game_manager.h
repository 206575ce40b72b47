#pragma once

#include "game.h"
#include "inventory/saves/save_records.h"
#include "platform/storage/files.h"

#include <optional>

namespace platform {
class Camera;
}

namespace game {

class inventoryManager;
class playerCamera;
class playerCharactersManager;
class saveGameSystem;
struct inventoryListElement;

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
    int lastSaveNumber = -1;        ///< Chosen by the last load of a save file; -1 for none.
    List<saveStationInfo> saveList; ///< The save state file's list, shared by all save menus of the scene.
    List<persistanceInventoryListBySaveSlotInfo> inventorySaveList; ///< The inventory file as last read or written.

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

    // The save files: the save state, and the weapons, inventories and bank of each save. The loaders read the save
    // that the preferences' "saveNumber" (or `saveNumberToLoad`) names; a missing or damaged file reads as empty. A
    // save replaces its file whole and returns false, with the old file kept, when it could not be written.
    List<saveStationInfo> getCurrentSaveList() const { return saveList; }
    void setSaveList(const List<saveStationInfo>& list) { saveList = list; }
    List<persistanceWeaponInfo> loadPlayerWeaponList(int playerID);
    bool savePlayerWeaponList(const persistanceWeaponListByPlayerInfo& weaponListToSave, int currentSaveNumber);
    /// The weapons' attachments kept beside the weapons of the save to load. False, and `attachments` untouched, when
    /// that save keeps none for the player, as a save made before they were kept, or when the file is damaged.
    bool loadPlayerWeaponAttachments(int playerID, SavedAttachmentsByPlayer& attachments);
    bool savePlayerWeaponAttachments(const SavedAttachmentsByPlayer& attachments, int currentSaveNumber);
    /// Also gives the saved number of slots to the inventory, when the player is in the save.
    List<inventoryListElement> loadPlayerInventoryList(int playerID, Ref<inventoryManager> playerInventoryManager);
    bool savePlayerInventoryList(const persistanceInventoryListByPlayerInfo& playerInventoryListToSave,
                                 int currentSaveNumber);
    List<inventoryListElement> loadBankInventoryList();
    bool saveBankInventoryList(const persistanceInventoryListByPlayerInfo& bankInventoryListToSave,
                               int currentSaveNumber);
    int getLastSaveNumber() const { return lastSaveNumber; }

    // A save of a slot writes several files: from `beginSlotSave` to `endSlotSave` they are gathered, and then written
    // all or none, so that a slot never holds some files of one save and some of another.
    void beginSlotSave() { slotFiles.emplace(); }
    /// False, with every file as it was, when they could not all be written.
    bool endSlotSave();
    /// Writes one save file, or gathers it while a slot is saved. False, and nothing written, without bytes.
    bool writeSaveFile(const std::string& path, std::optional<std::string> bytes);
    /// Hands the save's place over to the scene that it names, through the preferences, and loads that scene. False,
    /// and nothing done, when the project has no scene of that index.
    bool getStoredPreferencesInfo(const saveStationInfo& save);

    std::string saveStatePath() const { return getDataPath() + getDataName() + ".txt"; }
    std::string saveWeaponsPath() const { return listFilePath(saveWeaponsFileName); }
    /// Beside the weapons file, which keeps its record layout.
    std::string saveWeaponAttachmentsPath() const { return listFilePath(saveWeaponsFileName + " Attachments"); }
    std::string saveInventoryPath() const { return listFilePath(saveInventoryFileName); }
    std::string saveBankInventoryPath() const { return listFilePath(saveBankInventoryFileName); }
    std::string screenshotPath(int saveNumber) const {
        return getDataPath() + getDataName() + "_" + std::to_string(saveNumber) + ".png";
    }
    /// The pictures of every save number in the save folder, as `screenshotPath` names them.
    List<std::string> screenshotPaths() const;

    void onCreate() override;
    void onStart() override;
    void onFrame() override { playTime += Clock::frameTime(); }

private:
    std::optional<List<FileWrite>> slotFiles;

    std::string listFilePath(const std::string& baseName) const {
        return getDataPath() + withVersion(baseName) + fileExtension;
    }
    bool chooseSaveNumberToLoad();

    void placeLoadedPlayer();
    Quat restoreCameraOrientation();
};

} // namespace game
