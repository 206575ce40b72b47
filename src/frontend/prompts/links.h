#pragma once

#include "game.h"

namespace game {

/// The addresses that the rate, more-games and privacy buttons open.
class links : public Component {
public:
    enum class game_for { android, amazon };

    struct Addresses {
        std::string rate_us_link;
        std::string more_games_link;
        std::string more_games_link1;
        std::string privacy_link;
        std::string fb_link;
    };

    game_for plate_form = game_for::android;
    std::string android_app_link; ///< These two come from the service settings when they are empty.
    std::string android_more_games;
    std::string ios_rate_app; ///< These two are numeric store ids.
    std::string ios_more_app;
    std::string amazon_app_link;
    std::string amazon_more_games;

    static Addresses& all() { return appWide<Addresses>(); }

    void onCreate() override;
    void onStart() override { publish(); }

private:
    void publish() const;
};

/// In the store of the device that the game runs on.
void openStorePage(const std::string& packageId);

} // namespace game
