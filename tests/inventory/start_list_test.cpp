/*
 * Checks how an inventory is built from its start list, written out as a saved list, and refilled
 * from a new list. Entries refer to kinds by their index in the catalogue, which the fixture class
 * fills before each test, and the results are read back as slot strings or as saved records.
 */
#include "foundation/motor/player_controller.h"
#include "inventory_fixture.h"

namespace game {
namespace {

class StartList : public InventoryTest {
protected:
    // The order matters: it gives Key index 0, Can 1 and Part 2, the numbers that the entries and
    // the saved records use.
    StartList() {
        addKind("Key");
        addKind("Can");
        addKind("Part");
    }

    static inventoryListElement entry(const std::string& name, int index, int amount, bool added = true) {
        return {.name = name, .amount = amount, .elementIndex = index, .addInventoryObject = added};
    }
};

TEST_F(StartList, OnlyTheEntriesToAddBecomeSlotsAndStayInTheList) {
    inventory->inventoryListManagerList = {entry("Key", 0, 1, false), entry("Can", 1, 2, false), entry("Part", 2, 3)};
    inventory->buildSlotsFromStartList();
    EXPECT_EQ(slots(), (std::vector<std::string>{"Part 3"}));
    ASSERT_EQ(inventory->inventoryListManagerList.size(), 1);
    EXPECT_EQ(inventory->inventoryListManagerList[0].name, "Part");
}

TEST_F(StartList, AnIndexTheCatalogueLacksIsSkippedWithAWarning) {
    // Index 7 lies beyond the three kinds; the entry after it must still become a slot.
    inventory->inventoryListManagerList = {entry("Lost", 7, 1), entry("Can", 1, 2)};
    inventory->buildSlotsFromStartList();
    EXPECT_EQ(slots(), (std::vector<std::string>{"Can 2"}));
    EXPECT_TRUE(warned("elementIndex 7"));
}

TEST_F(StartList, SavingWritesEachFilledSlotWithItsKindsCatalogueNameAndIndex) {
    inventory->playerControllerManager = inventory->object->add<playerController>();
    setSlots({"Can 2", "-", "Part 1"});
    inventory->inventoryList[0]->Name = "Fuel";
    const Shared<inventoryInfo> stray = Shared<inventoryInfo>::make();
    stray->inventorySceneObject = make(R"({"name": "Not Catalogued"})");
    stray->amount = 4;
    inventory->inventoryList.add(stray);
    // The list now holds four records. The empty slot and the stray, whose object is in no
    // catalogue, are left out, so two are saved, while the saved slot count stays 3.
    const persistanceInventoryListByPlayerInfo saved = inventory->getPersistanceInventoryList();
    EXPECT_EQ(saved.inventorySlotAmount, 3);
    ASSERT_EQ(saved.inventoryObjectList.size(), 2);
    EXPECT_EQ(saved.inventoryObjectList[0].name, "Fuel");
    // Renaming the slot changes only the shown name; the catalogue name still identifies the kind.
    EXPECT_EQ(saved.inventoryObjectList[0].inventoryObjectName, "Can");
    EXPECT_EQ(saved.inventoryObjectList[0].elementIndex, 1);
    EXPECT_EQ(saved.inventoryObjectList[1].elementIndex, 2);
}

TEST_F(StartList, AShorterNewListLeavesTheRemainingSlotsEmpty) {
    setSlots({"Key 1", "Can 2", "Part 3"});
    inventory->setNewInventoryList({copyOf(inventory->inventoryList[2])});
    EXPECT_EQ(slots(), (std::vector<std::string>{"Part 3", "-", "-"}));
}

} // namespace
} // namespace game
