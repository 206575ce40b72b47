#pragma once

#include "game.h"

#include <array>
#include <map>

namespace game {

/// Which of a pad's own button numbers each of the catalogue's buttons is, by the pad's name. The platform already
/// gives all pads one layout, so every system shares one register, whose only entry is the default.
struct JoystickData {
    /// By the value of `inputManager::joystickButtons`.
    using ButtonMap = std::array<int, 16>;

    static constexpr ButtonMap joystick_default{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    static inline const std::map<std::string, ButtonMap> register_default{{"default", joystick_default}};

    /// -1 for a button that is not in the map.
    static int buttonNumber(const std::string& padName, int button) {
        const ButtonMap& buttons = register_default.at(register_default.contains(padName) ? padName : "default");
        return button >= 0 && button < std::ssize(buttons) ? buttons[button] : -1;
    }
};

} // namespace game
