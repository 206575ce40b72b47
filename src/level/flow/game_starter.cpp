/*
 * Sets a level up with the clock stopped: onCreate clones the layout and the input manager, shows
 * hints and requests ads, and start_the_game later lets time run. start_fight is a separate way in
 * that shows the fight at once. once_called keeps the two halves in order, whichever of onStart
 * and the start button comes first.
 */
#include "level/flow/game_starter.h"

#include "common/showing.h"
#include "frontend/ads/ad_requests.h"
#include "frontend/ads/get_data_from_server.h"
#include "level/flow/game_data.h"
#include "level/flow/game_manager.h"
#include "level/hud/time_controller.h"
#include "level/units/effects.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"

namespace game {

// After the runner's pause switch, which lets time run when it starts.
COMPONENT(game_starter, BASE(LevelPhases), ORDER(10), FIELDS(level_start_panel, levels, info, JoySTicksMovingPlayer),
          METHODS(start_the_game, start_fight, show_ad_without_date_checker, show_ad_with_date_checker));

void game_starter::onCreate() {
    time_controller::IsFightStart() = false;
    allowJoystick(false);
    Clock::setScale(0);
    JoySTicksMovingPlayer->setActive(false);
    level_start_panel->setActive(true);

    const int level = game_data::Instance()->level_no;
    const Ref<SceneObject> layout = loadTemplate(chooseLevelTemplate(level));
    clone(layout, Vec3::zero, layout->rotation());
    clone(loadNamedResource("InputManager"), Vec3::zero, Quat::identity);
    showHints();
    fighting_env->setActive(false);
    requestAds(level);
}

std::string game_starter::chooseLevelTemplate(int level) const {
    constexpr int lastLevelWithItsOwn = 3, specialLevel = 21;
    // Tested first, because 21 would otherwise fall into the draw below.
    if (level == specialLevel) return levels.last();
    // Level 3 takes levels[3], so entry 0 belongs to no numbered level from 1 up. From level 4 on
    // the layout is drawn, and a replay may get a different one.
    return levels[level > lastLevelWithItsOwn ? Random().index(0, levels.size() - 1) : level];
}

void game_starter::showHints() {
    // Must come before the write below, which makes the key exist; info_roof is therefore shown
    // here at the first start only, while info appears each time.
    if (!Preferences::has("info")) info_roof->setActive(true);
    if (info) info->setActive(true);
    Preferences::setInt("info", 1);
}

void game_starter::requestAds(int level) {
    Ads::showBanner();
    if (level != 1) show_ad_without_date_checker("");
    const Ref<Get_Data_From_Server> ads_obj = findAdsObject();
    // The count goes up before ads_obj is tested, so starts without an ads object count as well.
    // The check runs at the second start, the fourth and so on.
    if (++GameManager::level_start_count() % 2 == 0 && ads_obj) ads_obj->check_more_inst_images();
}

void game_starter::onStart() {
    // If the start button has already been handled, stopping the clock and hiding the controls
    // here would undo it.
    if (once_called) return;
    Clock::setScale(0);
    setAllActive(ui_elements, false);
    setAllActive(moving_player_joystick, false);
}

void game_starter::start_the_game() {
    // A second press does nothing.
    if (std::exchange(once_called, true)) return;
    JoySTicksMovingPlayer->setActive(true);
    Ads::hideBanner();
    level_start_panel->setActive(false);
    setAllActive(moving_player_joystick, true);
    Clock::setScale(1);
}

void game_starter::start_fight() {
    camera_obj->setActive(true);
    moving_player_env->setActive(false);
    fighting_env->setActive(true);
    enemy_spawner->setActive(true);
    // Nothing guards against a repeat: each call makes another fighter.
    createFighter(object->position());
    vocals_sound->setActive(true);
    allowJoystick(true);
}

void game_starter::show_ad_without_date_checker(const std::string& ad_is) { requestInterstitial(ad_is); }

void game_starter::show_ad_with_date_checker(const std::string& ad_is) { requestInterstitialOnceReleased(ad_is); }

} // namespace game
