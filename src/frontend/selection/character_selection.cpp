/*
 * Runs the panel for browsing, buying and choosing a character, and the owned or locked badge on
 * each card. Browsing changes the current character, its card, its figure and the preview on the
 * stand, but the choice reaches game_data only through select(), on opening, buying or pressing
 * Next. Ownership lives in preferences under one key per character, which the purchase writes and
 * the badge reads when its card is enabled.
 */
#include "common/showing.h"
#include "frontend/game_manager1.h"
#include "frontend/panels.h"
#include "frontend/selection/characer_selection_env.h"
#include "frontend/store/coins.h"
#include "level/flow/game_data.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// Shared by the purchase and the badge, so both must go through it; character 2 gives
// "characters_unlocked_2".
std::string ownershipKey(int character) { return fmt::format("characters_unlocked_{}", character); }

} // namespace

/// The panel on which characters are browsed, bought and chosen. Its lists go by character number, from 1.
class character_selection : public Component {
public:
    int total_characters = 3;
    // Stays 0, which is no character, until the panel is enabled and takes the stored choice.
    int current_character = 0;
    List<Ref<SceneObject>> guns;    ///< The cards.
    List<Ref<SceneObject>> Players; ///< The figures that go with them.
    Ref<characer_selection_env> charac_env;
    Ref<SceneObject> MainMenu_Panel;
    Ref<SceneObject> level_sel_panel; ///< Where Next leads.
    Ref<SceneObject> not_enough_coinobj;
    Ref<SceneObject> ads_obj;

    // Wraps at the end: with three characters, 3 is followed by 1, and going back from 1 leads to
    // 3.
    void next_character_btn_click() { browseTo(numberAfter(current_character, total_characters)); }
    void prev_character_btn_click() { browseTo(numberBefore(current_character, total_characters)); }

    // Unlike show(), this leaves the Players figures as they are and changes only the card and the
    // stand.
    void character_btn_click(int i) {
        current_character = i;
        showOnly(guns, i);
        make_character_enable();
        playClick();
    }

    void Character_Btn_Clicked(int no) {
        show(no);
        // Detaches the figure from its parent; next_pressed puts the current one back under its
        // card.
        Players[no]->setParent(nullptr);
        playClick();
    }

    void buy_character(Ref<Text> coins_req) {
        const Payment payment = pay(coins_req);
        if (payment == Payment::paid) {
            // Ownership must be stored before show(), because the badge reads it when the card is
            // enabled again; the other way round, the card would still look locked.
            Preferences::setInt(ownershipKey(current_character), 1);
            select();
            show(current_character);
            refreshCounters();
        } else if (payment == Payment::tooFewCoins && not_enough_coinobj) {
            // The previewed character is taken off the stand while the message about missing coins
            // shows. Any other outcome of the payment just plays the click.
            make_character_disable();
            not_enough_coinobj->setActive(true);
        }
        playClick();
    }

    /// Tests no ownership: a locked character's badge hides the button.
    void next_pressed(Ref<SceneObject>) {
        hideAll(guns);
        Off_All_Characters();
        Players[current_character]->setParent(guns[current_character]);
        // Stores the choice before the panel is left, since browsing alone does not.
        select();
        leaveFor(level_sel_panel);
    }

    void back_pressed() { leaveFor(MainMenu_Panel); }
    void make_character_enable() { stand().make_charater_on(current_character); }
    void make_character_disable() { stand().make_allcharater_off(); }
    void Off_All_Characters() { hideAll(Players); }
    void rate_us_pressed() { playClick(); }
    void show_total_coins() { refreshCounters(); }
    // Buttons may be bound to these; they have no effect.
    void open_store() {}
    void Disable_All_Players() {}

    void onEnable() override {
        ads_obj = findWithTag("ads_obj");
        refreshCounters();
        // Must come before select(): it loads current_character from game_data. In the opposite
        // order the initial 0 would overwrite the stored choice.
        showSelected();
        select();
    }

    void onStart() override { showSelected(); }

private:
    // Looks the stand up at every use rather than keeping an earlier reference; an object tagged
    // "characters" must therefore exist whenever a character is shown or hidden.
    characer_selection_env& stand() {
        charac_env = characer_selection_env::find();
        return *charac_env;
    }

    void select() const { game_data::Instance()->set_ist_character_no(current_character); }
    void showSelected() { show(game_data::Instance()->get_ist_character_no()); }

    /// A card that is showing already is shown anew, which refreshes its badge.
    void show(int character) {
        current_character = character;
        showOnly(guns, character);
        showOnly(Players, character);
        make_character_enable();
    }

    // Records the number in the game manager's values as well, but leaves the choice in game_data
    // alone.
    void browseTo(int character) {
        GameManager1::values().guns_no = character;
        show(character);
        playClick();
    }

    void leaveFor(Ref<SceneObject> panel) {
        // The stand is not part of this panel, so switching panels would not clear its preview.
        make_character_disable();
        switchPanels(object, panel);
        playClick();
    }
};

COMPONENT(character_selection,
          FIELDS(total_characters, guns, Players, MainMenu_Panel, level_sel_panel, not_enough_coinobj),
          STATE(charac_env, ads_obj), STATE(current_character),
          METHODS(next_character_btn_click, prev_character_btn_click, character_btn_click, Character_Btn_Clicked,
                  buy_character, next_pressed, back_pressed, make_character_enable, make_character_disable,
                  Off_All_Characters, rate_us_pressed, show_total_coins, open_store, Disable_All_Players));

/// On a character's card: shows whether it is owned. The first is free.
class characters_lock_unlock : public Component {
public:
    int this_character_no = 1;
    Ref<SceneObject> locked_obj;
    Ref<SceneObject> unlocked_obj;
    std::string character_string;
    int max_upgrade_limit = 5;

    void onCreate() override {
        character_string = std::to_string(this_character_no);
        // The comparison yields the default: 1 for character 1, which is thus owned from the
        // beginning, and 0 for the others.
        Preferences::setDefaultInt(ownershipKey(this_character_no), this_character_no == 1);
    }

    // Ownership is read only here, so a card that stays enabled does not notice a purchase by
    // itself.
    void onEnable() override {
        const bool owned = Preferences::getInt(ownershipKey(this_character_no)) != 0;
        unlocked_obj->setActive(owned);
        locked_obj->setActive(!owned);
    }
};

COMPONENT(characters_lock_unlock,
          FIELDS(this_character_no, locked_obj, unlocked_obj, character_string, max_upgrade_limit));

} // namespace game
