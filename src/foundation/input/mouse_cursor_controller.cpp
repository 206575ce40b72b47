/*
 * Moves the desktop's cursor with a pad's camera axes. `showOrHideCursor` opens the gate that
 * `onFrame` checks and sends the cursor towards the middle of the screen. From then on a frame
 * passes clicks on first, then either adopts the real mouse's position or calls `steer`. Steering
 * works on two positions: `cursorPosition` is the target, and `shownPosition` eases after it and
 * is what the desktop gets.
 */
#include "foundation/input/mouse_cursor_controller.h"

#include "common/references.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/krv_utils.h"
#include "platform/input/input.h"

namespace game {

COMPONENT(mouseCursorController,
          FIELDS(cursor, (cursorSpeedOnGame, "pixels/s"), (cursorSpeedOnPause, "pixels"), cursorLerpSpeed, buttonIndex,
                 joystickNumber, playerInput, input, enableGamepadMouseOnPause, useMouseLimits,
                 (mouseLimits, "pixels")),
          STATE(cursorCanBeEnabled, cursorPosition), METHODS(showOrHideCursor, resetCursorPosition));

void mouseCursorController::onStart() {
    fillFromScene(input);
    resetCursorPosition();
}

void mouseCursorController::showOrHideCursor(bool state) {
    // Forbidding holds also without a pad, which may have been removed during the pause.
    cursorCanBeEnabled = state && input->isUsingGamepad();
    if (cursorCanBeEnabled) resetCursorPosition();
}

// Leaves `shownPosition` alone, so the cursor glides to the middle rather than jumping while time
// runs. The limits that the scene set are replaced by the screen's size.
void mouseCursorController::resetCursorPosition() {
    const AppSettings& screen = appSettings();
    cursorPosition = {float(screen.screenWidth / 2), float(screen.screenHeight / 2)};
    mouseLimits = {float(screen.screenWidth), float(screen.screenHeight)};
}

void mouseCursorController::onFrame() {
    if (!cursorCanBeEnabled || input->isUsingTouchControls() || !input->isUsingGamepad()) return;
    // Comes before the steering, so that a click lands where the player last saw the cursor.
    passClicksOn();

    const Vec2 axisInput = playerInput->getPlayerMovementAxis("mouse");
    // A resting stick is not enough: after a reset the shown position may still be far from its
    // target, and `steer` must go on until less than a pixel is left.
    const bool atRest = axisInput == Vec2::zero && distance(shownPosition, cursorPosition) < 1;
    if (atRest || Input::mouseDelta() != Vec2::zero) {
        // The real mouse keeps the cursor until the stick moves it on from there.
        const Point cursorPos = MouseOperations::GetCursorPosition();
        cursorPosition = shownPosition = {float(cursorPos.X), float(cursorPos.Y)};
    } else if (Clock::frameTime() > 0 || enableGamepadMouseOnPause) {
        steer(axisInput);
    }
}

void mouseCursorController::passClicksOn() {
    if (input->checkJoystickButton(joystickNumber, buttonIndex, inputManager::buttonType::getKeyDown))
        MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftDown);
    if (input->checkJoystickButton(joystickNumber, buttonIndex, inputManager::buttonType::getKeyUp))
        MouseOperations::MouseEvent(MouseOperations::MouseEventFlags::LeftUp);
}

void mouseCursorController::steer(Vec2 axisInput) {
    const float elapsed = Clock::frameTime();
    // At 60 frames a second, 400 pixels a second make about 6.7 in a frame; while time stands
    // still it is a flat 10.
    const float currentMouseSpeed = elapsed > 0 ? elapsed * cursorSpeedOnGame : cursorSpeedOnPause;
    // Only the signs count, so a half-tilted stick moves the target as fast as a full one. Up is
    // positive on the stick but negative on the screen.
    cursorPosition += signsOf({axisInput.x, -axisInput.y}) * currentMouseSpeed;
    if (useMouseLimits)
        cursorPosition = {clamp(cursorPosition.x, 0, mouseLimits.x), clamp(cursorPosition.y, 0, mouseLimits.y)};
    // With a speed of 10 at 60 frames a second, each frame covers about a sixth of the remaining
    // way. Without elapsed time the factor would be 0 and the cursor stuck, hence the 1.
    shownPosition = lerp(shownPosition, cursorPosition, elapsed > 0 ? elapsed * cursorLerpSpeed : 1);
    MouseOperations::SetCursorPosition(int(shownPosition.x), int(shownPosition.y));
}

} // namespace game
