#pragma once

#include "game.h"

namespace game {

/// The preference that holds the level of "clipsize", "damage", "zoom" or "stability".
inline std::string weaponStatKey(int weapon, std::string_view stat) {
    return fmt::format("weapon_{}_{}", weapon, stat);
}
inline std::string weaponOwnershipKey(int weapon) { return fmt::format("weapons_unlocked_{}", weapon); }

} // namespace game
