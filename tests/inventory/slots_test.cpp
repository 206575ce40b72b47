/*
 * Checks how pickups, room queries and slot clean-up change an inventory that knows three kinds of
 * object. A test writes the slots as strings, "Ammo 10" for ten units and "-" for an empty slot,
 * acts on the inventory, and compares slots() with strings of the same form. The flags for
 * unlimited slots or amounts are switched on in the tests that need them.
 */
#include "inventory_fixture.h"

namespace game {
namespace {

class Slots : public InventoryTest {
protected:
    Slots() {
        addKind("Ammo");
        addKind("Key");
        addKind("Can");
    }
};

TEST_F(Slots, APickUpFillsItsKindThenSplitsTheRestOverEmptySlots) {
    struct Case {
        std::vector<std::string> before;
        int offered;
        int taken;
        std::vector<std::string> after;
    };
    // A slot holds ten units here. In the first row the full slot takes nothing, so 15 units go as
    // 10 and 5 into the empty ones; in the second, one empty slot takes 10 and the other 5 are
    // refused. In the fourth, Ammo 4 takes all 3 although an empty slot stands before it.
    const Case cases[] = {
        {{"Ammo 10", "-", "-"}, 15, 15, {"Ammo 10", "Ammo 10", "Ammo 5"}},
        {{"Ammo 10", "-"}, 15, 10, {"Ammo 10", "Ammo 10"}},
        {{"Key 1", "Can 2"}, 5, 0, {"Key 1", "Can 2"}},
        {{"Key 1", "-", "Ammo 4"}, 3, 3, {"Key 1", "-", "Ammo 7"}},
        {{"Key 1", "-", "-"}, 12, 12, {"Key 1", "Ammo 10", "Ammo 2"}},
    };
    for (const Case& example : cases) {
        setSlots(example.before);
        EXPECT_EQ(inventory->tryToPickUpObject(offer("Ammo", example.offered)), example.taken)
            << testing::PrintToString(example.before);
        EXPECT_EQ(slots(), example.after) << testing::PrintToString(example.before);
    }
}

TEST_F(Slots, TheOfferedRecordKeepsItsAmount) {
    setSlots({"-"});
    const Shared<inventoryInfo> offered = offer("Ammo", 25);
    EXPECT_EQ(inventory->tryToPickUpObject(offered), 10);
    // The returned 10 is the only sign of a partial pickup: the record is not lowered to 15.
    EXPECT_EQ(offered->amount, 25);
}

TEST_F(Slots, WithoutALimitPerSlotAKindTakesOneSlotAndTheInventoryIsNeverFull) {
    setSlots({"Ammo 10", "Key 1"});
    inventory->infiniteAmountPerSlot = true;
    EXPECT_EQ(inventory->tryToPickUpObject(offer("Ammo", 95)), 95);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Ammo 105", "Key 1"}));
    EXPECT_FALSE(inventory->isInventoryFull());
}

TEST_F(Slots, FullMeansEverySlotAtItsLimit) {
    setSlots({"Ammo 10", "Key 10"});
    EXPECT_TRUE(inventory->isInventoryFull());
    setSlots({"Ammo 10", "-"});
    EXPECT_FALSE(inventory->isInventoryFull());
}

TEST_F(Slots, RoomIsCountedInEmptySlotsAndInTheLastSlotOfTheKind) {
    const Ref<SceneObject> ammo = kindNamed("Ammo")->inventorySceneObject;
    setSlots({"Key 1", "-"});
    EXPECT_TRUE(inventory->checkIfObjectCanBeStored(ammo, 10));
    EXPECT_FALSE(inventory->checkIfObjectCanBeStored(ammo, 11));
    setSlots({"Key 1", "Ammo 5"});
    EXPECT_TRUE(inventory->checkIfObjectCanBeStored(ammo, 5));
    // Ammo 5 has room for five more and no slot is empty, so the sixth unit has nowhere to go.
    EXPECT_FALSE(inventory->checkIfObjectCanBeStored(ammo, 6));
}

TEST_F(Slots, WithoutALimitPerSlotAHeldKindAlwaysFitsAsAPickUpAddsItThere) {
    const Ref<SceneObject> ammo = kindNamed("Ammo")->inventorySceneObject;
    setSlots({"Key 1", "Ammo 40"});
    inventory->infiniteAmountPerSlot = true;
    EXPECT_TRUE(inventory->checkIfObjectCanBeStored(ammo, 500));
    // Lifting the limit helps only a kind already held; a Can would need an empty slot.
    EXPECT_FALSE(inventory->checkIfObjectCanBeStored(kindNamed("Can")->inventorySceneObject, 1));
    EXPECT_EQ(inventory->tryToPickUpObject(offer("Ammo", 500)), 500);
}

TEST_F(Slots, EmptySlotsMoveBehindTheFilledOnes) {
    setSlots({"-", "Key 1", "-", "Ammo 3"});
    inventory->checkEmptySlots();
    EXPECT_EQ(slots(), (std::vector<std::string>{"Key 1", "Ammo 3", "-", "-"}));
}

TEST_F(Slots, APickUpByNameGivesTheCustomAmountOnce) {
    setSlots({"-", "-"});
    inventory->setCustomAmountToUse(3.9f);
    inventory->tryToPickUpObjectByName("no such thing");
    // The fraction of 3.9 is dropped, and a name that matches nothing leaves the amount waiting
    // for the next pickup.
    EXPECT_EQ(inventory->customAmountToUSe, 3);
    // Names match whatever their case. This successful pickup spends the custom amount, which goes
    // back to 1.
    inventory->tryToPickUpObjectByName("AMMO");
    EXPECT_EQ(slots(), (std::vector<std::string>{"Ammo 3", "-"}));
    EXPECT_EQ(inventory->customAmountToUSe, 1);
}

TEST_F(Slots, ExtraSpaceAddsEmptySlotsWithTheirWidgets) {
    giveWidgets();
    setSlots({"Key 1"});
    inventory->addInventoryExtraSpace(2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Key 1", "-", "-"}));
    EXPECT_EQ(inventory->menuIconElementList.size(), 3);
    // Widget names count from one, so index 2 is number 3.
    EXPECT_EQ(inventory->inventoryList[2]->menuIconElement->object->name(), "Inventory Object-3");
}

TEST_F(Slots, WithUnlimitedSlotsANewKindAddsASlotAndAnEmptiedOneGoes) {
    giveWidgets();
    inventory->infiniteSlots = true;
    setSlots({"Key 1"});
    EXPECT_EQ(inventory->tryToPickUpObject(offer("Can", 2)), 2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"Key 1", "Can 2"}));
    EXPECT_EQ(inventory->menuIconElementList.size(), 2);
    inventory->removeButton(inventory->inventoryList[0]);
    inventory->checkEmptySlots();
    EXPECT_EQ(slots(), (std::vector<std::string>{"Can 2"}));
    EXPECT_EQ(inventory->menuIconElementList.size(), 1);
    // Slots and widgets must be removed in step, or the remaining slot would point at the wrong
    // widget.
    EXPECT_EQ(inventory->inventoryList[0]->menuIconElement, inventory->menuIconElementList[0]);
}

} // namespace
} // namespace game
