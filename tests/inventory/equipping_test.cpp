/*
 * Checks how weapons equipped from the inventory take, share and leave the slots of the weapon
 * bar. The setup connects the player's weapons manager and a new inventory to each other and picks
 * up one of each weapon. A test builds a bar, then equips, pairs or drags through helpers that set
 * the inventory's selection fields and call its own methods. The resulting bar is read back as
 * text and compared together with the enabled state and number keys in the weapons manager.
 */
#include "inventory/catalogue/inventory_list_manager.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

/// The real player's weapons manager with an inventory beside it: three weapons listed, none owned, and a bar made
/// by hand.
class Equipping : public ArmedPlayer {
protected:
    void SetUp() override {
        catalogue =
            make(R"({"name": "Catalogue", "components": {"inventoryListManager": {}}})")->get<inventoryListManager>();
        inventory = character->add<inventoryManager>();
        inventory->mainInventoryListManager = catalogue;
        inventory->weaponsManager = manager;
        inventory->storePickedWeaponsOnInventory = true;
        // One unit per slot and three slots let the three weapons picked up below fill the
        // inventory exactly, in the order Pistol, Rifle, Shotgun.
        inventory->amountPerSlot = 1;
        manager->playerInventoryManager = inventory;
        manager->storePickedWeaponsOnInventory = true;
        manager->weaponsModeActive = false; // Equipped, a weapon is owned and chosen, but not drawn.
        // The slots are created before the loop, so that each pickup finds an empty one.
        inventory->inventorySlotAmount = 3;
        inventory->checkRemainigEmptyInventorySlots();
        for (const char* name : {"Pistol", "Rifle", "Shotgun"}) {
            addWeapon(name, 0, false);
            const Shared<inventoryInfo> kind = Shared<inventoryInfo>::make();
            // The same name goes to the weapons manager and to the inventory kind; equipping finds
            // the weapon by that name.
            kind->Name = name;
            kind->inventorySceneObject = make(fmt::format(R"({{"name": "{} Look"}})", name));
            kind->canBeEquiped = kind->isWeapon = true;
            kind->amount = 1;
            catalogue->inventoryList.add(kind);
            inventory->tryToPickUpObject(kind);
        }
    }

    // Appends slots to the bar and leaves those already there alone.
    void buildBar(int barSlots) {
        for (int i = 0; i < barSlots; ++i) {
            const auto slot = Shared<inventoryManager::secondaryWeaponSlotInfo>::make();
            const auto widget = make(R"({"components": {"Text": {}}, "children": [
                {"name": "Icon", "components": {"RawImage": {}}}, {"name": "Right", "components": {"RawImage": {}}},
                {"name": "Left", "components": {"RawImage": {}}}]})");
            slot->weaponAmmoText = widget->get<Text>();
            slot->weaponIcon = widget->find("Icon")->get<RawImage>();
            slot->dualRightWeaponIcon = widget->find("Right")->get<RawImage>();
            slot->dualLeftWeaponIcon = widget->find("Left")->get<RawImage>();
            slot->slot = widget;
            // Slot and widget refer to each other. A drag ends on a widget object, and this
            // element leads from that object back to its slot.
            widget->add<inventoryWeaponSlotElement>()->secondarySlotInfo = slot;
            inventory->secondaryWeaponSlotInfoList.add(slot);
        }
    }

    // The name must belong to an inventory slot, because the slot found becomes the current object
    // that is equipped.
    void equip(const std::string& name) {
        inventory->currentInventoryObject =
            inventory->inventoryList.find([&](const Shared<inventoryInfo>& slot) { return slot->Name == name; });
        inventory->equipCurrentObject();
    }

    /// A bar slot dragged and let go over another one, or over nothing.
    void dragBarSlot(int from, int onto) {
        // Sets the state of a drag that began on the bar, then runs the drop check directly. A
        // negative target leaves the found slot empty, which stands for letting go off the bar.
        inventory->draggedFromWeaponSlots = inventory->weaponSlotToMoveFound = true;
        inventory->currentWeaponSlotToUnequip = inventory->secondaryWeaponSlotInfoList[from];
        inventory->weaponSlotFound =
            onto >= 0 ? inventory->secondaryWeaponSlotInfoList[onto]->slot : Ref<SceneObject>{};
        inventory->checkDroppedWeaponSlot();
    }

    // Writes an inactive slot as "-", a pair as right+left and a single weapon by its name.
    // "Pistol+Shotgun" thus has the Pistol on the right.
    std::vector<std::string> bar() const {
        std::vector<std::string> names;
        for (const auto& slot : inventory->secondaryWeaponSlotInfoList)
            names.push_back(!slot->slotActive            ? "-"
                            : slot->dualWeaponSlotActive ? slot->rightWeaponName + "+" + slot->leftWeaponName
                                                         : slot->Name);
        return names;
    }

    Ref<inventoryListManager> catalogue;
    Ref<inventoryManager> inventory;
};

// Equipping the Rifle again must not take a second slot, so the Pistol gets slot index 1 and with
// it key 2.
TEST_F(Equipping, AnEquippedWeaponTakesTheFirstFreeSlotOnceAndItsNumberKey) {
    buildBar(3);
    equip("Rifle");
    equip("Rifle");
    equip("Pistol");
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle", "Pistol", "-"}));
    EXPECT_EQ(keyOf(manager->getIKWeaponSystem("Pistol")), 2);
    EXPECT_TRUE(manager->getIKWeaponSystem("Rifle")->isWeaponEnabled());
}

// The bar limits what is shown on it, not what can be equipped: the Pistol is enabled although the
// Rifle keeps the single slot.
TEST_F(Equipping, WithEverySlotTakenAWeaponIsEquippedWithoutOne) {
    buildBar(1);
    equip("Rifle");
    equip("Pistol");
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle"}));
    EXPECT_TRUE(manager->getIKWeaponSystem("Pistol")->isWeaponEnabled());
}

TEST_F(Equipping, ANameTheWeaponsManagerLacksIsWarnedAndChangesNothing) {
    buildBar(2);
    // Renames the slot that held the Pistol. Two bar slots are free, so the refusal comes from the
    // unknown name and not from a lack of room.
    inventory->inventoryList[0]->Name = "Pistole";
    equip("Pistole");
    EXPECT_TRUE(warned("WARNING: weapon Pistole not found"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"-", "-"}));
    EXPECT_FALSE(inventory->inventoryList[0]->isEquiped);
}

TEST_F(Equipping, PairingMovesTheSlotsFormerWeaponOnAndSplittingWithoutRoomUnequipsTheLeft) {
    buildBar(3);
    equip("Rifle");
    equip("Pistol");
    equip("Shotgun");
    // The Shotgun leaves the third slot and joins the Pistol in the second as its left weapon.
    inventory->updateDualWeaponSlotInfo("Pistol", "Shotgun");
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle", "Pistol+Shotgun", "-"}));
    // The Pistol moves out of its pair to the Rifle's left, and the Shotgun stays behind alone in
    // the second slot.
    inventory->updateDualWeaponSlotInfo("Rifle", "Pistol");
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle+Pistol", "Shotgun", "-"}));

    buildBar(0);
    inventory->secondaryWeaponSlotInfoList.removeAt(2); // No free slot for the left weapon.
    // Splitting keeps the Rifle in its slot. The Shotgun holds the other one, so the Pistol has
    // nowhere to go and is unequipped.
    inventory->updateSingleWeaponSlotInfo("Rifle", "Pistol");
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle", "Shotgun"}));
    EXPECT_FALSE(manager->getIKWeaponSystem("Pistol")->isWeaponEnabled());
}

TEST_F(Equipping, ABarSlotDraggedOntoItselfStaysOntoAnotherReplacesItAndOffTheBarUnequips) {
    buildBar(3);
    equip("Rifle");
    equip("Pistol");
    dragBarSlot(0, 0);
    EXPECT_EQ(bar(), (std::vector<std::string>{"Rifle", "Pistol", "-"}));
    // The Rifle moves to the second slot and frees the first. The Pistol is pushed off the bar and
    // disabled, and the Rifle's key changes from 1 to 2 with its place.
    dragBarSlot(0, 1);
    EXPECT_EQ(bar(), (std::vector<std::string>{"-", "Rifle", "-"}));
    EXPECT_FALSE(manager->getIKWeaponSystem("Pistol")->isWeaponEnabled()) << "the weapon it replaced";
    EXPECT_EQ(keyOf(manager->getIKWeaponSystem("Rifle")), 2);
    dragBarSlot(1, -1);
    EXPECT_EQ(bar(), (std::vector<std::string>{"-", "-", "-"}));
    EXPECT_FALSE(manager->getIKWeaponSystem("Rifle")->isWeaponEnabled());
    // Drag state left behind would make a later drop check act on this slot again.
    EXPECT_FALSE(inventory->draggedFromWeaponSlots || inventory->currentWeaponSlotToUnequip) << "the drag is over";
}

} // namespace
} // namespace game
