#pragma once

#include "game.h"

namespace game {

class IngameGui;

/// Gives a new player the items that they start with, writing only the counts that are missing. The first start, the
/// menu and a level all call it, so that the store shows what the first fight has.
void grantFirstItems();

/// Keeps the stored item counts and the HUD in step. Its object is tagged "store_item_controller".
class store_item_controller : public Component {
public:
    Ref<SceneObject> player; ///< Whoever was tagged "Player" at the start. Without one, kits and kicks are free.
    int power_count = 0;
    int medic_pack_count = 0;
    int butt_Kicks = 0;

    /// Reads the counts anew, as after a purchase.
    void calculate_variable_values();
    void consume_power_strike();
    void use_medic_kit();
    void use_Butt_Kick();

    void onCreate() override;
    void onStart() override;

private:
    void useOne(int& count, const std::string& key);
    void showCounts();

    Ref<IngameGui> gui_script;
};

} // namespace game
