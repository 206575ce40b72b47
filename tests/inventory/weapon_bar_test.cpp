#include "inventory_fixture.h"

namespace game {
namespace {

/// A bar of three slots, built by hand: the number keys and the ammunition text need no weapons to refuse.
class WeaponBar : public InventoryTest {
protected:
    WeaponBar() {
        for (int slot = 0; slot < 3; ++slot) {
            const auto record = Shared<inventoryManager::secondaryWeaponSlotInfo>::make();
            record->weaponAmmoText = make(R"({"components": {"Text": {"text": "12/30"}}})")->get<Text>();
            inventory->secondaryWeaponSlotInfoList.add(record);
        }
    }
};

TEST_F(WeaponBar, AFreeSlotOrOneBeyondTheBarKeepsItsAmmunitionText) {
    inventory->updateWeaponSlotAmmo(1);
    inventory->updateWeaponSlotAmmo(9);
    EXPECT_EQ(inventory->secondaryWeaponSlotInfoList[1]->weaponAmmoText->text, "12/30");
}

TEST_F(WeaponBar, ANumberKeyBeyondAShorterBarShowsNothing) {
    inventory->storePickedWeaponsOnInventory = true;
    inventory->showWeaponSlotsParentWhenWeaponSelected(7);
    inventory->showWeaponSlotsParentWhenWeaponSelected(0);
    step(5); // Shown, the bar would need its parents, which this inventory lacks: a fault fails the test.
}

TEST_F(WeaponBar, TheFirstSingleSlotIsFoundByNameSkippingPairsAndTheAvoidedOne) {
    const auto& bar = inventory->secondaryWeaponSlotInfoList;
    EXPECT_EQ(inventory->getFirstSingleWeaponSlot(""), "");
    bar[0]->slotActive = bar[0]->dualWeaponSlotActive = true;
    bar[0]->Name = "Rifle";
    bar[1]->slotActive = true;
    bar[1]->Name = "Pistol";
    bar[2]->slotActive = true;
    bar[2]->Name = "Shotgun";
    EXPECT_EQ(inventory->getFirstSingleWeaponSlot(""), "Pistol");
    EXPECT_EQ(inventory->getFirstSingleWeaponSlot("Pistol"), "Shotgun");
}

} // namespace
} // namespace game
