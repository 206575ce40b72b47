#pragma once

#include "game.h"

namespace game {

/// The app's first scene: first-start preferences, advertising consent, and a held load of the main menu.
class preloadingscene : public Component {
public:
    bool can_show_direct_rate_us = false; ///< Counts the player as willing to rate without asking.
    bool can_ignour_country = false;
    // For debug builds.
    bool doNotIncreaseCoins = false;
    bool doNotAlterDateChecker = false;

    Ref<SceneObject> loading_panel;
    Ref<SceneObject> dialog;
    Ref<SceneObject> date_checker;
    Shared<SceneLoad> asyncOperation;
    int default_coins = 10;

    /// Switches the country test off.
    static bool& ignore_country() { return appWide<ClassWide>().ignoreCountry; }

    void yes_consent(bool accept);
    void consent_taken();
    void start_loading() { loading_panel->setActive(true); }
    void now_start() { asyncOperation->allowActivation = true; }

    void onCreate() override;
    void onStart() override;

private:
    struct ClassWide {
        bool ignoreCountry = false;
    };

    void writeFirstValues() const;
};

} // namespace game
