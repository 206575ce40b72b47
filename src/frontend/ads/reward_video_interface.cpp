/*
 * Plays a rewarded video when its button is pressed and pays out once the ad service reports that
 * the video was completed. The callback given to the service picks the payout: the level's coins
 * are doubled through the in-game interface, or an amount is added to the stored total and shown
 * on a panel. If both flags are set, doubling wins.
 */
#include "level/hud/ingame_gui.h"
#include "platform/services/ads.h"
#include "platform/storage/preferences.h"

namespace game {

/// A button that plays a video for coins.
class reward_video_interface : public Component {
public:
    bool is_double_coins = false;        ///< Doubles the level's coins.
    bool is_any_panel_to_enable = false; ///< Otherwise: gives coins and shows a panel. With neither, nothing is given.
    bool random_coins_or_not = false;
    int how_much_coins_to_give = 10;
    int random_range_start = 0;
    int random_range_end = 10; ///< Excluded.
    Ref<SceneObject> panel_to_enable_for_reward;
    Ref<Text> coins_text;
    Ref<IngameGui> ingameGUI_script;

    void double_coins_pressed() {
        Ads::showRewardedVideo(this, [this](bool completed, const std::string&) {
            if (completed) is_double_coins ? doubleLevelCoins() : giveCoins();
        });
        // This stands outside the callback, so the button hides even if the video is not
        // completed.
        if (is_double_coins) object->setActive(false);
    }

    void panel_close_button() { object->setActive(false); }

    void onEnable() override { hideWithoutVideo(); }
    void onStart() override { hideWithoutVideo(); }

private:
    void hideWithoutVideo() {
        // Without touch the button stays, even when no video is available.
        if (appSettings().touch && !Ads::isRewardedVideoAvailable()) object->setActive(false);
    }

    void doubleLevelCoins() {
        ingameGUI_script = findComponent<IngameGui>();
        if (ingameGUI_script) ingameGUI_script->reward_video_add_coins();
        object->setActive(false);
    }

    void giveCoins() {
        if (!is_any_panel_to_enable) return;
        panel_to_enable_for_reward->setActive(true);
        // With the default range of 0 to 10, a random payout is 0 to 9 coins.
        const int coins =
            random_coins_or_not ? Random().index(random_range_start, random_range_end) : how_much_coins_to_give;
        coins_text->text = std::to_string(coins);
        Preferences::addToInt("total_coins", coins);
    }
};

COMPONENT(reward_video_interface,
          FIELDS(is_double_coins, is_any_panel_to_enable, random_coins_or_not, how_much_coins_to_give,
                 random_range_start, random_range_end, panel_to_enable_for_reward, coins_text),
          STATE(ingameGUI_script), METHODS(double_coins_pressed, panel_close_button));

} // namespace game
