/*
 * Fills two displays from stored data: the player's rank with its bar, and a character's portrait
 * with a name and, in the menu, level progress. The rank is read once, at start. The portrait is
 * drawn again at each enabling, and one character number picks from both lists, so their order
 * must match.
 */
#include "frontend/game_manager1.h"
#include "frontend/selection/level_selection_locking.h"
#include "level/flow/game_data.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// Shows the player's rank.
class header_panel : public Component {
public:
    Ref<Text> player_rank;
    Ref<Image> rank_bar;
    int rank_cond_num = 8;

    void onStart() override {
        // The defaults come before the reads, so with nothing stored yet the panel shows rank 1
        // and a bar filled to a quarter.
        Preferences::setDefaultInt("current_rank", 1);
        Preferences::setDefaultFloat("percentage", 0.25f);
        Preferences::setDefaultInt("rank_value", 0);
        player_rank->text = std::to_string(Preferences::getInt("current_rank"));
        rank_bar->setFillAmount(Preferences::getFloat("percentage"));
    }
};

COMPONENT(header_panel, FIELDS(player_rank, rank_bar, rank_cond_num));

/// Puts a character's portrait on its object's image, with the name and, in the menu, the progress through the levels.
class Ingame_Player_Image_Name : public Component {
public:
    List<Asset<Texture>> Players_Images; ///< Both by character number.
    List<std::string> Players_Names;
    Ref<Text> Player_Name_Text;
    Ref<Text> level_no;
    Ref<Image> fill_bar;
    bool is_main_menu = false;
    bool is_character_change = false; ///< Shows the character being browsed instead of the selected one.
    int character_number = 0;

    void onCreate() override { show(); }
    void onEnable() override { show(); }
    void onStart() override { show(); }

private:
    bool isSetUp() const {
        // Entry 1 is the second one, so lists with fewer than two entries count as not set up and
        // the object is left as it is.
        return Players_Images.hasIndex(1) && Players_Images[1] && Players_Names.hasIndex(1) &&
               !Players_Names[1].empty() && Player_Name_Text;
    }

    void show() {
        if (!isSetUp()) return;
        const Ref<game_data> data = game_data::Instance();
        character_number = is_character_change ? GameManager1::values().guns_no : data->get_ist_character_no();
        object->get<Image>()->picture = Players_Images[character_number];
        Player_Name_Text->text = Players_Names[character_number];
        // The level text and bar are used only below this point, so they may stay unset outside
        // the menu.
        if (!is_main_menu) return;
        level_no->text = std::to_string(data->get_level_no());
        // The cast keeps the fraction: if a mission had 10 levels, level 3 would fill 0.3 of the
        // bar.
        fill_bar->setFillAmount(static_cast<float>(data->get_level_no()) / mission_sel_locking::levels_in_mission);
    }
};

COMPONENT(Ingame_Player_Image_Name,
          FIELDS(Players_Images, Players_Names, Player_Name_Text, level_no, fill_bar, is_main_menu,
                 is_character_change),
          STATE(character_number));

} // namespace game
