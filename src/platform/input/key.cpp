/*
 * Converts between keys, their names, their captions and their places on a pad. Much of it leans
 * on the order of the enumeration: pad keys are found by offset, digits are counted up from
 * `Alpha0`, and a pad caption is picked by remainder. Names are looked up in a table built once
 * from `allKeys` and two extra spellings, with both sides in lower case.
 */
#include "platform/input/key.h"

#include "platform/data/listing.h"

#include <array>
#include <cctype>
#include <map>

namespace platform {

ENUM(Key, PLATFORM_KEYS);

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    // `std::tolower` is undefined for most negative values, which a byte outside ASCII may be as a
    // plain char.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::map<std::string, Key> keysByName() {
    std::map<std::string, Key> keys;
    for (const Key key : allKeys())
        keys[lowerCase(keyName(key))] = key;
    for (int digit = 0; digit <= 9; ++digit)
        keys[std::to_string(digit)] = static_cast<Key>(static_cast<int>(Key::Alpha0) + digit);
    for (int pad = 1; pad <= maxPads; ++pad)
        for (int button = 0; button < padButtonCount; ++button)
            keys[fmt::format("joystick {} button {}", pad, button)] = padKey(pad, button);
    return keys;
}

} // namespace

Key padKey(int pad, int button) {
    if (pad < 0 || pad > maxPads || button < 0 || button >= padButtonCount) return Key::None;
    // The any-pad block comes first, then a block of 16 for each pad: pad 2, button 3 lies 2 * 16
    // + 3 = 35 after `PadButton0`, at `Pad2Button3`.
    return static_cast<Key>(static_cast<int>(Key::PadButton0) + pad * padButtonCount + button);
}

const List<Key>& allKeys() {
    static const List<Key> keys = [] {
        List<Key> all;
        // Starts at 1 because `None` is 0; this also keeps it out of the name table.
        for (int number = 1; number < keyCount; ++number)
            all.add(static_cast<Key>(number));
        return all;
    }();
    return keys;
}

std::string keyName(Key key) { return enumName(key); }

Key keyNamed(std::string_view name) {
    static const std::map<std::string, Key> keys = keysByName();
    const auto found = keys.find(lowerCase(name));
    return found == keys.end() ? Key::None : found->second;
}

std::string keyCaption(Key key) {
    static const std::array<const char*, padButtonCount> padCaptions = {
        "A", "B", "X", "Y", "LB", "RB", "Back", "Start", "LS", "RS", "Left", "Right", "Up", "Down", "LT", "RT"};
    static const std::map<Key, const char*> captions = {{Key::None, ""},
                                                        {Key::Return, "Enter"},
                                                        {Key::Escape, "Esc"},
                                                        {Key::UpArrow, "Up"},
                                                        {Key::DownArrow, "Down"},
                                                        {Key::LeftArrow, "Left"},
                                                        {Key::RightArrow, "Right"},
                                                        {Key::LeftShift, "Shift"},
                                                        {Key::LeftControl, "Ctrl"},
                                                        {Key::LeftAlt, "Alt"},
                                                        {Key::PageUp, "PgUp"},
                                                        {Key::PageDown, "PgDn"},
                                                        {Key::Mouse0, "LMB"},
                                                        {Key::Mouse1, "RMB"},
                                                        {Key::Mouse2, "MMB"}};
    // The pad's number is dropped: `Pad3Button5` lies 53 after `PadButton0`, and 53 % 16 = 5 gives
    // "RB".
    if (isPadKey(key)) return padCaptions[padButtonNumber(key)];
    if (key >= Key::Alpha0 && key <= Key::Alpha9) return {keyName(key).back()};
    // A key without an entry shows its name, such as "F5" or "RightShift". `None` has an empty
    // entry so that its name is not shown.
    return captions.contains(key) ? captions.at(key) : keyName(key);
}

} // namespace platform
