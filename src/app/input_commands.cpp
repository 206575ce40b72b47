// The driver's hands.

#include "app/driver.h"
#include "platform/input/input_state.h"

namespace platform {

namespace {

// Pads count from 1, their places in the pads array from 0.
constexpr int drivenPad = 1;

bool readDown(CommandWords& words) { return words.choice({"down", "up"}) == 0; }

Vec2 readPoint(CommandWords& words) {
    const float x = words.number();
    return {x, words.number()};
}

int readIndex(CommandWords& words, int count) {
    const int index = words.integer();
    if (index < 0 || index >= count) throw std::runtime_error(fmt::format("expected 0 to {}", count - 1));
    return index;
}

// A pad without a name has not been plugged in yet, so its plug event is posted ahead of the input
// that needs it.
void postPadInput(InputEvent event) {
    if (appWide<InputState>().pads[drivenPad - 1].name.empty()) postInput(PadPlug{drivenPad, "Driven gamepad"});
    postInput(std::move(event));
}

void postPadButton(int number, bool down) {
    const auto button = static_cast<PadButton>(number);
    // Triggers are axes, not keys: pressing one posts 1 and releasing it 0. Whatever follows
    // leftTrigger in PadButton is taken for the right trigger.
    if (button < PadButton::leftTrigger) return postPadInput(KeyChange{padKey(drivenPad, button), down});
    const PadAxis trigger = button == PadButton::leftTrigger ? PadAxis::leftTrigger : PadAxis::rightTrigger;
    postPadInput(PadMove{drivenPad, trigger, down ? 1.0f : 0.0f});
}

} // namespace

DRIVER_COMMAND("key", 2) {
    const std::string name = words.word();
    const Key key = keyNamed(name);
    if (key == Key::None) throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
    const bool down = readDown(words);
    // Pad buttons have key names too, and go the pad's way so that it is plugged in first.
    if (isPadKey(key))
        postPadButton(padButtonNumber(key), down);
    else
        postInput(KeyChange{key, down});
}

DRIVER_COMMAND("mouse", 3) {
    const bool relative = words.choice({"at", "by"}) == 1;
    const Vec2 point = readPoint(words);
    if (!relative) return postInput(MouseMove{point, {}});
    // Adds to the last posted position, not the last one a frame has seen, so several moves
    // between frames add up. The position stops at the screen's edge while the movement stays
    // whole: at 1270 of 1280, "by 20 0" gives 1280 and a movement of 20.
    const Vec2 position = appWide<InputState>().postedMousePosition + point;
    postInput(MouseMove{
        {clamp(position.x, 0, appSettings().screenWidth), clamp(position.y, 0, appSettings().screenHeight)}, point});
}

DRIVER_COMMAND("wheel", 1) { postInput(WheelTurn{words.number()}); }

DRIVER_COMMAND("touch", 4) {
    // In the order of the choices below, whose position is the index.
    constexpr TouchPhase phases[] = {TouchPhase::began, TouchPhase::moved, TouchPhase::ended};
    const int fingerId = words.integer();
    const TouchPhase phase = phases[words.choice({"down", "move", "up"})];
    postInput(FingerChange{fingerId, phase, readPoint(words)});
}

DRIVER_COMMAND("pad", 3) {
    if (words.choice({"button", "axis"}) == 0) {
        const int button = readIndex(words, padButtonCount);
        postPadButton(button, readDown(words));
    } else {
        const auto axis = static_cast<PadAxis>(readIndex(words, padAxisCount));
        // Axes before leftTrigger run from -1 to 1, the triggers from 0 to 1.
        postPadInput(PadMove{drivenPad, axis, clamp(words.number(), axis < PadAxis::leftTrigger ? -1 : 0, 1)});
    }
}

} // namespace platform
