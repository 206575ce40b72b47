#pragma once

#include <string>

#include "platform/input/key.h"

namespace game {

/// A key's or a pad button's name as a player reads it, in the chosen language: "Left Shift" for "LeftShift", "1" for
/// "Alpha1", "D-Pad Up" for "TopDPadY". It takes the names of the key enumeration and of the catalogue's pad buttons,
/// which are what the bindings keep; any other text, such as "...", is shown as it is. A key's cap, which has less
/// room, takes the shorter `keyCaption` ("Shift", "LMB").
std::string keyLabel(const std::string& name);

/// How a line of hints names a binding: a pad button as the HUD's key caps show it ("RB", "Back" in the chosen
/// language), so that the line and the buttons agree; a key by its `keyLabel`, as there is room for it. Empty for
/// `None`.
std::string hintCaption(platform::Key key);

/// How a prompt that floats over what it offers names its key: the HUD's caption of the key or pad button, short
/// enough for the prompt's cap ("E", "Shift", "RB"), in brackets. Empty for `None`.
std::string promptCaption(platform::Key key);

} // namespace game
