#include "frontend/panels.h"
#include "frontend/store/coins.h"
#include "level/hud/store_item_controller.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace game {

/// What a buy button of the store offers.
class purchase_meta : public Component {
public:
    Ref<Text> text_label; ///< For the price; optional.
    int number_of_items = 0;
    int price = 0;

    void onStart() override {
        if (text_label) text_label->text = std::to_string(price);
    }
};

COMPONENT(purchase_meta, FIELDS(text_label, number_of_items, price));

/// The coin store's panel. In a level, time stands still while it is open.
class store_selection : public Component {
public:
    bool is_game_play = false;
    // Copies of the stored values.
    int total_coins = 0;
    int total_medi_pack = 0;
    int total_power_pack = 0;
    int total_Butt_Kicks = 0;
    int previous_num = -1;
    Ref<SceneObject> tooFewCoinsNotice; ///< Shown for a while after a purchase that the coins do not cover.

    void buy_medic_pack(Ref<SceneObject> button) { buy("Player_Medic", button); }
    void buy_power_pack(Ref<SceneObject> button) { buy("Intant_Power_Kill", button); }
    void buy_Butt_Kick(Ref<SceneObject> button) { buy("Butt_Kicks", button); }

    void back_pressed() {
        object->setActive(false);
        playClick();
    }

    // For the tabs of a store with several pages. This one has a single page, so they turn none.
    void button_item_clicked(int) { playClick(); }
    void open_power(int) { playClick(); }
    void open_medic(int) { playClick(); }
    void disable_All() {}
    void open(int) {}
    void dis_all_panels() {}

    void onStart() override {
        is_game_play = static_cast<bool>(findWithTag("Player"));
        opened();
    }

    void onEnable() override {
        opened();
        previous_num = 1;
    }

    void onDisable() override { Clock::setScale(1); }

private:
    void opened() {
        if (is_game_play) Clock::setScale(0);
        refresh();
    }

    void refresh() {
        total_coins = storedCoins();
        total_medi_pack = Preferences::getInt("Player_Medic");
        total_power_pack = Preferences::getInt("Intant_Power_Kill");
        total_Butt_Kicks = Preferences::getInt("Butt_Kicks");
        refreshCounters();
        if (is_game_play) findComponent<store_item_controller>()->calculate_variable_values();
    }

    void buy(const std::string& itemKey, Ref<SceneObject> button) {
        const Ref<purchase_meta> offer = button->get<purchase_meta>();
        const Payment payment = offer ? pay(offer->price) : Payment::noPrice;
        if (payment == Payment::paid) {
            Preferences::addToInt(itemKey, offer->number_of_items);
            refresh();
        }
        if (payment == Payment::tooFewCoins && tooFewCoinsNotice) restart(notice, showNotice());
        playClick();
    }

    /// In real time, as the store in a level stops the clock.
    Sequence showNotice() {
        constexpr float noticeSeconds = 2;
        tooFewCoinsNotice->setActive(true);
        co_await realSeconds(noticeSeconds);
        tooFewCoinsNotice->setActive(false);
    }

    SequenceHandle notice;
};

COMPONENT(store_selection, FIELDS(is_game_play, tooFewCoinsNotice),
          STATE(total_coins, total_medi_pack, total_power_pack, total_Butt_Kicks, previous_num),
          METHODS(buy_medic_pack, buy_power_pack, buy_Butt_Kick, back_pressed, button_item_clicked, open_power,
                  open_medic, disable_All, open, dis_all_panels));

} // namespace game
