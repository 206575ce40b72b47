#include "level/flow/game_data.h"

#include "platform/storage/preferences.h"

namespace game {

namespace {

constexpr int characterCount = 3;
constexpr int weaponCount = 6;

/// A stored number that nothing answers to counts as the first, so that a damaged file still gives a playable game.
int storedNumber(const std::string& key, int highest) {
    Preferences::setDefaultInt(key, 1);
    const int number = Preferences::getInt(key);
    return number >= 1 && number <= highest ? number : 1;
}

} // namespace

COMPONENT(game_data, FIELDS(ist_clip_size, ist_damage, zoom, level_no),
          METHODS(set_ist_character_no, set_ist_weapon_no, set_level_no));

int game_data::get_ist_character_no() const { return storedNumber("character_sel_1", characterCount); }

void game_data::set_ist_character_no(int character_number) { Preferences::setInt("character_sel_1", character_number); }

int game_data::get_ist_weapon_no() const { return storedNumber("weapon_sel_1", weaponCount); }

void game_data::set_ist_weapon_no(int weapon_number) { Preferences::setInt("weapon_sel_1", weapon_number); }

int game_data::get_level_no() const {
    constexpr int highestBelievable = 1'000'000;
    return storedNumber("levels_unlocked", highestBelievable);
}

void game_data::set_level_no(int level) { Preferences::setInt("levels_unlocked", level); }

} // namespace game
