/*
 * Prepares the first run and holds the main menu back until consent is settled and a timed bar has
 * run out. `onCreate` fixes the build's values before `onStart` writes them as defaults and begins
 * the background load. A known consent answer, or the dialog's, leads through `consent_taken` to
 * the loading panel, whose `fake_loading` finally calls `now_start`.
 */
#include "frontend/start/preloadingscene.h"

#include "frontend/ads/read_date.h"
#include "frontend/game_manager1.h"
#include "frontend/settings/sound_settings.h"
#include "frontend/store/coins.h"
#include "level/hud/store_item_controller.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"

namespace game {

COMPONENT(preloadingscene,
          FIELDS(can_show_direct_rate_us, doNotIncreaseCoins, doNotAlterDateChecker, loading_panel, dialog,
                 date_checker, default_coins),
          STATE(can_ignour_country), CODE_ONLY(asyncOperation),
          METHODS(yes_consent, consent_taken, start_loading, now_start));

void preloadingscene::onCreate() {
    can_ignour_country = debugBuild;
    // Replaces whatever the scene holds for this field; debug builds replace it again below.
    default_coins = 10;
    if (!debugBuild) return;
    default_coins = doNotIncreaseCoins ? 20 : 999999;
    if (!date_checker || doNotAlterDateChecker) return;
    const Ref<read_date> gate = date_checker->get<read_date>();
    gate->expected_year = 2010;
    gate->Check_For_Release();
}

void preloadingscene::onStart() {
    ignore_country() = can_ignour_country;
    // Comes before the mutes and counters, which read preferences.
    writeFirstValues();
    applyStoredMutes();
    refreshCounters();
    asyncOperation = Scenes::loadInBackground("main_menu");
    // Keeps the loaded menu from taking over until `now_start`. The load must exist before
    // `consent_taken`, since that starts the bar that ends in `now_start`.
    asyncOperation->allowActivation = false;
    dialog->setActive(!Ads::hasConsentAnswer());
    if (Ads::hasConsentAnswer()) consent_taken();
}

// Defaults fill only keys that have no value yet, so later starts keep the player's progress, and
// a changed `default_coins` does not touch an existing balance.
void preloadingscene::writeFirstValues() const {
    Preferences::setDefaultInt("level_start_count", 1);
    Preferences::setDefaultInt("consent", -1);
    Preferences::setDefaultString("which_country", "");
    Preferences::setDefaultFloat("fake_loading_time_factor", 6);
    Preferences::setDefaultInt("total_coins", default_coins);
    Preferences::setDefaultFloat("level_end_total_fps", 30);
    Preferences::setDefaultFloat("sen_value", 0.5f);
    Preferences::setDefaultInt("air_strike_count", 1);
    Preferences::setDefaultInt("medic_pack_count", 2);
    Preferences::setDefaultInt("yes_no_rate_us", can_show_direct_rate_us ? 1 : -1);
    GameManager1& shared = GameManager1::values();
    // The call returns true when it wrote the default; only then is the shared volume set here.
    if (Preferences::setDefaultFloat("sound_value", firstVolume)) shared.sound_volume = firstVolume;
    if (Preferences::setDefaultFloat("music_value", firstVolume)) shared.music_volume = firstVolume;
    if (Preferences::setDefaultFloat("sound_volume", firstVolume)) shared.sound_volume = firstVolume;
    Preferences::setDefaultInt("grenade_count", 2);
    Preferences::setDefaultInt("tut", 0);
    Preferences::setDefaultInt("rate_us_pressed", 0);
    grantFirstItems();
}

// The answer is recorded before `Ads::start` runs, and either answer goes on to the loading panel.
void preloadingscene::yes_consent(bool accept) {
    Ads::setConsent(accept);
    dialog->setActive(false);
    consent_taken();
}

void preloadingscene::consent_taken() {
    Ads::start();
    start_loading();
}

/// The timed bar that lets the main menu in. It runs from when it is shown, so it belongs inside the loading panel.
class fake_loading : public Component {
public:
    float timeToLoad = 7; ///< Seconds; while the bar runs, the time so far.
    Ref<Image> buttonToLoad;
    bool canRun = true;
    float originalTime = 0;
    Ref<preloadingscene> preloadingscene_script;

    void onEnable() override {
        buttonToLoad->setFillAmount(0);
        canRun = true;
        // With 7 set, `originalTime` becomes 7 and `timeToLoad` starts counting from 0.
        originalTime = std::exchange(timeToLoad, 0);
    }

    void onFrame() override {
        if (!canRun) return;
        timeToLoad += Clock::frameTime();
        // At 3.5 of 7 seconds the bar is half full. It measures time alone, not the progress of
        // the load.
        buttonToLoad->setFillAmount(timeToLoad / originalTime);
        if (timeToLoad <= originalTime) return;
        // Stops the count, so `now_start` is called once per run of the bar.
        canRun = false;
        preloadingscene_script->now_start();
    }
};

COMPONENT(fake_loading, FIELDS((timeToLoad, "s", 0), buttonToLoad, preloadingscene_script),
          STATE(canRun, originalTime));

} // namespace game
