/*
 * Translates SDL's scancodes, mouse buttons and controller buttons into the platform's `Key`
 * values. Scancodes go through a table of runs, mouse buttons through a switch, and controller
 * buttons through a map whose result `padKey` combines with the pad's number. The three lookups
 * are independent of each other and keep no state that changes.
 */
#include "platform/input/sdl_keys.h"

#include <map>

namespace platform {

namespace {

/// Keys that follow each other both in SDL's order and in ours.
struct Run {
    SDL_Scancode first;
    Key key;
    // Entries for a single key leave this out.
    int count = 1;
};

// A count above 1 relies on both enumerations having the same neighbours, so inserting a `Key`
// inside a run would shift the keys after it. The digit 0 stands apart because SDL places it after
// 9. Escape is reached twice: as the second key of the run at Return, and from the AC_BACK key.
constexpr Run runs[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_1, Key::Alpha1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide, 5},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_MINUS, Key::Minus, 5},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon, 6},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace, 2},
    {SDL_SCANCODE_RETURN, Key::Return, 2},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert, 2},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

} // namespace

Key keyOfScancode(SDL_Scancode scancode) {
    // The offset into the run carries over to `Key`: SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so
    // it gives `Key::A` + 2.
    for (const Run& run : runs)
        if (scancode >= run.first && scancode < run.first + run.count)
            return static_cast<Key>(static_cast<int>(run.key) + (scancode - run.first));
    return Key::None;
}

Key keyOfMouseButton(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return Key::Mouse0;
    // SDL numbers the middle button 2 and the right one 3, the reverse of the order here, so
    // subtracting a constant would swap them.
    case SDL_BUTTON_RIGHT: return Key::Mouse1;
    case SDL_BUTTON_MIDDLE: return Key::Mouse2;
    case SDL_BUTTON_X1: return Key::Mouse3;
    case SDL_BUTTON_X2: return Key::Mouse4;
    default: return Key::None;
    }
}

Key keyOfPadButton(int pad, int button) {
    // Built once, on the first call.
    static const std::map<int, PadButton> buttons = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::a},
        {SDL_CONTROLLER_BUTTON_B, PadButton::b},
        {SDL_CONTROLLER_BUTTON_X, PadButton::x},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::leftBumper},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::rightBumper},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::leftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::rightStick},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::right},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::down},
    };
    // The check comes first because `at` throws for a button that is not in the map. `pad` is
    // passed on without a range check.
    return buttons.contains(button) ? padKey(pad, buttons.at(button)) : Key::None;
}

} // namespace platform
