/*
 * Runs the level's screen while the level is being played. Button presses come in as method calls
 * that open and close panels, stop and restart the clock, or spend items whose counts are kept in
 * the preferences. The cool-downs work in two steps: a refresh call fills an overlay and raises
 * its waiting flag, and the frame update then drains it until the button is free again. Pausing
 * and resuming are a pair, and the resume relies on what the pause noted about the runner. Once
 * the level has ended, the running time read-out stands still.
 */
#include "level/hud/ingame_gui.h"

#include "common/showing.h"
#include "frontend/ads/ad_requests.h"
#include "frontend/panels.h"
#include "frontend/settings/sound_settings.h"
#include "level/flow/game_data.h"
#include "level/hud/store_item_controller.h"
#include "level/hud/time_controller.h"
#include "level/input/joy_stick_handler.h"
#include "level/units/health_system.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

// Fills the overlay and lets it catch the clicks meant for the button below. The caller has to
// raise the waiting flag itself; without it `drainCoolDown` would leave the overlay full and the
// button blocked.
void startCoolDown(Image& overlay, std::string_view labelTag) {
    overlay.takesHits = true;
    overlay.setFillAmount(1);
    overlay.setAlpha(0.5f);
    findWithTag(labelTag)->send("Start_Work", {}, Receiver::required);
}

// Takes one frame's share off the fill, so that a full overlay is empty after `length` seconds:
// with a length of 8 and frames of 0.02 s, each frame takes 0.0025 and the overlay is gone after
// 400 frames.
void drainCoolDown(Image& overlay, bool& waiting, float length) {
    if (waiting) overlay.setFillAmount(overlay.fillAmount() - Clock::frameTime() / length);
    // What follows runs in every frame with an empty overlay, also when no cool-down was started.
    // An overlay that is empty when the level opens is therefore hidden and lets clicks through
    // from the first frame.
    if (overlay.fillAmount() > 0) return;
    waiting = false;
    overlay.setAlpha(0);
    overlay.takesHits = false;
}

} // namespace

COMPONENT(IngameGui,
          FIELDS(Button_HIT, dEFEND_bTN, MainCamera, SecondCamera, Second_Cams_Left, SecondCams_Right,
                 JoyStick_Obj_Outer, btns, SwapController, UI_Buttons_Game, ingame_panel, controls, pause_panel,
                 help_panel, store_panel, vocals_sound, Joy_Stick, RunningPlayer, Listner, intant_power_go, power_count,
                 medi_kit_count, Butt_Kick_Text, Hurricane_Refresh_Content, Sword_Refresh_Content, time_remain_text,
                 BossHealthBar, boss_image_bar_to_fill, bullets, reload_btn, Joy_stick, Joy_stick_handle,
                 level_success_panel, level_fail_panel, loading_panel, rate_us_check_panel, rate_us_panel,
                 share_us_panel, doubled_panel, share_added_coins, rank_reward_show_panel, game_end_total_coins,
                 game_end_total_time, game_end_enemies_killed, double_coins_text, level_failed_total_coins,
                 level_failed_total_time, level_failed_enemies_killed, rank_number),
          STATE(is_Activeness_Altered, store_controller, (time_remain, "s"), game_ended_bool, game_status, level_coins),
          METHODS(Remove_Ui_Buttons, Make_Ui_Buttons_True, game_pause, resume_pressed, open_help_panel, resume_help,
                  back_of_store_ingame, DeactiveIngamePanel, setActiveIngamePanel, make_controls_false, music_clicked,
                  sound_clicked, show_ad_without_date_checker, show_ad_with_date_checker, medic_presssed,
                  intant_power_btn_pressed, Refresh_Hurricane, Refresh_Sword, ShowBossHealthBar, UpdateBossHealthBar,
                  display_bullets, reload_btn_active, reload_btn_pressed, game_ended, oprn_rate_check,
                  check_is_heyzap_avail, yes_or_no, rate_us_pressed, rate_us_clossed, simple_rate_us, share_game,
                  simple_share, share_add_coins, share_close_btn, ok_pressed_share_added_coins, reward_video_add_coins,
                  ok_pressed_doubled, rank_reward_show_back, restart_btn_pressed, home_btn_pressed, next_btn_pressed,
                  more_game_pressed, more_game_pressed1));

void IngameGui::onStart() {
    Preferences::setDefaultInt("next_btn_counter", 0);
    store_controller = findWithTag("store_item_controller")->get<store_item_controller>();
    // A copy for the whole level. The payout and the analytics go by it, while the rating prompts
    // read the number from `game_data` again.
    level_no = game_data::Instance()->level_no;
    applyStoredMutes();
}

void IngameGui::onFrame() {
    drainCoolDown(*Hurricane_Refresh_Content, is_Waiting_For_Hurricane, waitTime_For_Hurricane);
    drainCoolDown(*Sword_Refresh_Content, is_Waiting_For_Sword, waitTime_For_Sword);
}

// A call during a running cool-down fills the overlay again, so the wait starts over at its full
// length.
void IngameGui::Refresh_Hurricane() {
    is_Waiting_For_Hurricane = true;
    startCoolDown(*Hurricane_Refresh_Content, "Time_Controller");
}

void IngameGui::Refresh_Sword() {
    is_Waiting_For_Sword = true;
    startCoolDown(*Sword_Refresh_Content, "Time_Controller_sword");
}

void IngameGui::Remove_Ui_Buttons() { setAllActive(UI_Buttons_Game, false); }

void IngameGui::Make_Ui_Buttons_True() { setAllActive(UI_Buttons_Game, true); }

void IngameGui::game_pause() {
    Ads::showBanner();
    show_ad_without_date_checker("");
    Joy_Stick->get<Joy_Stick_Handler>()->Can_Use_Joystick = false;
    vocals_sound->setActive(false);
    Clock::setScale(0);
    pause_panel->setActive(true);
    is_Activeness_Altered = RunningPlayer->isActive();
    if (!is_Activeness_Altered) return;
    Listner->setActive(true);
    RunningPlayer->setActive(false);
}

void IngameGui::resume_pressed() {
    Ads::hideBanner();
    vocals_sound->setActive(true);
    Clock::setScale(1);
    pause_panel->setActive(false);
    // Reading the flag also clears it, so a resume without a new pause before it leaves the runner
    // and the listener as they are.
    if (std::exchange(is_Activeness_Altered, false)) {
        Listner->setActive(false);
        RunningPlayer->setActive(true);
    }
    Joy_Stick->get<Joy_Stick_Handler>()->Can_Use_Joystick = true;
}

// Lighter than `game_pause`: only the clock stops, while the stick, the vocals and the runner keep
// their state, so `resume_help` has just the clock and the panel to put back.
void IngameGui::open_help_panel() {
    Clock::setScale(0);
    help_panel->setActive(true);
}

void IngameGui::resume_help() {
    help_panel->setActive(false);
    Clock::setScale(1);
}

void IngameGui::openStore() {
    vocals_sound->setActive(false);
    store_panel->setActive(true);
}

void IngameGui::back_of_store_ingame() {
    vocals_sound->setActive(true);
    store_panel->setActive(false);
}

void IngameGui::music_clicked(Ref<SceneObject> button_clicked) {
    playClick();
    flipMuted(SoundGroup::music);
    button_clicked->send("sprite_swap");
}

void IngameGui::sound_clicked(Ref<SceneObject> sound_btnClicked) {
    flipMuted(SoundGroup::effects);
    sound_btnClicked->send("sprite_swap2");
}

void IngameGui::show_ad_without_date_checker(const std::string& ad_is) { requestInterstitial(ad_is); }

void IngameGui::show_ad_with_date_checker(const std::string& ad_is) { requestInterstitialOnceReleased(ad_is); }

void IngameGui::medic_presssed() {
    constexpr int kitHealth = 30;
    if (Preferences::getInt("Player_Medic") <= 0) {
        Clock::setScale(0);
        return openStore();
    }
    store_controller->use_medic_kit();
    // The kit adds a fixed 30 points, however much health the fighter has left.
    findWithTag("Player")->get<HealthSystem>()->AddHealth(kitHealth);
}

void IngameGui::intant_power_btn_pressed() {
    if (Preferences::getInt("Intant_Power_Kill") <= 0) return openStore();
    store_controller->consume_power_strike();
    // The method is found by its name as text. `FireSpawner` lists one under this name, so a new
    // name there has to be carried over here.
    intant_power_go->send("StartCurrent", {}, Receiver::required);
}

// Only writes the labels. The caller brings the counts, and nothing is stored here.
void IngameGui::set_items_gui_values(int power_value, int medic_pack_value, int butt_Kick) {
    power_count->text = std::to_string(power_value);
    medi_kit_count->text = std::to_string(medic_pack_value);
    Butt_Kick_Text->text = std::to_string(butt_Kick);
}

// Part seconds are dropped: 125.7 s becomes 125 and reads "02:05". Minutes do not roll over into
// hours, so 3661 s reads "61:01".
std::string IngameGui::fightTimeText() const {
    const int wholeSeconds = floorToInt(time_remain);
    return fmt::format("{:02}:{:02}", wholeSeconds / 60, wholeSeconds % 60);
}

void IngameGui::update_time_gui() {
    // `game_ended` raises the flag, and from then on the read-out keeps the last time written.
    if (!game_ended_bool) time_remain_text->text = fightTimeText();
}

// Takes a share from 0 to 1, not a percentage: 0.25 leaves a quarter of the bar. Exactly 0 counts
// as defeat, and the empty bar stays for two more seconds before it is hidden.
void IngameGui::UpdateBossHealthBar(float percentage) {
    boss_image_bar_to_fill->setFillAmount(percentage);
    if (percentage == 0) callAfter(2, &IngameGui::HideOnDestroy);
}

void IngameGui::display_bullets(int i) {
    bullets->text = std::to_string(i);
    // Gives the stick back the hits that `reload_btn_active` and `reload_btn_pressed` took from
    // it. With the reload button hidden, a new count leaves the stick alone.
    if (reload_btn->isActive()) setStickTakesHits(true);
}

void IngameGui::setStickTakesHits(bool takesHits) {
    for (Ref<SceneObject> part : {Joy_stick, Joy_stick_handle})
        part->get<Image>()->takesHits = takesHits;
}

} // namespace game
