/*
 * Settles a level that has ended, from the result to the way out. A defeat just opens its panel; a
 * win is paid, recorded and shown, and may lead on to the prompts for rating. Coins from the win,
 * from sharing and from doubling go through one method, which keeps the saved total and the
 * level's own sum in step. Leaving goes through the loading panel, which is told what to load by
 * message.
 */
#include "level/hud/ingame_gui.h"

#include "frontend/menu/main_menu_1.h"
#include "frontend/panels.h"
#include "frontend/prompts/links.h"
#include "frontend/prompts/rate_us_check.h"
#include "frontend/prompts/share.h"
#include "level/flow/game_data.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_analytics.h"
#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/storage/preferences.h"

namespace game {

namespace {

// The larger bonus needs an average of 10 seconds or less per kill: 6 kills in 60 s earn 6 coins
// on top, in 61 s only 3.
int replayCoins(float fightSeconds, int kills) {
    constexpr float briskSecondsPerKill = 10;
    return Random().index(5, 10) + (fightSeconds / briskSecondsPerKill <= kills ? 6 : 3);
}

// Level 1 pays 20 coins and level 10 pays 65.
int firstWinCoins(int level) { return 5 * level + 15; }

} // namespace

void IngameGui::game_ended(bool status) {
    vocals_sound->setActive(false);
    game_ended_bool = true;
    game_status = status;
    if (status)
        calculate_scores();
    else
        level_fail_panel->setActive(true);
}

void IngameGui::calculate_scores() {
    if (Preferences::getInt("first_time") == 0) Preferences::setInt("first_time", 1);
    const int enemies_killed = GameManager::total_enemies_killed();
    // Has to be read before `unlockNextLevel` raises it, as the test for a first win and the rank
    // both rest on the old value. With 5 unlocked, winning level 5 is a first win and winning
    // level 4 a replay.
    const int highestUnlocked = game_data::Instance()->get_level_no();
    const bool firstWin = level_no >= highestUnlocked;
    // Grows with the highest level unlocked, not the one played: with 5 unlocked, a replay of
    // level 1 adds 12 as well.
    Preferences::addToInt("rank_value", 2 * highestUnlocked + 2);
    if (firstWin) unlockNextLevel(highestUnlocked);
    addLevelCoins(firstWin ? firstWinCoins(level_no) : replayCoins(time_remain, enemies_killed));

    ingame_panel->setActive(false);
    pause_panel->setActive(false);
    level_success_panel->setActive(true);
    game_end_total_time->text = fightTimeText();
    game_end_enemies_killed->text = std::to_string(enemies_killed);
    oprn_rate_check();
    Ads::showBanner();
    show_ad_without_date_checker("");
}

void IngameGui::unlockNextLevel(int highestUnlocked) {
    constexpr int levelWithGift = 9, giftedPowerKills = 3;
    // The number is still the one before the raise, so the gift comes with the first win of level
    // 9. The next line moves it on to 10, and replays do not get here.
    if (highestUnlocked == levelWithGift) Preferences::addToInt("Intant_Power_Kill", giftedPowerKills);
    game_data::Instance()->set_level_no(highestUnlocked + 1);
    if (const auto analytics = level_success_panel->get<level_complete_analytics>())
        analytics->push_level_complete_data(level_no);
}

// `level_coins` gathers all that this level has paid so far, and it is this sum that
// `reward_video_add_coins` doubles.
void IngameGui::addLevelCoins(int coins) {
    Preferences::addToInt("total_coins", coins);
    level_coins += coins;
    game_end_total_coins->text = std::to_string(level_coins);
}

// The stored answer is -1 while the question is open, 1 for yes and 0 for no. After a no, neither
// branch is taken.
void IngameGui::oprn_rate_check() {
    constexpr int neverAsked = -1;
    const int likesGame = Preferences::getInt("yes_no_rate_us");
    if (likesGame == neverAsked && game_data::Instance()->level_no == 2)
        rate_us_check_panel->setActive(true);
    else if (likesGame == 1)
        check_is_heyzap_avail();
}

void IngameGui::check_is_heyzap_avail() {
    const int level = game_data::Instance()->level_no;
    const bool asks = Preferences::getInt("rate_us_pressed") == 0 && (level == 2 || level % 4 == 0);
    // Also closes a rating panel that is still open when there is no reason to ask. Levels 2, 4, 8
    // and 12 ask; 3 and 6 do not.
    rate_us_panel->setActive(asks);
    if (!asks) share_us_panel->setActive(false);
}

void IngameGui::yes_or_no(int temp) {
    // Any other value leaves the question open and the stored answer untouched.
    if (temp != 0 && temp != 1) return;
    rate_us_check_panel->setActive(false);
    Preferences::setInt("yes_no_rate_us", temp);
    if (temp == 1)
        check_is_heyzap_avail();
    else if (const auto rateButton = findComponent<rate_us_check>())
        rateButton->Do_Rate_Us_Things();
}

void IngameGui::rate_us_pressed() {
    // The press itself counts as a rating, since nothing comes back from the browser.
    // `check_is_heyzap_avail` does not ask again after it.
    Preferences::setInt("rate_us_pressed", 1);
    simple_rate_us();
    rate_us_clossed();
}

void IngameGui::simple_rate_us() { Browser::open(links::all().rate_us_link); }

void IngameGui::share_game() {
    Preferences::setInt("share_us_propmt", 1);
    simple_share();
    share_add_coins();
    share_us_panel->setActive(false);
    share_added_coins->setActive(true);
}

// Counts on a `Share` component being present in the scene.
void IngameGui::simple_share() { findComponent<Share>()->share_game(); }

void IngameGui::share_add_coins() { addLevelCoins(100); }

void IngameGui::ok_pressed_share_added_coins() {
    share_us_panel->setActive(false);
    share_added_coins->setActive(false);
}

void IngameGui::reward_video_add_coins() {
    // The sum is passed by value before it grows: 40 coins become 80, and the saved total gains
    // the 40. The label below then shows the 80.
    addLevelCoins(level_coins);
    doubled_panel->setActive(true);
    double_coins_text->text = std::to_string(level_coins);
}

void IngameGui::restart_btn_pressed() {
    loading_panel->setActive(true);
    loading_panel->send("start_loading_loaded", {}, Receiver::required);
}

void IngameGui::loadMenu(bool onLevelSelection) {
    // Set before the load begins, so that it already holds when the menu comes up.
    main_menu_1::coming_from_inner_scene() = onLevelSelection;
    loading_panel->setActive(true);
    loading_panel->send("start_loading", std::string("main_menu"), Receiver::required);
}

void IngameGui::home_btn_pressed() {
    loadMenu(false);
    // A pause leaves the clock at 0, and the menu would otherwise open with time standing still.
    Clock::setScale(1);
}

void IngameGui::next_btn_pressed() { loadMenu(true); }

void IngameGui::more_game_pressed() {
    playClick();
    Browser::open(links::all().more_games_link);
}

void IngameGui::more_game_pressed1() { Browser::open(links::all().more_games_link1); }

} // namespace game
