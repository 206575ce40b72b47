#include "foundation/input/key_labels.h"

#include "game.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/text/translation.h"

#include <array>
#include <cctype>
#include <string_view>

namespace game {
namespace {

struct Reading {
    std::string_view name;  ///< As the enumeration spells it.
    std::string_view reads; ///< As a player reads it: a key of the language files.
};

/// Those which a language names in its own words. Letters, digits, F-keys and the pad's lettered buttons, and what
/// stands printed on a key (Esc, Tab), read alike everywhere.
constexpr std::array worded = {
    Reading{"Space", "Space"},
    Reading{"Return", "Enter"},
    Reading{"Backspace", "Backspace"},
    Reading{"Delete", "Delete"},
    Reading{"Insert", "Insert"},
    Reading{"Home", "Home"},
    Reading{"End", "End"},
    Reading{"PageUp", "Page Up"},
    Reading{"PageDown", "Page Down"},
    Reading{"UpArrow", "Up Arrow"},
    Reading{"DownArrow", "Down Arrow"},
    Reading{"LeftArrow", "Left Arrow"},
    Reading{"RightArrow", "Right Arrow"},
    Reading{"CapsLock", "Caps Lock"},
    Reading{"LeftShift", "Left Shift"},
    Reading{"RightShift", "Right Shift"},
    Reading{"LeftControl", "Left Ctrl"},
    Reading{"RightControl", "Right Ctrl"},
    Reading{"LeftAlt", "Left Alt"},
    Reading{"RightAlt", "Right Alt"},
    Reading{"Mouse0", "Left Click"},
    Reading{"Mouse1", "Right Click"},
    Reading{"Mouse2", "Middle Click"},
    Reading{"Mouse3", "Mouse Back"},
    Reading{"Mouse4", "Mouse Forward"},
    Reading{"LeftBumper", "Left Bumper"},
    Reading{"RightBumper", "Right Bumper"},
    Reading{"LeftTrigger", "Left Trigger"},
    Reading{"RightTrigger", "Right Trigger"},
    Reading{"LeftStickClick", "Left Stick Click"},
    Reading{"RightStickClick", "Right Stick Click"},
    Reading{"LeftDPadX", "D-Pad Left"},
    Reading{"RightDPadX", "D-Pad Right"},
    Reading{"TopDPadY", "D-Pad Up"},
    Reading{"BottomDPadY", "D-Pad Down"},
};

/// Those which read as what is printed on them.
constexpr std::array printed = {
    Reading{"Escape", "Esc"},     Reading{"Minus", "-"},        Reading{"Equals", "="},
    Reading{"LeftBracket", "["},  Reading{"RightBracket", "]"}, Reading{"Backslash", "\\"},
    Reading{"Semicolon", ";"},    Reading{"Quote", "'"},        Reading{"BackQuote", "`"},
    Reading{"Comma", ","},        Reading{"Period", "."},       Reading{"Slash", "/"},
    Reading{"KeypadPeriod", "."}, Reading{"KeypadDivide", "/"}, Reading{"KeypadMultiply", "*"},
    Reading{"KeypadMinus", "-"},  Reading{"KeypadPlus", "+"},
};

template <std::size_t size>
const Reading* readingOf(const std::array<Reading, size>& readings, std::string_view name) {
    for (const Reading& reading : readings)
        if (reading.name == name) return &reading;
    return nullptr;
}

/// "Alpha1" and "Keypad1" without their prefix, or nothing.
std::string_view after(std::string_view name, std::string_view prefix) {
    return name.starts_with(prefix) ? name.substr(prefix.size()) : std::string_view{};
}

/// Whether a word or a number begins between two letters of a name: "Pad|1|Button|5", but "F1" and "10".
bool wordStarts(char before, char at) {
    const auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return (lower(before) && !lower(at)) || (digit(before) && !digit(at));
}

/// A name that no table holds, "Pad1Button3" say, with its words and numbers apart: "Pad 1 Button 3".
std::string spacedOut(std::string_view name) {
    std::string spaced;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (at > 0 && wordStarts(name[at - 1], name[at])) spaced += ' ';
        spaced += name[at];
    }
    return spaced;
}

/// What follows "Keypad": a digit, a sign, or Enter in the chosen language.
std::string keypadKey(std::string_view rest) {
    if (rest == "Enter") return Translation::of("Enter");
    const Reading* sign = readingOf(printed, std::string("Keypad").append(rest));
    return sign ? std::string(sign->reads) : std::string(rest);
}

} // namespace

std::string keyLabel(const std::string& name) {
    if (const Reading* reading = readingOf(worded, name)) return Translation::of(std::string(reading->reads));
    if (const std::string_view digit = after(name, "Alpha"); digit.size() == 1) return std::string(digit);
    if (const std::string_view rest = after(name, "Keypad"); !rest.empty())
        return Translation::filled("Keypad {}", {keypadKey(rest)});
    if (const Reading* reading = readingOf(printed, name)) return std::string(reading->reads);
    return spacedOut(name);
}

std::string hintCaption(Key key) {
    if (key == Key::None) return "";
    return isPadKey(key) ? captionOf(key) : keyLabel(keyName(key));
}

std::string promptCaption(Key key) { return key == Key::None ? "" : "[" + captionOf(key) + "]"; }

} // namespace game
