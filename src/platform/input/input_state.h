#pragma once

#include "platform/input/input_event.h"
#include "platform/scene/app.h"

#include <array>
#include <bitset>
#include <optional>

namespace platform {

/// Once a key is held back, the axes that it moved in this frame are read again without it.
void rereadAxes();

/// What `Input` answers from: the posted events, turned into one steady picture a frame.
class InputState {
public:
    struct Pad {
        std::string name;
        std::array<float, padAxisCount> axes{};
    };
    using Keys = std::bitset<keyCount>;

    /// The finger that the mouse is on a touch platform.
    static constexpr int mouseFingerId = 10;

    void post(InputEvent event);
    void beginFrame();

    Keys held;
    Keys heldBefore;
    /// Held, but read as up: kept through the frame of their release, so that no reader sees one go up.
    Keys heldBack;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    float wheel = 0;
    List<Touch> touches;
    std::array<Pad, maxPads> pads;
    Vec3 acceleration;
    std::string typedText;
    InputDevice lastDevice = defaultDevice();

    /// Where the mouse will be once all posted events have been applied.
    Vec2 postedMousePosition;
    bool cursorVisible = true;
    bool cursorLocked = false;
    std::optional<Vec2> cursorWarp; ///< Asked for, and not yet passed to the window.

private:
    /// Before anything is used, and once the pads are gone.
    static InputDevice defaultDevice() {
        return appSettings().touch ? InputDevice::touch : InputDevice::keyboardAndMouse;
    }
    bool postAsFinger(const InputEvent& event);
    void postTriggerButton(const PadMove& move);
    void forgetLastFrame();
    bool mustWait(const InputEvent& event) const;

    void apply(const KeyChange& change);
    void apply(const MouseMove& move);
    void apply(const WheelTurn& turn);
    void apply(const FingerChange& change);
    void apply(const PadPlug& plug);
    void apply(const PadMove& move);
    void apply(const Tilt& tilt);
    void apply(const Typing& typing);
    void apply(const FocusLoss&);

    void releasePad(int pad);
    void mergePads();
    int touchIndex(int fingerId) const;

    std::vector<InputEvent> queue;
    Keys triggersPulled;
    bool mouseFingerDown = false;
};

} // namespace platform
