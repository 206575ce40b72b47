#pragma once

#include "platform/data/list.h"

#include <string>
#include <string_view>

// Saved bindings hold these by number, so the order must stay.
// clang-format off
#define PLATFORM_KEYS \
    None, \
    Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown, \
    UpArrow, DownArrow, LeftArrow, RightArrow, \
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, \
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, \
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash, \
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, \
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, \
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, \
    CapsLock, Pause, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, \
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, \
    PadButton0, PadButton1, PadButton2, PadButton3, PadButton4, PadButton5, PadButton6, PadButton7, PadButton8, \
    PadButton9, PadButton10, PadButton11, PadButton12, PadButton13, PadButton14, PadButton15, \
    Pad1Button0, Pad1Button1, Pad1Button2, Pad1Button3, Pad1Button4, Pad1Button5, Pad1Button6, Pad1Button7, \
    Pad1Button8, Pad1Button9, Pad1Button10, Pad1Button11, Pad1Button12, Pad1Button13, Pad1Button14, Pad1Button15, \
    Pad2Button0, Pad2Button1, Pad2Button2, Pad2Button3, Pad2Button4, Pad2Button5, Pad2Button6, Pad2Button7, \
    Pad2Button8, Pad2Button9, Pad2Button10, Pad2Button11, Pad2Button12, Pad2Button13, Pad2Button14, Pad2Button15, \
    Pad3Button0, Pad3Button1, Pad3Button2, Pad3Button3, Pad3Button4, Pad3Button5, Pad3Button6, Pad3Button7, \
    Pad3Button8, Pad3Button9, Pad3Button10, Pad3Button11, Pad3Button12, Pad3Button13, Pad3Button14, Pad3Button15, \
    Pad4Button0, Pad4Button1, Pad4Button2, Pad4Button3, Pad4Button4, Pad4Button5, Pad4Button6, Pad4Button7, \
    Pad4Button8, Pad4Button9, Pad4Button10, Pad4Button11, Pad4Button12, Pad4Button13, Pad4Button14, Pad4Button15
// clang-format on

namespace platform {

/// Keyboard keys (by their place on a US keyboard, whatever the layout), mouse buttons (left, right, middle, back,
/// forward) and pad buttons: "PadButtonB" on any pad, "PadNButtonB" on pad N, with B as in `PadButton`.
enum class Key { PLATFORM_KEYS };

/// The d-pad and the triggers are axes too.
enum class PadButton {
    a,
    b,
    x,
    y,
    leftBumper,
    rightBumper,
    back,
    start,
    leftStick,
    rightStick,
    left,
    right,
    up,
    down,
    leftTrigger,
    rightTrigger
};

inline constexpr int maxPads = 4;
inline constexpr int padButtonCount = 16;
inline constexpr int keyCount = static_cast<int>(Key::Pad4Button15) + 1;

constexpr bool isPadKey(Key key) { return key >= Key::PadButton0; }
/// Which of its pad's buttons a pad key is.
constexpr int padButtonNumber(Key key) {
    return (static_cast<int>(key) - static_cast<int>(Key::PadButton0)) % padButtonCount;
}

/// `pad` is 1..maxPads, or 0 for any pad. `None` when either is out of range.
Key padKey(int pad, int button);
inline Key padKey(int pad, PadButton button) { return padKey(pad, static_cast<int>(button)); }

/// Every key in order, without `None`.
const List<Key>& allKeys();

/// As in the enumeration: "A", "Alpha1", "LeftShift".
std::string keyName(Key key);
/// Takes those names in any case, a digit for its top-row key, and "joystick 1 button 5". `None` for anything else.
Key keyNamed(std::string_view name);
/// A short text to show on a button: "1", "Shift", "LMB", "RB". Empty for `None`.
std::string keyCaption(Key key);

} // namespace platform
