/*
 * Checks keyLabel against a table of raw key names and the text a player sees for them, covering
 * renamed keys, keypad signs, mouse and pad input.
 */
#include "foundation/input/key_labels.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Without a language chosen, the words read in English.
TEST(KeyLabels, NamesReadAsAPlayerReadsThem) {
    const struct {
        // Text with nothing to translate, such as "..." or the empty string, must come back
        // unchanged.
        const char* name;
        const char* reads;
    } cases[] = {
        {"LeftShift", "Left Shift"},
        {"Space", "Space"},
        {"Return", "Enter"},
        {"Alpha1", "1"},
        {"Keypad7", "Keypad 7"},
        {"KeypadEnter", "Keypad Enter"},
        {"KeypadPlus", "Keypad +"},
        {"BackQuote", "`"},
        {"Escape", "Esc"},
        {"F11", "F11"},
        {"W", "W"},
        {"Mouse0", "Left Click"},
        {"TopDPadY", "D-Pad Up"},
        {"RightStickClick", "Right Stick Click"},
        {"Start", "Start"},
        {"Pad2Button10", "Pad 2 Button 10"},
        {"...", "..."},
        {"", ""},
    };
    // The raw name is printed on a mismatch to identify the row.
    for (const auto& [name, reads] : cases)
        EXPECT_EQ(keyLabel(name), reads) << name;
}

} // namespace
} // namespace game
