#include "common/showing.h"
#include "frontend/selection/weapon_keys.h"
#include "frontend/store/coins.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

/// One stat of a weapon, with the offer of its next level.
class UpgradeOffer : public Component {
public:
    int weapon_number = 1;
    int initial_value = 1;
    int final_value = 3;
    List<int> upgrade_prices; ///< Entry i is the price of reaching level i.
    Ref<Text> upgrade_price_text;
    Ref<SceneObject> upgrade_btn;
    std::string weapon_name;

protected:
    int storedLevel(const std::string& key) const { return std::max(Preferences::getInt(key), 0); }

    /// Returns the level that an upgrade would reach.
    int offerAbove(int level) {
        const bool offered = level < final_value;
        upgrade_btn->setActive(offered);
        upgrade_price_text->text = offered ? std::to_string(upgrade_prices[level + 1]) : "";
        return offered ? level + 1 : level;
    }
};

COMPONENT(UpgradeOffer, FIELDS(weapon_number, initial_value, final_value, upgrade_prices, upgrade_price_text,
                               upgrade_btn, weapon_name));

/// An upgrade bar. Its `weapon_name` is the preference key.
class inventory : public UpgradeOffer {
public:
    std::string inventory_name; ///< The stat.
    Ref<Image> bar_image;
    Ref<SceneObject> not_enough_coinobj;
    int next_invent_no = 0;

    void upgrade_pressed() {
        const Payment payment = pay(upgrade_price_text);
        if (payment == Payment::tooFewCoins) setActiveIfPresent(not_enough_coinobj, true);
        if (payment != Payment::paid) return;
        Preferences::setInt(weapon_name, next_invent_no);
        refresh();
        object->root()->find("Weapon_Selection")->send("show_total_coins");
    }

    void onCreate() override {
        weapon_name = weaponStatKey(weapon_number, inventory_name);
        Preferences::setDefaultInt(weapon_name, initial_value);
    }

    void onEnable() override { refresh(); }

private:
    void refresh() {
        constexpr float fillPerLevel = 0.2f;
        const int level = storedLevel(weapon_name);
        bar_image->setFillAmount(fillPerLevel * level);
        next_invent_no = offerAbove(level);
    }
};

COMPONENT(inventory, BASE(UpgradeOffer), FIELDS(inventory_name, bar_image, not_enough_coinobj), STATE(next_invent_no),
          METHODS(upgrade_pressed));

/// Shows the clip size as a row of blips, and sells nothing itself. Its `weapon_name` is the weapon's number.
class clip_size_controller : public UpgradeOffer {
public:
    List<Ref<SceneObject>> blips; ///< By level, from 1.

    void onCreate() override {
        weapon_name = std::to_string(weapon_number);
        Preferences::setDefaultInt(weaponStatKey(weapon_number, "clipsize"), initial_value);
    }

    void onEnable() override {
        const int level = storedLevel(weaponStatKey(weapon_number, "clipsize"));
        for (int i = 1; i < blips.size(); ++i)
            blips[i]->setActive(i <= level);
        offerAbove(level);
    }
};

COMPONENT(clip_size_controller, BASE(UpgradeOffer), FIELDS(blips));

} // namespace game
