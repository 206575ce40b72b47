/*
 * Stored item counts are copied into members, spent one at a time and pushed to the HUD. The
 * counts are seeded in onCreate so that onStart has something to read. Each spend goes through
 * useOne, which updates the store and then shows all three counts again.
 */
#include "level/hud/store_item_controller.h"

#include "level/hud/ingame_gui.h"
#include "platform/storage/preferences.h"

namespace game {

COMPONENT(store_item_controller, STATE(player, power_count, medic_pack_count, butt_Kicks),
          METHODS(calculate_variable_values, consume_power_strike, use_medic_kit, use_Butt_Kick));

void grantFirstItems() {
    constexpr int freeItems = 2;
    for (const char* key : {"Intant_Power_Kill", "Player_Medic", "Butt_Kicks"})
        Preferences::setDefaultInt(key, freeItems);
}

void store_item_controller::onCreate() { grantFirstItems(); }

void store_item_controller::onStart() {
    gui_script = findWithTag("ingamegui")->get<IngameGui>();
    // Must come after gui_script is set, because showCounts skips the HUD without it.
    calculate_variable_values();
    player = findWithTag("Player");
}

void store_item_controller::calculate_variable_values() {
    power_count = Preferences::getInt("Intant_Power_Kill");
    medic_pack_count = Preferences::getInt("Player_Medic");
    butt_Kicks = Preferences::getInt("Butt_Kicks");
    showCounts();
}

void store_item_controller::consume_power_strike() { useOne(power_count, "Intant_Power_Kill"); }

void store_item_controller::use_medic_kit() {
    if (player) useOne(medic_pack_count, "Player_Medic");
}

void store_item_controller::use_Butt_Kick() {
    if (player) useOne(butt_Kicks, "Butt_Kicks");
}

void store_item_controller::useOne(int& count, const std::string& key) {
    // The count drops before it is written, so 2 is stored as 1. At zero nothing is written, and
    // the count cannot go negative.
    if (count > 0) Preferences::setInt(key, --count);
    showCounts();
}

void store_item_controller::showCounts() {
    if (gui_script) gui_script->set_items_gui_values(power_count, medic_pack_count, butt_Kicks);
}

} // namespace game
