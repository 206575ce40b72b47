#include "platform/input/input.h"

#include "platform/data/listing.h"
#include "platform/input/input_state.h"

namespace platform {

ENUM(TouchPhase, began, moved, stationary, ended, canceled);
ENUM(InputDevice, keyboardAndMouse, pad, touch);
RECORD(Touch, STATE(fingerId, phase, position, delta));

namespace {

InputState& state() { return appWide<InputState>(); }

/// A binding read from a file may hold any number.
bool contains(const InputState::Keys& keys, Key key) {
    const auto number = static_cast<std::size_t>(key);
    return number < keys.size() && keys[number];
}

/// A pad's button is read both as that pad's and as any pad's: one press under either name.
List<Key> namesOfThePress(Key key) {
    if (!isPadKey(key)) return {key};
    List<Key> names;
    for (int pad = 0; pad <= maxPads; ++pad)
        names.add(padKey(pad, padButtonNumber(key)));
    return names;
}

bool begins(const Touch& touch) { return touch.phase == TouchPhase::began; }
bool isDown(const Touch& touch) { return !touch.isOver(); }

} // namespace

bool Input::held(Key key) { return contains(state().held, key) && !contains(state().heldBack, key); }
bool Input::pressed(Key key) { return held(key) && !contains(state().heldBefore, key); }

bool Input::released(Key key) {
    return !contains(state().held, key) && contains(state().heldBefore, key) && !contains(state().heldBack, key);
}

bool Input::anyHeld() { return (state().held & ~state().heldBack).any() || touches().any(isDown); }

bool Input::anyPressed() {
    return (state().held & ~state().heldBefore & ~state().heldBack).any() || touches().any(begins);
}

bool Input::down(Key key) { return contains(state().held, key); }

void Input::holdBack(Key key) {
    if (!contains(state().held, key)) return;
    for (const Key name : namesOfThePress(key))
        if (contains(state().held, name)) state().heldBack.set(static_cast<std::size_t>(name));
    rereadAxes();
}

Vec2 Input::mousePosition() {
    if (!cursorLocked()) return state().mousePosition;
    return {appSettings().screenWidth / 2.0f, appSettings().screenHeight / 2.0f};
}

Vec2 Input::mouseDelta() { return state().mouseDelta; }
float Input::wheel() { return state().wheel; }
const List<Touch>& Input::touches() { return state().touches; }

bool Input::pointerHeld() { return touches().empty() ? held(Key::Mouse0) : isDown(touches()[0]); }
bool Input::pointerPressed() { return touches().empty() ? pressed(Key::Mouse0) : begins(touches()[0]); }
bool Input::pointerReleased() { return touches().empty() ? released(Key::Mouse0) : touches()[0].isOver(); }

List<std::string> Input::padNames() {
    List<std::string> names;
    for (const InputState::Pad& pad : state().pads)
        names.add(pad.name);
    while (!names.empty() && names.last().empty())
        names.removeAt(names.size() - 1);
    return names;
}

Vec3 Input::acceleration() { return state().acceleration; }
InputDevice Input::lastDevice() { return state().lastDevice; }
const std::string& Input::typedText() { return state().typedText; }

bool Input::cursorVisible() { return state().cursorVisible; }
void Input::setCursorVisible(bool visible) { state().cursorVisible = visible; }
bool Input::cursorLocked() { return state().cursorLocked; }
void Input::setCursorLocked(bool locked) { state().cursorLocked = locked; }

void Input::warpCursor(Vec2 position) {
    state().cursorWarp = position;
    postInput(MouseMove{position, {}});
}

void Input::pressMouseButton(Key button, bool down) { postInput(KeyChange{button, down, false}); }

} // namespace platform
