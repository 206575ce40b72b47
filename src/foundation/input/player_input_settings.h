#pragma once

// The settings of `playerInputManager`, a record for each concern. The class derives from them, so callers and
// scenes keep the flat names, and each record is listed in the .cpp of its concern.

#include "game.h"

namespace game {
class touchJoystick;
} // namespace game

namespace game::input {

/// The touch controls: the two sticks and the direction buttons. player_touch_input.cpp.
struct PlayerTouchSettings {
    Ref<SceneObject> touchPanel;
    Ref<touchJoystick> touchMovementControl;
    Ref<touchJoystick> touchCameraControl;
    bool usingTouchMovementJoystick = true; ///< Otherwise the direction buttons move the player.
    bool useHorizontaTouchMovementButtons = false;
    bool useVerticalTouchMovementButtons = false;
    Ref<SceneObject> horizontalTouchMovementButtons;
    Ref<SceneObject> verticalTouchMovementButtons;
    float inputLerpSpeedTouchMovementButtons = 5; ///< How fast their value follows them, in units a second.
    float leftTouchSensitivity = 0;               ///< Scales the movement stick and the direction buttons.
    float rightTouchSensitivity = 0;              ///< Scales the camera stick.
};

/// Reading the keyboard, the mouse and the pads. player_input_manager.cpp.
struct PlayerAxisSettings {
    float mouseSensitivity = 0; ///< Also of a pad's camera stick.

    // The platform's axes. A pad's names end in its number.
    std::string horizontalString = "Horizontal";
    std::string verticalString = "Vertical";
    std::string mouseXString = "Mouse X";
    std::string mouseYString = "Mouse Y";
    std::string horizontalXString = "Horizontal X";
    std::string verticalYString = "Vertical Y";

    // Inversion: 1 or -1 for each axis.
    bool useMovementOrientation = false;
    int horizontalMovementOrientation = 1;
    int verticalMovementOrientation = 1;
    bool useCameraOrientation = false;
    int horizontalCameraOrientation = 1;
    int verticalCameraOrientation = 1;
};

/// Values that replace the player's axes. player_input_manager.cpp.
struct PlayerManualInput {
    bool manualControlActive = false;
    float manualMovementHorizontalInput = 0;
    float manualMovementVerticalInput = 0;
    float manualMouseHorizontalInput = 0;
    float manualMouseVerticalInput = 0;
    bool overrideInputValuesActive = false; ///< Replaces the movement axes with the next value.
    Vec2 overrideInputAxisValue;
};

} // namespace game::input
