#pragma once

#include "game.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class store_item_controller;

/// The level's screen, on the object tagged "ingamegui": panels, items, cool-downs and the payout at the end.
class IngameGui : public Component {
public:
    // Kept here for the fighter and the enemies.

    Ref<SceneObject> Button_HIT;
    Ref<SceneObject> dEFEND_bTN;
    Ref<SceneObject> MainCamera;
    Ref<SceneObject> SecondCamera; ///< The cut-in camera in use.
    List<Ref<SceneObject>> Second_Cams_Left;
    List<Ref<SceneObject>> SecondCams_Right;
    Ref<SceneObject> JoyStick_Obj_Outer;
    List<Ref<SceneObject>> btns;
    Ref<Button> SwapController;
    List<Ref<SceneObject>> UI_Buttons_Game; ///< Hidden during grabs and special moves.

    void Remove_Ui_Buttons();
    void Make_Ui_Buttons_True();

    // Panels.

    Ref<SceneObject> ingame_panel;
    Ref<SceneObject> controls;
    Ref<SceneObject> pause_panel;
    Ref<SceneObject> help_panel;
    Ref<SceneObject> store_panel;
    Ref<SceneObject> vocals_sound;
    Ref<SceneObject> Joy_Stick;
    Ref<SceneObject> RunningPlayer; ///< Hidden during a pause.
    Ref<SceneObject> Listner;       ///< Hears in its place meanwhile.
    bool is_Activeness_Altered = false;

    void game_pause();
    void resume_pressed();
    void open_help_panel();
    void resume_help();
    void back_of_store_ingame();
    void DeactiveIngamePanel() { ingame_panel->setActive(false); }
    void setActiveIngamePanel() { ingame_panel->setActive(true); }
    void make_controls_false() { controls->setActive(false); }
    void music_clicked(Ref<SceneObject> button_clicked);
    void sound_clicked(Ref<SceneObject> sound_btnClicked);
    void show_ad_without_date_checker(const std::string& ad_is);
    void show_ad_with_date_checker(const std::string& ad_is);

    // Items. With none left, their buttons open the store.

    Ref<store_item_controller> store_controller;
    Ref<SceneObject> intant_power_go;
    Ref<Text> power_count;
    Ref<Text> medi_kit_count;
    Ref<Text> Butt_Kick_Text;

    void medic_presssed();
    void intant_power_btn_pressed();
    void set_items_gui_values(int power_value, int medic_pack_value, int butt_Kick);

    // Cool-downs: overlays that drain over the special attacks' buttons and block them meanwhile.

    Ref<Image> Hurricane_Refresh_Content;
    Ref<Image> Sword_Refresh_Content;

    void Refresh_Hurricane();
    void Refresh_Sword();

    // Read-outs.

    float time_remain = 0; ///< The fight time so far, in seconds.
    Ref<Text> time_remain_text;
    Ref<SceneObject> BossHealthBar;
    Ref<Image> boss_image_bar_to_fill;
    Ref<Text> bullets;
    Ref<SceneObject> reload_btn;
    Ref<SceneObject> Joy_stick; ///< The stick's base and knob, which a reload blocks.
    Ref<SceneObject> Joy_stick_handle;

    void update_time_gui();
    void ShowBossHealthBar() { BossHealthBar->setActive(true); }
    void UpdateBossHealthBar(float percentage);
    void display_bullets(int i);
    void reload_btn_active() { setStickTakesHits(false); }
    void reload_btn_pressed() { setStickTakesHits(false); }

    // The end of the level.

    Ref<SceneObject> level_success_panel;
    Ref<SceneObject> level_fail_panel;
    Ref<SceneObject> loading_panel;
    Ref<SceneObject> rate_us_check_panel;
    Ref<SceneObject> rate_us_panel;
    Ref<SceneObject> share_us_panel;
    Ref<SceneObject> doubled_panel;
    Ref<SceneObject> share_added_coins;
    Ref<SceneObject> rank_reward_show_panel;
    Ref<Text> game_end_total_coins;
    Ref<Text> game_end_total_time;
    Ref<Text> game_end_enemies_killed;
    Ref<Text> double_coins_text;
    // Nothing fills these four.
    Ref<Text> level_failed_total_coins;
    Ref<Text> level_failed_total_time;
    Ref<Text> level_failed_enemies_killed;
    Ref<Text> rank_number;

    bool game_ended_bool = false;
    bool game_status = false; ///< Won.
    int level_coins = 0;

    void game_ended(bool status);
    void calculate_scores();
    void oprn_rate_check();
    /// Asks for a rating after level 2 and every fourth level, until one was given.
    void check_is_heyzap_avail();
    /// Whether the player likes the game: 1 or 0.
    void yes_or_no(int temp);
    void rate_us_pressed();
    void rate_us_clossed() { rate_us_panel->setActive(false); }
    void simple_rate_us();
    void share_game();
    void simple_share();
    void share_add_coins();
    void share_close_btn() { share_us_panel->setActive(false); }
    void ok_pressed_share_added_coins();
    void reward_video_add_coins();
    void ok_pressed_doubled() { doubled_panel->setActive(false); }
    void rank_reward_show_back() { rank_reward_show_panel->setActive(false); }
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_btn_pressed();
    void more_game_pressed();
    void more_game_pressed1();

    void onStart() override;
    void onFrame() override;

private:
    std::string fightTimeText() const;
    void openStore();
    void setStickTakesHits(bool takesHits);
    void HideOnDestroy() { BossHealthBar->setActive(false); }
    void unlockNextLevel(int highestUnlocked);
    void addLevelCoins(int coins);
    void loadMenu(bool onLevelSelection);

    int level_no = 0; ///< The level being played.
    bool is_Waiting_For_Hurricane = false;
    bool is_Waiting_For_Sword = false;
};

} // namespace game
