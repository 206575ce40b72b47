// Two stores with fixed price tables. The game opens neither; the dojo shows them.

#include "frontend/store/coins.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// Holds the tables and the state that both stores share. The price lists start empty here; a
// derived constructor fills them.
class FixedPriceStore : public Component {
public:
    List<int> medi_prices; ///< A deal is the number of items that the price of the same index buys.
    List<int> medi_pack_deal{1, 3, 5};
    List<int> air_strike_prices;
    List<int> air_strike_pack_deal{1, 3, 5};
    int armour_price = 325;
    Vec2 nativeSize{1280, 800}; ///< Of the screen that `firstPack` is measured on.
    Rect firstPack{100, 420, 340, 110};
    Ref<SceneObject> buttonStyle; ///< The template of a pack's button.

    int total_coins = 0;
    int total_medi_pack = 0;
    int total_air_strike_pack = 0;
    int armour_type_euiped = 0;
    bool shield_selected = false;
    bool is_store_selected = false;
    bool is_game_play = false;
    bool show_not_enough_propmt = false;
    bool show_money_deals = false;
    bool called = false;

    void onCreate() override { Preferences::setDefaultInt("total_coins", 0); }

    void onStart() override {
        armour_type_euiped = Preferences::getInt("armour_selected");
        total_coins = storedCoins();
    }
};

COMPONENT(FixedPriceStore,
          FIELDS(medi_prices, medi_pack_deal, air_strike_prices, air_strike_pack_deal, armour_price, nativeSize,
                 firstPack, buttonStyle, is_game_play),
          STATE(total_coins, total_medi_pack, total_air_strike_pack, armour_type_euiped, shield_selected,
                is_store_selected, show_not_enough_propmt, show_money_deals, called));

class store : public FixedPriceStore {
public:
    // Both lists get the same three prices, so with the default deals 1, 3 or 5 items cost 250,
    // 325 or 400.
    store() { medi_prices = air_strike_prices = {250, 325, 400}; }
};

COMPONENT(store, BASE(FixedPriceStore));

/// Lays out a button for each pack on its own widget.
class store1 : public FixedPriceStore {
public:
    store1() { medi_prices = air_strike_prices = {500, 800, 1000}; }

    void buyMedicPack(int deal) { buy("medic_pack_count", medi_pack_deal[deal], medi_prices[deal]); }
    void buyAirStrikePack(int deal) { buy("air_strike_count", air_strike_pack_deal[deal], air_strike_prices[deal]); }

    // Replaces the base's version, which therefore has to be called for the coins to get their
    // default too.
    void onCreate() override {
        FixedPriceStore::onCreate();
        Preferences::setDefaultInt("air_strike_count", 1);
        Preferences::setDefaultInt("medic_pack_count", 1);
        Preferences::setDefaultInt("armour_selected", -1);
        Preferences::setDefaultInt("armour_equipped", 0);
    }

    void onStart() override {
        FixedPriceStore::onStart();
        readCounts();
        // Without a template there is nothing to clone, but the counts above are read all the
        // same.
        if (!buttonStyle) return;
        // The last argument names the method that a click calls. It is a plain string, so renaming
        // the method means changing it here as well.
        addRow(0, "MEDIC", medi_pack_deal, medi_prices, "buyMedicPack");
        addRow(1, "AIR STRIKE", air_strike_pack_deal, air_strike_prices, "buyAirStrikePack");
    }

private:
    // Makes one button per deal, so `prices` needs at least as many entries as `deals`.
    void addRow(int row, std::string_view item, const List<int>& deals, const List<int>& prices,
                std::string_view method) {
        constexpr float gap = 30;
        // Turns a point of the native screen into a fraction of it: x = 840 of 1280 becomes
        // 0.65625.
        const auto share = [&](Vec2 point) { return Vec2{point.x / nativeSize.x, point.y / nativeSize.y}; };
        const Vec2 size = firstPack.size();
        for (int deal = 0; deal < deals.size(); ++deal) {
            const Ref<SceneObject> button = clone(buttonStyle, object);
            // Deals advance along x and rows go down in y. For a first pack of 340 by 110 at (100,
            // 420), deal 2 of row 1 starts at (100 + 2 × 370, 420 - 140) = (840, 280).
            const Vec2 corner = firstPack.min() + Vec2{deal * (size.x + gap), -row * (size.y + gap)};
            // The anchors are the pack's two opposite corners, so they alone give the button its
            // extent and its own size is zero.
            button->get<Widget>()->setAnchors(share(corner), share(corner + size));
            button->get<Widget>()->setSize(Vec2::zero);
            button->getInChildren<Text>()->text = fmt::format("{} × {}: {}", deals[deal], item, prices[deal]);
            // The index travels with the click: with this store's tables, the third button of the
            // first row calls buyMedicPack(2), which buys 5 items for 1000 coins.
            button->get<Button>()->onClick.wire(RefBase(this), method, deal);
        }
    }

    void buy(const std::string& itemKey, int count, int price) {
        // Payment comes before delivery, so a refused one leaves both coins and items as they
        // were. A later successful purchase clears the flag again.
        show_not_enough_propmt = pay(price) != Payment::paid;
        if (show_not_enough_propmt) return;
        Preferences::addToInt(itemKey, count);
        // Has to follow both the payment and the added items, or the copies would show the values
        // from before the purchase.
        readCounts();
        refreshCounters();
    }

    void readCounts() {
        total_coins = storedCoins();
        total_medi_pack = Preferences::getInt("medic_pack_count");
        total_air_strike_pack = Preferences::getInt("air_strike_count");
    }
};

COMPONENT(store1, BASE(FixedPriceStore), METHODS(buyMedicPack, buyAirStrikePack));

} // namespace game
