#pragma once

#include "support/menu_bot.h"
#include "support/runner_bot.h"

namespace game {

class objectiveEventSystem;

/// Plays the operation as a person would: it reads the scene's places and codes, but acts only through one input
/// device, the keyboard and mouse by default. Each step gives up, and answers false, when it takes too long, so that a
/// test says which failed.
class OperationBot {
public:
    explicit OperationBot(World& world, InputDevice device = InputDevice::keyboardAndMouse);

    /// Waits for the opening cut-in to give the camera back.
    [[nodiscard]] bool waitForPlay();
    /// Walks to within `near` metres of `place`, on the ground.
    [[nodiscard]] bool walkTo(Vec3 place, float near = 1, float maxSeconds = 30);
    /// Walks toward `place` until `arrived`.
    [[nodiscard]] bool walkUntil(Vec3 place, const std::function<bool()>& arrived, float maxSeconds);
    /// Runs, holding the run key, to within `near` metres of `place`: keys and mouse only.
    [[nodiscard]] bool runTo(Vec3 place, float near = 1.5f, float maxSeconds = 30);
    /// Called after each frame of a walk, for traces; none stops the calls.
    void watch(std::function<void()> afterFrame) { walker.afterFrame = std::move(afterFrame); }
    /// Walks toward the device at that path until the player may use it: its prompt then shows.
    [[nodiscard]] bool walkUntilOffered(const std::string& path, float maxSeconds = 20);
    /// Walks to the device at that path and uses it.
    [[nodiscard]] bool useDevice(const std::string& path, float near = 1);
    /// Talks to the handler and goes through his lines by the dialog's next button until the mission starts, then
    /// closes it.
    [[nodiscard]] bool hearTheBriefing();
    /// Saves into the console's first slot by the bot's device, and leaves the console; true once it is closed.
    [[nodiscard]] bool saveAtTheConsole(const std::string& station);
    /// Drives the car being driven toward `place` until `arrived`, steering by A and D or the left stick, and
    /// letting the throttle go above `topSpeed` (m/s).
    [[nodiscard]] bool driveUntil(Ref<SceneObject> body, Vec3 place, const std::function<bool()>& arrived,
                                  float topSpeed = std::numeric_limits<float>::infinity(), float maxSeconds = 20);
    /// Drives at full throttle to within `near` metres of `place`.
    [[nodiscard]] bool driveTo(Ref<SceneObject> body, Vec3 place, float near);
    /// Presses HACK on the keypad in use and enters the row of directions that its panel asks, by the arrow keys;
    /// true once the panel is won.
    [[nodiscard]] bool hackKeypad(const std::string& keypad);
    /// Enters the code into the keypad in use: typed by keys, pressed on its screen by a finger or the pad's cursor.
    void typeCode(const std::string& keypad, const std::string& code);
    /// Presses that key of a world screen in view, by the bot's device.
    void pressOnScreen(Ref<SceneObject> key);
    /// Brings the mouse, or the cursor that the pad's camera stick moves, over that key of a world screen in view,
    /// and answers where on the screen the key shows.
    Vec3 pointAt(Ref<SceneObject> key);
    /// Presses the widget at that path, as a click would; false when it is hidden or covered.
    [[nodiscard]] bool tap(const std::string& path);
    /// Holds a key for a few frames.
    void press(const std::string& key);
    /// "Activate Device" on the bot's device: E, the pad's Y, or the touch panel's button.
    void use();
    /// A finger's tap on that control of the touch panel.
    void tapTouchPanel(const std::string& control);
    /// Presses a menu's control: a click on it by keys and mouse, a finger on a touch screen, the d-pad's walk to it
    /// and A on a pad.
    [[nodiscard]] bool choose(const std::string& path);

    Ref<SceneObject> hero;
    Ref<objectiveEventSystem> mission;
    Driver driver;

private:
    bool pushStickUntil(Vec3 place, const std::function<bool()>& arrived, float maxSeconds);
    /// Tilts the pad's left stick, or the touch panel's move stick, by `push` (x right, y ahead; at most 1), or lets
    /// it go.
    void pushMoveStick(std::optional<Vec2> push);
    /// Where that object shows on the screen once the camera has stopped moving.
    Vec3 steadyOnScreen(Ref<SceneObject> key);
    /// Brings the cursor that the pad's camera stick moves to that screen point.
    void padCursorTo(Vec2 place);

    InputDevice device;
    bool moveFingerDown = false;
    RunnerBot walker;
    MenuBot menus;
};

} // namespace game
