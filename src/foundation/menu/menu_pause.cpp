/*
 * Moves one player between play and the menus by switching the cursor, camera, sound, backdrop and
 * clock together. reloadStart sets up the playing state; after that, onFrame runs the opening
 * fade, takes back the cursor and answers the help keys. A pause request goes through pauseGame or
 * setMenuPausedState to pause, which closes the in-game menus, flips gamePaused and hands the new
 * value to the managers and the player's components. Death has a flag of its own, which makes
 * pause refuse until getUp clears it.
 */
#include "foundation/menu/menu_pause.h"

#include "camera/rig/player_camera.h"
#include "common/references.h"
#include "foundation/input/input_manager.h"
#include "foundation/motor/player_controller.h"
#include "foundation/scene/game_manager.h"
#include "foundation/touch/edit_control_position.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/time_bullet.h"

namespace game {

RECORD(menuPause::submenuInfo, FIELDS(Name, menuSceneObject, useEventOnClose, menuEvent));
RECORD(menuPause::cursorStateInfo,
       FIELDS(currentVisible, previousVisible, currentCameraEnabled, previousCameraEnabled));

// It starts time and takes the cursor, so it goes before whatever opens a scene with a panel.
// menu::PauseSettings, the references, and the state of the menus.
COMPONENT(
    menuPause, ORDER(-1),
    FIELDS(menuPauseEnabled, pauseMenu, dieMenu, submeneInfoList, closeOnlySubMenuIfOpenOnEscape, fadeScreenActive,
           (fadeScreenSpeed, "s", 0), blackBottomImage, inputHelpMenuEnabled, inputHelpMenuSceneObject,
           mechanicsHelpMenuEnabled, mechanicsHelpMenuSceneObject, mainGameManager, input, timeManager, playerInput,
           playerControllerManager, playerCameraManager, mouseCursorControllerManager, editControlPositionManager,
           mainCanvas, mainCanvasRectTransform, mainCanvasScaler, mainCanvasCamera, mapManager, HUDInfoManager,
           gameInfoHudManager, mainPlayerTutorialSystem, mainWeaponsManager, mainPlayerHealthBarManager,
           playerScreenObjectivesManager, mainPlayerPickupIconManager, playerInventoryManager),
    STATE(cursorState, inputHelpMenuEnabledState, mechanicsHelpMenuEnabledState, currentPlayerMenuInfoIndex, gamePaused,
          subMenuActive, usingSubMenu, playerMenuActive, useTouchControls, usingDevice, usingPointAndClick, dead),
    METHODS(pause, pauseGame, inputPauseGame, setMenuPausedState, enterSubMenu, exitSubMenu, disableMenuList,
            confirmGoToHomeMenu, confirmExit, death, getUp, reloadStart, showOrHideCursor, changeCameraState,
            changeCursorState, setCurrentCursorState, setPreviousCursorState, setCurrentCameraState,
            setPreviousCameraState, showOrHideMouseCursorController, enableOrDisableTouchControls, checkTouchControls,
            switchControls, setUseTouchControlsState, openPlayerMenuWithBlurPanel, openNextPlayerOpenMenu,
            openPreviousPlayerOpenMenu, usingDeviceState, usingPointAndClickState, usingSubMenuState,
            resetPauseMenuBlurPanel, enableOrDisableDynamicElementsOnScreen, enableOrDisablePlayerHUD,
            enableOrDisableWeaponSlotsParentOutOfInventory, setHeadBobPausedState, getAccelerometerScrollerValue,
            getAimAssistScrollerValue, setHorizontalMovementOrientationValue, setVerticalMovementOrientationValue,
            setHorizontalCameraOrientationValue, setVerticalCameratOrientationValue, getRightSensitivityValue,
            getLeftSensitivityValue, getMouseSensitivityValue, getToggleJoysticksValue),
    OVERLOAD(restart, void), OVERLOAD(openOrClosePlayerMenu, void));

namespace {

constexpr float pauseBackdropAlpha = 0.5f;

/// A help card stays up during play, but gives way to an open menu, which would otherwise lie across it.
void toggleHelp(Key key, Ref<SceneObject> page, bool& shown, bool menuOpen) {
    // The flag keeps the player's choice while a menu covers the page, so the page returns when
    // the menu closes. The key still flips the flag in the meantime.
    if (!page) return;
    if (Input::pressed(key)) shown = !shown;
    const bool visible = shown && !menuOpen;
    if (page->isActiveSelf() != visible) page->setActive(visible);
}

} // namespace

void menuPause::findManagers() { fillFromScene(mainGameManager, input, timeManager); }

void menuPause::reloadStart() {
    findManagers();
    Audio::setPaused(false);
    if (mainGameManager->isUsingTouchControls()) {
        // The input manager tells only the first player.
        useTouchControls = true;
        enableOrDisableTouchControls(true);
    } else {
        showOrHideCursor(false);
    }
    editControlPositionManager->getTouchButtons(useTouchControls);
    Clock::setScale(1);
    // An opening fade starts fully opaque, and onFrame thins it out from there.
    showBackdrop(fadeScreenActive ? 1 : 0);
    pauseMenu->setActive(false);
    disableMenuList();
    // Without this both camera flags would be false at the start, and passesCameraMemory would
    // absorb the first request, leaving the camera live in the first menu.
    cursorState.currentCameraEnabled = true;

    const bool tilts = playerCameraManager && playerCameraManager->settings.useAcelerometer;
    if (accelerometerSwitchScrollbar && !tilts) accelerometerSwitchScrollbar->setValue(0);
    if (blurUIPanelImage) blurUIPanelImage->blur = 0;
}

void menuPause::onFrame() {
    if (fadeScreenActive) {
        // fadeScreenSpeed is the length of the fade in seconds: at 2, a frame of 0.02 s takes off
        // 0.01. Zero or less clears the screen in one frame and avoids the division.
        const float step = fadeScreenSpeed > 0 ? Clock::frameTime() / fadeScreenSpeed : 1;
        showBackdrop(std::max(blackBottomImage->color.a - step, 0.0f));
        // showBackdrop disables the image once its alpha reaches 0, and that ends the fade.
        fadeScreenActive = blackBottomImage->isEnabled();
    }
    recaptureCursor();
    // The pause menu too, whose blur it lay behind, unreadable.
    const bool menuOpen = playerMenuActive || gamePaused;
    if (inputHelpMenuEnabled)
        toggleHelp(controlsHelpKey, inputHelpMenuSceneObject, inputHelpMenuEnabledState, menuOpen);
    if (mechanicsHelpMenuEnabled)
        toggleHelp(movesHelpKey, mechanicsHelpMenuSceneObject, mechanicsHelpMenuEnabledState, menuOpen);
}

void menuPause::onDisable() {
    if (blurUIPanelActive && blurUIPanelImage) blurUIPanelImage->blur = 0;
}

void menuPause::showBackdrop(float alpha) {
    blackBottomImage->setAlpha(alpha);
    blackBottomImage->setEnabled(alpha > 0);
}

void menuPause::pause() {
    // Taken and cleared before the early returns, so that a refused request does not make the
    // player's own next pause look like one that follows another.
    const bool followsAnother = std::exchange(pauseCalledFromGameManager, false);
    if (dead || !menuPauseEnabled) return;
    // Read before the menus are closed, since closing them may clear the flag.
    const bool hadPlayerMenu = playerMenuActive;
    closeIngameMenus();
    // With this setting, the key press that closed a menu is used up, and a second press is needed
    // to pause.
    if (hadPlayerMenu && closeOnlySubMenuIfOpenOnEscape) return;

    gamePaused = !gamePaused;
    mainGameManager->setGamePauseState(gamePaused);
    // Only the menu where the pause began passes it on to the other characters; one that follows
    // does not send it round again.
    if (!followsAnother) mainGameManager->setCharactersManagerPauseState(gamePaused);
    showPauseState();
    stopOrResumeTime();
    if (useBlurUIPanelOnPause) changeBlurUIPanelValue(gamePaused, pauseMenuParent, true);

    playerControllerManager->setGamePausedState(gamePaused);
    if (mainWeaponsManager) mainWeaponsManager->setGamePausedState(gamePaused);
    showOrHideMouseCursorController(gamePaused);
}

// Each owner shuts its own menu through its event; for a device this ends in
// DeviceMenu::leaveDevice.
void menuPause::closeIngameMenus() {
    for (const ingameMenuInfo& menu : ingameMenuInfoList) {
        if (menu.menuOpened) menu.closeMenuEvent();
    }
}

void menuPause::showPauseState() {
    Audio::setPaused(gamePaused);
    pauseMenu->setActive(gamePaused);
    changeCameraState(!gamePaused);
    // Touch controls need the cursor in play as well, so it is left alone for them.
    if (!useTouchControls) showOrHideCursor(gamePaused);
    input->setPauseState(gamePaused);
    editControlPositionManager->changeButtonsState(!gamePaused);
    showBackdrop(gamePaused ? pauseBackdropAlpha : 0);
    // Otherwise onFrame would go on fading and wipe out the backdrop just set for the pause.
    fadeScreenActive = false;
}

// The order matters both ways. Bullet time is put off before the clock stops, and brought back
// after the scale returns to 1, so that this line does not overwrite the scale it sets.
void menuPause::stopOrResumeTime() {
    if (timeManager && gamePaused) timeManager->disableTimeBullet();
    Clock::setScale(gamePaused ? 0 : 1);
    if (timeManager && !gamePaused) timeManager->reActivateTime();
}

// From a page of the pause menu this goes back to the front page, and the game stays paused.
void menuPause::pauseGame() {
    if (!subMenuActive) return pause();
    subMenuActive = false;
    pauseMenu->setActive(true);
    disableMenuList();
    editControlPositionManager->disableEdit();
}

void menuPause::setMenuPausedState(bool state) {
    if (!object->parent()->isActive()) return;
    // pause() toggles, so the flag is first set to the opposite: a request for true stores false,
    // which pause() turns into true.
    gamePaused = !state;
    pauseCalledFromGameManager = true;
    pause();
}

// The closing events run for each page that asks for them, whether or not it was open. reloadStart
// calls this too, so such an event must be able to run at the start of a scene.
void menuPause::disableMenuList() {
    for (const submenuInfo& page : submeneInfoList) {
        page.menuSceneObject->setActive(false);
        if (page.useEventOnClose) page.menuEvent();
    }
}

void menuPause::restart() {
    // Called from the pause menu, this resumes the game first, so the scene does not reload with
    // its clock and sound stopped.
    pause();
    // A dead player cannot pause, and bullet time's short physics step would outlast the scene.
    if (timeManager) timeManager->disableTimeBulletTotally();
    Scenes::load(Scenes::currentName());
}

void menuPause::confirmGoToHomeMenu() {
    // Both outlast the scene.
    Clock::setScale(1);
    Audio::setPaused(false);
    Scenes::load(0);
}

void menuPause::confirmExit() { quitApp(); }

void menuPause::death() {
    // From here pause() refuses, and recaptureCursor no longer takes the cursor away when the
    // player clicks on the death menu.
    dead = true;
    showOrHideCursor(true);
    dieMenu->setActive(true);
    changeCameraState(false);
}

// Undoes the cursor and camera changes of death(), except that with touch controls the cursor
// stays visible.
void menuPause::getUp() {
    dead = false;
    if (!useTouchControls) showOrHideCursor(false);
    changeCameraState(true);
}

// A canvas knows its size before its first layout; its widget does not.
Vec2 menuPause::getMainCanvasSizeDelta() const { return mainCanvasRectTransform->canvas()->size(); }

} // namespace game
