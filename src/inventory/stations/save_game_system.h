#pragma once

#include "game.h"
#include "inventory/saves/save_records.h"

namespace platform {
class Button;
class Camera;
class ClipPlayer;
class Image;
class RawImage;
class ScrollBar;
class Text;
} // namespace platform

namespace game {

class electronicDevice;
class gameManager;

/// A save menu with its slots. The same component is a save station standing in a level (used as a device), the save
/// menu that a player carries for checkpoints and for reloading after a death, and a main menu's new game and continue.
/// All of a scene's save menus share the game manager's list of saves. A save is loaded by handing its place to the
/// next scene through the preferences and loading its scene.
class saveGameSystem : public Component {
public:
    using saveStationInfo = game::saveStationInfo;

    /// The widgets of one slot. The slot's index in the menu is its save number.
    struct buttonInfo {
        Ref<SceneObject> slotSceneObject;
        Ref<Button> button;
        Ref<RawImage> icon; ///< The screenshot.
        Ref<Text> chapterName;
        Ref<Text> playTime;
        Ref<Text> saveNumber;
        Ref<Text> saveDate;
        Ref<Text> saveHour;
        bool infoAdded = false; ///< The slot holds a save.
        bool isCheckpointSave = false;
    };

    // What it saves and loads.
    int sceneToLoadNewGame = 0;         ///< Index of the scene that a new game starts in.
    Ref<Transform> saveStationPosition; ///< Where a load places the player.
    bool isPhysicalSaveStation = true;  ///< Stands in the world: its camera is on only for a screenshot, and a load
                                        ///< drops the player onto the ground.
    bool usePlayerCameraOrientation = false;
    Ref<SceneObject> playerCameraSceneObject;
    Ref<SceneObject> playerControllerSceneObject; ///< Empty: the station's user, kept once found.
    saveStationInfo saveInfo;      ///< Its `id` names the station; place, camera and scene are the station's own.
    int checkpointSlotsAmount = 1; ///< After the ordinary slots.

    // The menu.
    Ref<SceneObject> saveMenu;
    std::string animationName; ///< The station's, played forwards on opening and backwards on closing.
    Ref<Image> saveButton;     ///< May be missing.
    Ref<Image> loadButton;
    Ref<Image> deleteButton;
    Ref<ScrollBar> scrollBar;
    Ref<SceneObject> saveGameList; ///< Holds the slot template.
    Color disableButtonsColor;
    Ref<Text> saveFailedText; ///< Shown while the last save could not be written, such as on a full disk.
    /// Runs once a save is written whole, and never for one that failed: its sound, a mission's step for saving.
    EventList eventOnGameSaved;

    // The screenshot.
    Ref<Camera> photoCapturer;
    Vec2 captureResolution; ///< Pixels; truncated.

    // The icon shown while a checkpoint saves.
    bool useSavingIcon = false;
    Ref<SceneObject> savingIcon;
    std::string savingGameAnimationName;

    bool showDebugInfo = false; ///< Logs the whole list of saves after each change.

    // State.
    bool usingSaveStation = false;
    bool canSave = false;
    bool canLoad = false;
    bool canDelete = false;
    List<Shared<buttonInfo>> saveGameListElements; ///< One for each slot, in the order of the menu.
    Ref<Button> currentButton;
    int currentButtonIndex = -1;
    Color originalColor; ///< Of an action that is available: the load button's at the start.

    // Bound in the scene.
    void activateSaveStation();
    void openSaveGameMenu();
    void getSaveButtonSelected(Ref<Button> button);
    void saveGame();
    void loadGame();
    void deleteGame();
    void newGame();
    void continueGame();
    void setStationIde(int idValue);

    // For checkpoints and deaths.
    void saveGameCheckpoint(Ref<Transform> customTransform, int checkpointID, int checkpointSceneID,
                            bool overwriteThisCheckpointActive);
    /// False when there is no checkpoint slot or no save in it, so that the caller lets the player get up instead.
    bool reloadLastCheckpoint();

    /// The save state file's list; empty when there is none, or when it could not be read.
    List<saveStationInfo> loadFile() const;

    void onStart() override;

private:
    // Slots.
    void buildSlots();
    Shared<buttonInfo> addSlotCopy(Ref<SceneObject> slotTemplate, int position);
    void loadStates();
    void showSave(Shared<buttonInfo> slot, const saveStationInfo& save);
    void showEmpty(Shared<buttonInfo> slot);
    void showScreenshot(Shared<buttonInfo> slot, int saveNumber);

    // Opening.
    /// Tells the user's menus that the station's menu is open or closed.
    void holdPlayerMenu(bool open);

    // Selection.
    void selectSlot(int index);
    void setActions(bool save, bool load, bool remove);
    void showAvailable(Ref<Image> actionButton, bool available);
    void makeActionsUnavailable() { setActions(false, false, false); }

    // Saving.
    /// The last slot when it is a checkpoint slot, or -1.
    int checkpointSlot() const;
    void setSaveGameTransformInfo(Ref<Transform> place, bool canUsePlayerCameraOrientation);
    void saveCurrentGame(int saveSlotIndex, bool useCustomSaveTransform, bool isCheckpointSave, int checkpointID,
                         int checkpointSceneID);
    bool saveCameraView(int saveNumber);
    bool savePlayerRecords(int saveNumber);
    /// The player's weapons and their attachments, when the player keeps them in saves. False when a file failed.
    bool saveWeaponsInfo(Ref<SceneObject> player, int saveNumber);
    Ref<SceneObject> currentPlayer();
    List<saveStationInfo> cachedSaves();
    bool writeSaves(const List<saveStationInfo>& saves);
    void reportSaved(bool written);

    Ref<gameManager> gameSystemManager;
    Ref<ClipPlayer> stationAnimation;
    Ref<ClipPlayer> savingIconAnimation;
    Ref<electronicDevice> deviceManager;
};

/// The component on one slot of a save menu.
class saveGameSlot : public Component {
public:
    Shared<saveGameSystem::buttonInfo> buttonInfo;
};

} // namespace game
