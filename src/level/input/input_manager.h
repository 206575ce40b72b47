#pragma once

#include "game.h"
#include "platform/input/key.h"

namespace game {

enum class INPUTTYPE { KEYBOARD = 0, JOYPAD = 5, TOUCHSCREEN = 10 };
enum class BUTTONSTATE { PRESS = 0, RELEASE = 5, HOLD = 10 };

struct InputControl {
    std::string Action;
    INPUTTYPE inputType = INPUTTYPE::KEYBOARD; ///< Only a note: the list that holds it decides how it is read.
    Key key = Key::None;
};

/// The fight's input: turns keys, the pad and the on-screen controls into action and direction events. The runner has
/// another, `inputManager`.
class InputManager : public Component {
public:
    using InputEventHandler = Signal<const std::string&, BUTTONSTATE>;
    /// The direction has x to the right and y up; the flag tells of a double tap.
    using DirectionInputEventHandler = Signal<Vec2, bool>;

    INPUTTYPE inputType = INPUTTYPE::KEYBOARD;
    List<InputControl> keyBoardControls;
    List<InputControl> joypadControls;
    float doubleTapSpeed = 0.3f; ///< Seconds.
    float lastInputTime = 0;
    std::string lastInputAction;

    // These outlive the scene. Subscribe when enabled, and leave when disabled.

    static InputEventHandler& onInputEvent();
    static DirectionInputEventHandler& onDirectionInputEvent();
    static bool& defendKeyDown();

    static void DirectionEvent(Vec2 direction, bool doubleTap) { onDirectionInputEvent()(direction, doubleTap); }
    void OnTouchScreenInputEvent(const std::string& action, BUTTONSTATE state);
    void OnTouchScreenJoystickEvent(Vec2 direction) { DirectionEvent(direction.normalized(), false); }

    void onStart() override { inputType = INPUTTYPE::TOUCHSCREEN; }
    void onFrame() override;

private:
    void pollKeyboard();
    void pollJoypad();
    bool isDoubleTap(const std::string& action);
};

} // namespace game
