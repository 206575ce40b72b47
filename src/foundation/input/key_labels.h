#pragma once

#include <string>

namespace game {

/// A key's or a pad button's name as a player reads it, in the chosen language: "Left Shift" for "LeftShift", "1" for
/// "Alpha1", "D-Pad Up" for "TopDPadY". It takes the names of the key enumeration and of the catalogue's pad buttons,
/// which are what the bindings keep; any other text, such as "...", is shown as it is. A key's cap, which has less
/// room, takes the shorter `keyCaption` ("Shift", "LMB").
std::string keyLabel(const std::string& name);

} // namespace game
