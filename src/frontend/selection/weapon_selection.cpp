/*
 * Lets the player browse weapons, buy them and carry one into a level. Browsing changes only
 * `current_weapon` and the cards; `select()` is what copies a weapon and its stat levels into
 * `game_data`. Ownership lives in the preferences, written by a purchase and read by each card as
 * it is enabled, so a card must be shown again before a purchase becomes visible.
 */
#include "common/showing.h"
#include "frontend/panels.h"
#include "frontend/selection/weapon_keys.h"
#include "frontend/store/coins.h"
#include "level/flow/game_data.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// The panel on which weapons are browsed, bought and chosen. Its lists go by weapon number, from 1.
class Weapon_selection : public Component {
public:
    // The arrows step by this number, not by the length of a list. Six weapons need seven list
    // entries, as entry 0 is spare.
    int total_weapons = 6;
    int current_weapon = 0;
    List<Ref<SceneObject>> guns; ///< The cards.
    List<Ref<SceneObject>> name_btns;
    Asset<Texture> name_red_image; ///< The marked look of a name button, and the plain one.
    Asset<Texture> name_black_image;
    Ref<SceneObject> not_enough_coinobj;
    Ref<SceneObject> character_selection_panel;
    Ref<SceneObject> main_manu_panel;
    Ref<SceneObject> level_sel_panel;

    void next_weapon_btn_click() { weapon_btn_click(numberAfter(current_weapon, total_weapons)); }
    void prev_weapon_btn_click() { weapon_btn_click(numberBefore(current_weapon, total_weapons)); }

    void weapon_btn_click(int i) {
        show(i);
        playClick();
    }

    // `coins_req` is the label that carries the price. A purchase also makes the weapon the chosen
    // one, but its stat levels reach `game_data` later, through `select()`.
    void buy_weapon(Ref<Text> coins_req) {
        const Payment payment = pay(coins_req);
        if (payment == Payment::paid) {
            Preferences::setInt(weaponOwnershipKey(current_weapon), 1);
            Preferences::setInt("current_weapon", current_weapon);
            game_data::Instance()->set_ist_weapon_no(current_weapon);
            // Must follow the ownership write, because the card reads that preference when it is
            // enabled.
            show(current_weapon);
            refreshCounters();
        } else if (payment == Payment::tooFewCoins) {
            setActiveIfPresent(not_enough_coinobj, true);
        }
        playClick();
    }

    /// Tests no ownership: a locked weapon's badge covers the button.
    void next_pressed(Ref<SceneObject> obj) {
        obj->get<Image>()->picture = name_red_image;
        // Fills `game_data` before the level panel opens.
        select();
        switchPanels(object, level_sel_panel);
        playClick();
    }

    void back_pressed() {
        switchPanels(object, main_manu_panel);
        // Tested after the switch, so it sees the state that `switchPanels` left.
        if (character_selection_panel->isActive()) character_selection_panel->send("make_character_enable");
        playClick();
    }

    void show_total_coins() { refreshCounters(); }

    void onEnable() override {
        refreshCounters();
        // Must come before `select()`, which stores `current_weapon`: on the first opening that is
        // still 0 and would replace the chosen number.
        show(game_data::Instance()->get_ist_weapon_no());
        select();
    }

private:
    /// A card that is showing already is shown anew, which refreshes its badge.
    void show(int weapon) {
        current_weapon = weapon;
        showOnly(guns, weapon);
        for (int i = 1; i < name_btns.size(); ++i)
            name_btns[i]->get<Image>()->picture = i == weapon ? name_red_image : name_black_image;
    }

    // Takes a snapshot: an upgrade bought afterwards is not in `game_data` until this runs again.
    // For weapon 2 the clip size level comes from "weapon_2_clipsize".
    void select() const {
        const Ref<game_data> data = game_data::Instance();
        data->set_ist_weapon_no(current_weapon);
        data->ist_clip_size = Preferences::getInt(weaponStatKey(current_weapon, "clipsize"));
        data->ist_damage = Preferences::getInt(weaponStatKey(current_weapon, "damage"));
        data->zoom = Preferences::getInt(weaponStatKey(current_weapon, "zoom"));
    }
};

COMPONENT(Weapon_selection,
          FIELDS(total_weapons, guns, name_btns, name_red_image, name_black_image, not_enough_coinobj,
                 character_selection_panel, main_manu_panel, level_sel_panel),
          STATE(current_weapon),
          METHODS(next_weapon_btn_click, prev_weapon_btn_click, weapon_btn_click, buy_weapon, next_pressed,
                  back_pressed, show_total_coins));

/// On a weapon's card: covers it until it is owned. The first is free.
class guns : public Component {
public:
    // Must equal the card's place in the panel's list, since `buy_weapon` writes the ownership key
    // from that place.
    int this_weapon_no = 1;
    Ref<SceneObject> locked_obj;
    Ref<SceneObject> unlocked_obj; ///< Left as the scene has it.
    std::string weapon_string;
    int max_upgrade_limit = 5;

    void onCreate() override {
        weapon_string = std::to_string(this_weapon_no);
        // The comparison is stored as 1 for the first weapon and 0 for the others. Being a
        // default, it leaves a bought weapon's 1 alone.
        Preferences::setDefaultInt(weaponOwnershipKey(this_weapon_no), this_weapon_no == 1);
    }

    void onEnable() override { locked_obj->setActive(Preferences::getInt(weaponOwnershipKey(this_weapon_no)) == 0); }
};

COMPONENT(guns, FIELDS(this_weapon_no, locked_obj, unlocked_obj, weapon_string, max_upgrade_limit));

// Markers without behaviour.
class test_weapon_selection : public Component {};
class Store_Controller : public Component {};

COMPONENT(test_weapon_selection);
COMPONENT(Store_Controller);

} // namespace game
