#pragma once

#include "game.h"

namespace platform {
class Text;
}

namespace game {

/// The main menu: switches between its panels and starts a level. It sits on the menu's canvas or below it.
class main_menu_1 : public Component {
public:
    /// A level's Next button sets this, so that the menu opens on the level selection.
    static bool& coming_from_inner_scene() { return appWide<ClassWide>().comingFromInnerScene; }

    // Panels.
    Ref<SceneObject> languages_panel;
    Ref<SceneObject> main_menu_panel;
    Ref<SceneObject> character_selection;
    Ref<SceneObject> Weapon_Selection;
    Ref<SceneObject> level_selection_panel;
    Ref<SceneObject> setting_menu_panel;
    Ref<SceneObject> store_panel;
    Ref<SceneObject> loading_panel;
    Ref<SceneObject> banner_panel;
    Ref<SceneObject> play_btn;
    Ref<SceneObject> close_btn;
    List<Ref<SceneObject>> anim; ///< Hidden for good by the play button.
    Ref<Text> coins_text;
    int total_coins = 0;
    int level_no = 0;
    int levels_unlocked = 1;

    void language_selection_panel(int lang_id);
    void language_change();
    void play_btn_presssed();
    void open_character_selection();
    void back_pressed_character();
    void open_weapon_selection();
    void level_btn_pressed(int level_no_pressed);
    void back_of_level_selection_pressed();
    /// Starts the level that was chosen last.
    void play_btn_level();
    void setting_btn_pressed();
    void back_of_settings_panel();
    void open_store();
    void update_coins();
    void writeItemDefaults();
    void exit() {}

    // Ads.
    Ref<SceneObject> ads_obj;

    void Show_Banner();
    void Hide_Banner();
    void show_ad_without_date_checker(const std::string& ad_is);
    void show_ad_with_date_checker(const std::string& ad_is);

    // Music and sound: either a pair of buttons each, or one that flips.
    Ref<SceneObject> Music_On_Btn;
    Ref<SceneObject> Music_Off_Btn;
    Ref<SceneObject> Sound_On_Btn;
    Ref<SceneObject> Sound_Off_Btn;
    bool isMusicMute = false;
    bool isSoundMute = false;

    void Music_OFF_Clicked() { pressMusicPair(true); }
    void Music_ONN_Clicked() { pressMusicPair(false); }
    void Sound_OFF_Clicked() { pressSoundPair(true); }
    void Sound_ONN_Clicked() { pressSoundPair(false); }
    void music_clicked(Ref<SceneObject> button);
    void sound_clicked(Ref<SceneObject> button);

    // Quitting, rating and sharing. The prompts come on the way out, so closing one quits.
    Ref<SceneObject> MainMenuCharacter; ///< Optional.
    Ref<SceneObject> want_to_rate;
    Ref<SceneObject> rate_us_panel;
    Ref<SceneObject> share_panel;
    bool once = false; ///< The question has been asked on this visit.

    void exit_rate();
    /// Whether the player wants to rate: 1 or 0.
    void yes_or_no(int temp);
    void show_pop_up() { rate_us_panel->setActive(true); }
    void rate_us_main_menu();
    void close_btn_rate_us();
    void close_btn_share_us() { close_btn_rate_us(); }
    void close_share_btn();
    void simple_share();
    void more_game_pressed();
    void more_game_pressed_1();
    void privacy_link();
    void fb_link();

    void onCreate() override { ads_obj = findWithTag("ads_obj"); }
    void onStart() override;

private:
    struct ClassWide {
        bool comingFromInnerScene = false;
    };

    void showFirstPanel();
    void openOverCharacters(Ref<SceneObject> panel);
    void takeStoredSoundSettings();
    void pressMusicPair(bool muted);
    void pressSoundPair(bool muted);
    void showSoundPairs();
};

} // namespace game
