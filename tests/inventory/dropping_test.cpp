/*
 * Checks what dropping and discarding take from the slots and what they put into the world. Each
 * test fills slots from texts such as "Can 5", with "-" for an empty one, and sets the amount to
 * use where it matters. It then compares the slots left with the number of spawned root objects.
 */
#include "inventory_fixture.h"

namespace game {
namespace {

/// Cans whose drop template is a bare inventory object, so that what a drop spawns can be counted.
class Dropping : public InventoryTest {
protected:
    Dropping() {
        addKind("Can")->inventoryObjectTemplate =
            make(R"({"name": "Can Drop", "active": false, "components": {"inventoryObject": {}}})");
    }

    // Counts root objects by the name a dropped can receives. The template is called "Can Drop",
    // so it is not counted itself.
    int dropped() const {
        int count = 0;
        for (const Ref<SceneObject>& root : rootObjects())
            count += root->name() == "Can (inventory)";
        return count;
    }
};

TEST_F(Dropping, EachUnitIsAnObjectUnlessOneCarriesThemAll) {
    for (const bool together : {false, true}) {
        setSlots({"Can 5"});
        inventory->setTotalAmountWhenDropObject = together;
        // Cans from the first pass stay in the scene, so the second pass must measure the
        // difference.
        const int before = dropped();
        inventory->currentInventoryObject = inventory->inventoryList[0];
        inventory->numberOfObjectsToUse = 3;
        inventory->dropCurrentObject(Ref<Widget>{});
        EXPECT_EQ(dropped() - before, together ? 1 : 3);
        EXPECT_EQ(slots(), (std::vector<std::string>{"Can 2"}));
        EXPECT_EQ(inventory->numberOfObjectsToUse, 1);
    }
}

// Taking 3 from 10 leaves 7. The later slot's 4 refill it to 10, which leaves 1 there.
TEST_F(Dropping, ADropRefillsTheSlotFromALaterOneOfTheSameName) {
    inventory->combineElementsAtDrop = true;
    setSlots({"Can 10", "Can 4"});
    inventory->currentInventoryObject = inventory->inventoryList[0];
    inventory->numberOfObjectsToUse = 3;
    inventory->dropCurrentObject(Ref<Widget>{});
    EXPECT_EQ(slots(), (std::vector<std::string>{"Can 10", "Can 1"}));
}

TEST_F(Dropping, DroppingEverythingSpawnsNoMoreThanTheSlotsHeld) {
    setSlots({"Can 2", "-"});
    // More than the 2 cans held, so a drop that followed this number alone would spawn 5.
    inventory->numberOfObjectsToUse = 5;
    inventory->dropAllInventory();
    EXPECT_EQ(dropped(), 2);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-", "-"}));
}

TEST_F(Dropping, ADiscardLeavesNothingInTheWorld) {
    setSlots({"Can 4"});
    inventory->currentInventoryObject = inventory->inventoryList[0];
    inventory->discardCurrentObject();
    EXPECT_EQ(dropped(), 0);
    EXPECT_EQ(slots(), (std::vector<std::string>{"-"}));
}

} // namespace
} // namespace game
