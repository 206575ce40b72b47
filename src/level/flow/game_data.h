#pragma once

#include "game.h"
#include "level/flow/singleton.h"

namespace game {

/// What travels from the menu into a level, and the player's stored selections.
class game_data : public Singleton<game_data> {
public:
    // Upgrade levels of the selected weapon.
    int ist_clip_size = 1;
    int ist_damage = 1;
    int zoom = 1;
    int level_no = 1; ///< The level being played, from 1.

    int get_ist_character_no() const;
    void set_ist_character_no(int character_number);
    int get_ist_weapon_no() const;
    void set_ist_weapon_no(int weapon_number);
    /// The highest unlocked level.
    int get_level_no() const;
    void set_level_no(int level);
};

} // namespace game
