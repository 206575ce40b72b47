#pragma once

#include "foundation/input/action_list.h"
#include "foundation/input/player_input_settings.h"

namespace game {

class menuPause;
class playerController;

/// One player's input: the movement and camera axes, from whichever device is in use, and the list of actions that
/// call the `input...` methods of the player's components.
class playerInputManager : public ActionList,
                           public input::PlayerTouchSettings,
                           public input::PlayerAxisSettings,
                           public input::PlayerManualInput {
public:
    struct screenActionInfo {
        std::string screenActionName;
        Ref<SceneObject> screenActionsSceneObject;
    };

    List<screenActionInfo> screenActionInfoList; ///< Panels that explain the keys of a situation.
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    int playerID = 0; ///< Also the number of the player's pad.
    bool useOnlyKeyboard = false;
    bool ignoreGamepad = false;

    // Three independent switches.
    bool inputEnabled = true;         ///< Off: nothing is read.
    bool inputPaused = false;         ///< On: others get no axes or buttons, but the player's own actions fire.
    bool inputCurrentlyActive = true; ///< Off: only the actions that also work in a pause fire.

    // The direction buttons held.
    bool pressingTouchHorizontalRightInput = false;
    bool pressingTouchHorizontalLeftInput = false;
    bool pressingTouchVerticalUpInput = false;
    bool pressingTouchVerticalDownInput = false;

    // This frame's results.
    Vec2 movementAxis;
    Vec2 mouseAxis;
    Vec2 rawMovementAxis;
    Vec2 auxMovementAxis; ///< These two are what the player gave while the axes are replaced.
    Vec2 auxRawMovementAxis;

    // Copied from the scene's input manager in every frame.
    bool allowKeyboardAndGamepad = false;
    bool allowGamepadInTouchDevice = false;
    bool usingGamepad = false;
    bool usingKeyBoard = false;
    bool usingTouchControls = false;
    bool gameManagerPaused = false;

    /// "keys" for movement, "mouse" for the camera. Zero while input is off or paused, or the player is dead.
    Vec2 getPlayerMovementAxis(std::string_view controlType) const;
    Vec2 getPlayerRawMovementAxis() const { return givesInput() ? rawMovementAxis : Vec2{}; }
    Vec2 getAuxMovementAxis() const { return auxMovementAxis; }
    Vec2 getAuxRawMovementAxis() const { return auxRawMovementAxis; }
    /// The camera stick of the player's own pad, past its dead zone, whichever device is in use; -1..1 each, up and
    /// right positive. Zero when no pad has the player's number.
    Vec2 getPadCameraStick() const;

    /// For the action lists of what the player drives or controls.
    bool checkPlayerInputButtonFromMultiAxesList(int multiAxesIndex, int axesIndex, inputManager::buttonType type,
                                                 bool canBeUsedOnPausedGame);
    bool checkPlayerInputButtonWithoutEvents(int multiAxesIndex, int axesIndex, inputManager::buttonType type) {
        return checkPlayerInputButtonFromMultiAxesList(multiAxesIndex, axesIndex, type, false);
    }

    void setPlayerInputEnabledState(bool state) { inputEnabled = state; }
    void pauseOrResumeInput(bool state) { inputPaused = state; }
    void setInputCurrentlyActiveState(bool state) { inputCurrentlyActive = state; }
    void setPlayerID(int number) { playerID = number; }
    void overrideInputValues(Vec2 values, bool state);
    /// Does nothing with touch controls.
    void enableOrDisableActionScreen(const std::string& actionScreenName, bool state);

    void setHorizontalMovementOrientationValue(int value) { horizontalMovementOrientation = value; }
    void setVerticalMovementOrientationValue(int value) { verticalMovementOrientation = value; }
    void setHorizontalCameraOrientationValue(int value) { horizontalCameraOrientation = value; }
    void setVerticalCameratOrientationValue(int value) { verticalCameraOrientation = value; }

    void setPressingTouchHorizontalRightInputState(bool state) { pressingTouchHorizontalRightInput = state; }
    void setPressingTouchHorizontalLeftInputState(bool state) { pressingTouchHorizontalLeftInput = state; }
    void setPressingTouchVerticalUpInputState(bool state) { pressingTouchVerticalUpInput = state; }
    void setPressingTouchVerticalDownInputState(bool state) { pressingTouchVerticalDownInput = state; }

    /// Shows or hides the touch controls.
    void changeControlsType(bool state);
    /// Hides the touch sticks, or shows again those that it hid, while they still follow a finger. For a device's
    /// view, which holds the player and the camera: there the look stick would lie over the keypad's keys.
    void showTouchSticks(bool shown);
    void enableOrDisableTouchMovementJoystickForButtons(bool state);
    void setUsingTouchMovementJoystickState(bool state) { usingTouchMovementJoystick = state; }
    void setOriginalTouchMovementInputState();

    Ref<menuPause> getPauseManager() const { return pauseManager; }
    Ref<inputManager> getInputManager() const { return input; }
    bool isUsingTouchControls() const { return usingTouchControls; }
    std::string getButtonKey(const std::string& buttonName) const { return input->getButtonKey(buttonName); }
    /// The key or pad button of the action that a prompt shows the player now: its pad button while a pad is what was
    /// used last, unless the keyboard is his alone; `None` under touch controls, where the buttons on the screen stand for keys,
    /// and without the action.
    Key getShownKey(const std::string& buttonName) const;
    Ref<touchButtonListener> getTouchButton(const std::string& buttonName) const {
        return input->getTouchButton(buttonName);
    }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    bool givesInput() const { return inputEnabled && !inputPaused && !playerIsDead; }
    /// No gamepad is plugged in, and the keyboard is another player's.
    bool waitsForGamepad() const;
    void pollOwnActions();
    void copyInputModes();
    void readAxes();
    void readKeyboardAndMouse();
    void readTouchControls();
    void addGamepadAxes();
    void invertAxes();
    void replaceMovement(Vec2 values);

    std::string playerIDString;
    bool keyboardActive = false; ///< This frame's axes came from the keyboard and mouse.
    bool checkKeyUp = false;     ///< Something has been pressed, so the actions are polled from now on.
    bool playerIsDead = false;
    bool originalUsingTouchMovementJoystickValue = true;
    Vec2 touchButtonsAxis; ///< Eased apart from `movementAxis`, which is inverted and replaced.
    List<Ref<touchJoystick>> sticksHidden; ///< By `showTouchSticks`: a stick that the scene hides stays hidden.
};

} // namespace game
