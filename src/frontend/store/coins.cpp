/*
 * Keeps the coin balance in the preference "total_coins", shows it and takes payments from it.
 * Payment by label and the greying of price buttons use the same parser, so both read a price
 * alike. Counters hold copies of the stored values, so code that changes one calls refreshCounters
 * afterwards; price tags read the balance anew each frame.
 */
#include "frontend/store/coins.h"

#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <charconv>

namespace game {

namespace {

// The parse must use up the whole text: "325" gives 325, while "325 coins", an empty label or a
// number too large for int gives nothing. A minus sign would parse, hence the separate test for
// negatives.
std::optional<int> priceOn(const Text& label) {
    int price = 0;
    const char* last = label.text.data() + label.text.size();
    const auto [end, error] = std::from_chars(label.text.data(), last, price);
    if (error != std::errc() || end != last || price < 0) return std::nullopt;
    return price;
}

} // namespace

/// A label for the coin balance or the count of an item.
class show_values : public Component {
public:
    enum class value_type { coins, medic, power, buttkick };

    value_type type = value_type::coins;
    Ref<Text> text;
    // As last read.
    int coins_count = 0;
    int medic = 0;
    int power = 0;
    int buttkick = 0;

    void show() {
        coins_count = storedCoins();
        medic = Preferences::getInt("Player_Medic");
        power = Preferences::getInt("Intant_Power_Kill");
        buttkick = Preferences::getInt("Butt_Kicks");
        // The order must match value_type, whose number is the index: power is 2 and picks the
        // third entry.
        const int byType[] = {coins_count, medic, power, buttkick};
        text->text = std::to_string(byType[static_cast<int>(type)]);
    }

    void onCreate() override { show(); }
    void onEnable() override { show(); }
    void onStart() override { show(); }
};

ENUM(show_values::value_type, coins, medic, power, buttkick);
COMPONENT(show_values, FIELDS(type, text, medic, power, buttkick), STATE(coins_count), METHODS(show));

/// On a button with a price for its label: greys it while the player cannot afford that.
class PriceTag : public Component {
public:
    Color affordable;
    Color tooDear;

    void onLateFrame() override {
        // A label without a readable price counts as 0, so a balance of 0 or more leaves it in the
        // affordable colour.
        const bool dear = priceOn(*object->getInChildren<Text>()).value_or(0) > storedCoins();
        object->get<Image>()->color = dear ? tooDear : affordable;
    }
};

COMPONENT(PriceTag, FIELDS(affordable, tooDear));

int storedCoins() { return Preferences::getInt("total_coins"); }

Payment pay(int price) {
    if (storedCoins() < price) return Payment::tooFewCoins;
    Preferences::addToInt("total_coins", -price);
    return Payment::paid;
}

Payment pay(Ref<Text> priceLabel) {
    const std::optional<int> price = priceOn(*priceLabel);
    return price ? pay(*price) : Payment::noPrice;
}

void refreshCounters() {
    for (const Ref<show_values> counter : findAllComponents<show_values>())
        counter->show();
}

} // namespace game
