#pragma once

#include "foundation/input/mouse_operations.h"

namespace platform {
class Widget;
}

namespace game {

class inputManager;
class playerInputManager;

/// Lets a pad work menus that expect a mouse: the camera stick moves the cursor, and one button clicks.
class mouseCursorController : public Component {
public:
    using Point = MouseOperations::MousePoint;

    Ref<Widget> cursor;
    float cursorSpeedOnGame = 400; ///< Pixels a second.
    float cursorSpeedOnPause = 10; ///< Pixels a frame, while time stands still.
    float cursorLerpSpeed = 10;
    int buttonIndex = 0;
    int joystickNumber = 1;
    Ref<playerInputManager> playerInput;
    Ref<inputManager> input;
    bool cursorCanBeEnabled = false;
    bool enableGamepadMouseOnPause = false;
    bool useMouseLimits = true;
    Vec2 mouseLimits{1520, 840};
    Vec2 cursorPosition; ///< Where the cursor is heading, in pixels from the top left.

    /// Only while a pad is in use.
    void showOrHideCursor(bool state);
    void resetCursorPosition();

    void onStart() override;
    void onFrame() override;

private:
    void passClicksOn();
    void steer(Vec2 axisInput);

    Vec2 shownPosition;
};

} // namespace game
