// What a menu takes from the player and gives back: the cursor, the camera and the touch controls.

#include "camera/rig/player_camera.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/mouse_cursor_controller.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/scene/game_manager.h"
#include "platform/input/input.h"

namespace game {

// Two nested menus show how the memory works. The outer one records a hidden cursor and shows it;
// the inner one records a visible cursor. Closing the inner one then only clears previousVisible,
// and closing the outer one hides the cursor.
void menuPause::showOrHideCursor(bool value) {
    if (cursorState.currentVisible && (cursorState.previousVisible || useTouchControls)) {
        // An outer menu, or the touch controls, still need it.
        cursorState.previousVisible = false;
        return;
    }
    Input::setCursorLocked(!value);
    // Read before the next line changes it, or the memory would hold the new state.
    cursorState.previousVisible = Input::cursorVisible();
    Input::setCursorVisible(value);
    cursorState.currentVisible = value;
}

void menuPause::recaptureCursor() {
    const bool clicked = Input::pressed(Key::Mouse0) || Input::pressed(Key::Mouse1);
    // A click takes the cursor back only during play; in a menu, after death or with touch
    // controls it must stay free.
    if (!clicked || gamePaused || useTouchControls || dead || !inGameWindowOpened()) return;
    if (!Input::cursorLocked() || Input::cursorVisible()) showOrHideCursor(false);
}

// When both flags are false, an inner menu has been opened over an outer one. The first request
// after that is absorbed and sets previousCameraEnabled, so the next one, from the outer menu,
// gets through.
bool menuPause::passesCameraMemory() {
    if (cursorState.currentCameraEnabled || cursorState.previousCameraEnabled) return true;
    cursorState.previousCameraEnabled = true;
    return false;
}

void menuPause::changeCameraState(bool state) {
    if (!playerCameraManager || !passesCameraMemory()) return;
    cursorState.previousCameraEnabled = playerCameraManager->cameraCanBeUsed;
    playerCameraManager->pauseOrPlayCamera(state);
    cursorState.currentCameraEnabled = playerCameraManager->cameraCanBeUsed;
}

void menuPause::changeCursorState(bool state) {
    if (!passesCameraMemory()) return;
    cursorState.previousCameraEnabled = state;
    cursorState.currentCameraEnabled = !state;
}

void menuPause::showOrHideMouseCursorController(bool state) { mouseCursorControllerManager->showOrHideCursor(state); }

void menuPause::enableOrDisableTouchControls(bool state) { input->setKeyboardControls(!state); }

void menuPause::checkTouchControls(bool state) {
    // Remembered only when putting the controls away, so that the later call with true knows
    // whether to bring them back.
    if (!state) usingTouchControlsPreviously = useTouchControls;
    if (!usingTouchControlsPreviously) return;
    enableOrDisableTouchControls(state);
    if (state) showOrHideCursor(true);
}

void menuPause::switchControls() {
    // Flipped before pause(), which reads it to decide whether the cursor should change.
    useTouchControls = !useTouchControls;
    enableOrDisableTouchControls(useTouchControls);
    pause();
    mainGameManager->setUseTouchControlsState(useTouchControls);
    input->setUseTouchControlsState(useTouchControls);
}

} // namespace game
