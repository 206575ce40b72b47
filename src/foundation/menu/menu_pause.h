#pragma once

#include "foundation/menu/menu_settings.h"
#include "platform/input/key.h"

namespace platform {
class Camera;
class Canvas;
class Image;
class ScrollBar;
class Slider;
class Text;
class Toggle;
class Widget;
} // namespace platform

namespace game {

class editControlPosition;
class gameManager;
class inputManager;
class inventoryManager;
class mapSystem;
class mouseCursorController;
class playerCamera;
class playerController;
class playerHealthBarManagementSystem;
class playerInputManager;
class playerPickupIconManager;
class playerScreenObjectivesSystem;
class playerTutorialSystem;
class playerWeaponsManager;
class showGameInfoHud;
class timeBullet;
class vehicleHUDInfo;

/// Takes one player from play into a menu and back: the pause, the cursor, whether the camera may turn, touch or
/// keyboard controls, the death menu, the in-game menus, the HUD, and the pause menu's settings.
class menuPause : public Component,
                  public menu::PauseSettings,
                  public menu::SettingsControls,
                  public menu::PlayerMenuSettings {
public:
    // The keys that show and hide the help pages of the default keys and of the moves.
    static constexpr Key controlsHelpKey = Key::F1;
    static constexpr Key movesHelpKey = Key::F2;

    /// One level of memory, for a menu that opens over another.
    struct cursorStateInfo {
        bool currentVisible = false;
        bool previousVisible = false;
        bool currentCameraEnabled = false;
        bool previousCameraEnabled = false;
    };

    // The scene's managers; found when not set.
    Ref<gameManager> mainGameManager;
    Ref<inputManager> input;
    Ref<timeBullet> timeManager;

    // The player's components.
    Ref<playerInputManager> playerInput;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<mouseCursorController> mouseCursorControllerManager;
    Ref<editControlPosition> editControlPositionManager;
    Ref<Canvas> mainCanvas;
    Ref<Widget> mainCanvasRectTransform;
    Ref<Canvas> mainCanvasScaler; ///< A canvas scales itself, so this is the same one.
    Ref<Camera> mainCanvasCamera;

    // Those that a player may lack.
    Ref<mapSystem> mapManager;
    Ref<vehicleHUDInfo> HUDInfoManager;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;
    Ref<playerWeaponsManager> mainWeaponsManager;
    Ref<playerHealthBarManagementSystem> mainPlayerHealthBarManager;
    Ref<playerScreenObjectivesSystem> playerScreenObjectivesManager;
    Ref<playerPickupIconManager> mainPlayerPickupIconManager;
    Ref<inventoryManager> playerInventoryManager;

    // State.
    cursorStateInfo cursorState;
    int currentPlayerMenuInfoIndex = 0;
    bool gamePaused = false;
    bool subMenuActive = false; ///< A page of the pause menu is showing.
    bool usingSubMenu = false;  ///< Another component's full-screen menu is open.
    bool playerMenuActive = false;
    bool useTouchControls = false;
    bool usingDevice = false;
    bool usingPointAndClick = false;
    bool dead = false;
    bool inputHelpMenuEnabledState = false; ///< The help page of F1 is shown.
    bool mechanicsHelpMenuEnabledState = false;

    // Pausing (menu_pause.cpp).

    /// Toggles the pause, for all players.
    void pause();
    /// Goes back from a page of the pause menu, or else toggles the pause.
    void pauseGame();
    void inputPauseGame() { pauseGame(); }
    /// Follows another player's pause.
    void setMenuPausedState(bool state);
    bool isMenuPaused() const { return gamePaused; }
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }
    void disableMenuList();
    void restart();
    void confirmGoToHomeMenu();
    void confirmExit();
    void death();
    /// Leaves `dieMenu` shown: the button that calls this hides it.
    void getUp();
    void reloadStart();

    // Cursor, camera and touch controls (controls.cpp).

    void showOrHideCursor(bool value);
    void changeCameraState(bool state);
    /// Records as `changeCameraState` does, without touching the camera.
    void changeCursorState(bool state);
    void setCurrentCursorState(bool state) { cursorState.currentVisible = state; }
    void setPreviousCursorState(bool state) { cursorState.previousVisible = state; }
    void setCurrentCameraState(bool state) { cursorState.currentCameraEnabled = state; }
    void setPreviousCameraState(bool state) { cursorState.previousCameraEnabled = state; }
    void showOrHideMouseCursorController(bool state);
    void enableOrDisableTouchControls(bool state);
    /// False puts the touch controls away for a menu; true brings them back if they were in use.
    void checkTouchControls(bool state);
    void switchControls();
    void setUseTouchControlsState(bool state) { useTouchControls = state; }
    bool isUsingTouchControls() const { return useTouchControls; }

    // Other components' menus, the blur and the HUD (player_menus.cpp).

    void setIngameMenuOpenedState(const std::string& ingameMenuName, bool state);
    /// An owner reports that its menu opens or closes.
    void openOrClosePlayerMenu(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void openPlayerMenuWithBlurPanel(Ref<Transform> blurUIParent);
    /// The input action: opens the first usable player menu, or closes the open one.
    void openOrClosePlayerMenu();
    void openNextPlayerOpenMenu() { cyclePlayerMenu(1); }
    void openPreviousPlayerOpenMenu() { cyclePlayerMenu(-1); }
    void usingDeviceState(bool state) { usingDevice = state; }
    void usingPointAndClickState(bool state) { usingPointAndClick = state; }
    void usingSubMenuState(bool state) { usingSubMenu = state; }
    /// Despite its name, true when no window holds the screen.
    bool inGameWindowOpened() const;
    void changeBlurUIPanelValue(bool state, Ref<Transform> blurUIParent, bool useBlurUIPanel);
    void resetPauseMenuBlurPanel() { changeBlurUIPanelValue(true, pauseMenuParent, true); }

    /// The HUD elements that hang on things in the world.
    void enableOrDisableDynamicElementsOnScreen(bool state);
    void pauseOrResumeShowHealthSliders(bool state);
    void pauseOrResumeShowObjectives(bool state);
    void pauseOrResumeShowIcons(bool state);
    void enableOrDisablePlayerHUD(bool state);
    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void setHeadBobPausedState(bool state);

    // Settings (settings.cpp). A scroll bar is a switch; for an orientation, off means inverted.

    void getAccelerometerScrollerValue(Ref<ScrollBar> bar);
    void getAimAssistScrollerValue(Ref<ScrollBar> bar);
    void setHorizontalMovementOrientationValue(Ref<ScrollBar> bar);
    void setVerticalMovementOrientationValue(Ref<ScrollBar> bar);
    void setHorizontalCameraOrientationValue(Ref<ScrollBar> bar);
    void setVerticalCameratOrientationValue(Ref<ScrollBar> bar);
    void getRightSensitivityValue(Ref<Slider> slider);
    void getLeftSensitivityValue(Ref<Slider> slider);
    void getMouseSensitivityValue(Ref<Slider> slider);
    /// By the toggle's name: "left" or "right", then "Show", "Hide", "Snap" or "Pad".
    void getToggleJoysticksValue(Ref<Toggle> toggle);

    Ref<mapSystem> getMapSystem() const { return mapManager; }
    Ref<playerTutorialSystem> getPlayerTutorialSystem() const { return mainPlayerTutorialSystem; }
    Ref<vehicleHUDInfo> getHUDInfoManager() const { return HUDInfoManager; }
    Ref<showGameInfoHud> getGameInfoHudManager() const { return gameInfoHudManager; }
    Ref<Canvas> getMainCanvas() const { return mainCanvas; }
    Ref<Canvas> getMainCanvasScaler() const { return mainCanvasScaler; }
    Ref<Camera> getMainCanvasCamera() const { return mainCanvasCamera; }
    /// In canvas units.
    Vec2 getMainCanvasSizeDelta() const;

    void onCreate() override { findManagers(); }
    void onStart() override { reloadStart(); }
    void onFrame() override;
    void onDisable() override;

private:
    void findManagers();
    void closeIngameMenus();
    void showPauseState();
    void stopOrResumeTime();
    void showBackdrop(float alpha);
    void recaptureCursor();
    /// Whether a request may change the camera's state; if not, it is absorbed.
    bool passesCameraMemory();
    void cyclePlayerMenu(int step);
    void toggleCurrentPlayerMenu();
    Sequence easeBlur(bool state);

    bool usingTouchControlsPreviously = false;
    bool pauseCalledFromGameManager = false;
    bool blurUIPanelActive = false;
    SequenceHandle blurChange;
};

} // namespace game
