/*
 * Checks how a bank fills its list at creation, how that list is saved and loaded, and how a box
 * shows a list of its own. The fixture first makes the game manager and the catalogue, because a
 * bank opened afterwards draws on both. Bank entries refer to catalogue kinds by index, and the
 * preference "saveNumber" selects the save that a new bank reads.
 */
#include "foundation/scene/game_manager.h"
#include "inventory/bank/inventory_bank_manager.h"
#include "inventory/bank/inventory_bank_system.h"
#include "inventory/catalogue/inventory_info.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

using namespace game;

namespace {

/// The game's bank, with a catalogue of two kinds whose identities are objects of the scene.
class Bank : public GameTest {
protected:
    Bank() {
        manager = make(R"({"name": "Game Manager", "components": {"gameManager": {"loadEnabled": true}}})")
                      ->get<gameManager>();
        // The order matters to the tests: Key is entry 0 and Battery is entry 1, and the start
        // lists refer to them by these numbers.
        make(R"({"name": "Catalogue", "components": {"inventoryListManager": {"inventoryList": [
            {"Name": "Key", "inventorySceneObject": "Key Look"},
            {"Name": "Battery", "inventorySceneObject": "Battery Look"}]}},
            "children": [{"name": "Key Look"}, {"name": "Battery Look"}]})");
    }

    // Takes the start list as JSON array text and places it in the bank's components. The bank
    // fills itself as it is created and stepped, so saves and preferences must be set before this
    // call.
    Ref<inventoryBankManager> openBank(const std::string& startContent) {
        const auto bank =
            make(R"({"name": "Bank", "template": "saves/bank_menu", "components": {"inventoryBankManager": {
            "inventoryListManagerList": )" +
                 startContent + "}}}")
                ->get<inventoryBankManager>();
        step();
        return bank;
    }

    Ref<gameManager> manager;
};

// The index decides, not the name: entry 1 gives the Battery, and "old name" with index 0 becomes
// Key. Index 5 lies beyond the two kinds, so that entry is dropped with a warning and two of the
// three remain.
TEST_F(Bank, StartsWithCopiesOfTheCatalogueKindsThatItsStartListNames) {
    const auto bank = openBank(R"([{"name": "Battery", "amount": 3, "elementIndex": 1},
        {"name": "Gone", "amount": 1, "elementIndex": 5}, {"name": "old name", "amount": 2, "elementIndex": 0}])");
    ASSERT_EQ(bank->bankInventoryList.size(), 2);
    EXPECT_EQ(bank->bankInventoryList[0]->amount, 3);
    EXPECT_EQ(bank->bankInventoryList[1]->Name, "Key"); // the catalogue's name
    EXPECT_TRUE(warned("\"Gone\" names entry 5 of the catalogue"));
    EXPECT_FALSE(bank->inventoryMenu->isActiveSelf());
}

TEST_F(Bank, IsSavedByCatalogueIndexAndLoadedFromThatSaveAtCreation) {
    const auto bank = openBank(R"([{"amount": 4, "elementIndex": 1}, {"amount": 1, "elementIndex": 0}])");
    const persistanceInventoryListByPlayerInfo saved = bank->getPersistanceInventoryList();
    ASSERT_EQ(saved.inventoryObjectList.size(), 2);
    EXPECT_EQ(saved.inventoryObjectList[0].elementIndex, 1);
    EXPECT_EQ(saved.inventoryObjectList[0].inventoryObjectName, "Battery");
    EXPECT_EQ(saved.inventorySlotAmount, 0);
    ASSERT_TRUE(manager->saveBankInventoryList(saved, 2));

    // Chosen before the next bank is made. That bank's start list holds 9 Keys, so finding 4
    // Batteries first shows that the save replaced it.
    Preferences::setInt("saveNumber", 2);
    const auto loaded = openBank(R"([{"amount": 9, "elementIndex": 0}])");
    ASSERT_EQ(loaded->bankInventoryList.size(), 2);
    EXPECT_EQ(loaded->bankInventoryList[0]->Name, "Battery");
    EXPECT_EQ(loaded->bankInventoryList[0]->amount, 4);

    // Save 2 still exists at this point; with -1 it is not read, and the amount 9 comes from the
    // start list.
    Preferences::setInt("saveNumber", -1); // no save chosen: the start list stays
    EXPECT_EQ(openBank(R"([{"amount": 9, "elementIndex": 0}])")->bankInventoryList[0]->amount, 9);
}

TEST_F(Bank, AGivingBoxShowsItsOwnListAndTakesNothing) {
    // The bank itself starts empty, so the one Battery entry seen below can come only from the
    // box.
    const auto bank = openBank("[]");
    const auto box = make(R"({"name": "Supply", "template": "saves/bank_box", "with": {"takeOnly": true},
        "components": {"inventoryBankSystem": {"inventoryListManagerList": [{"amount": 2, "elementIndex": 1}]}}})");
    step();
    bank->setCurrentInventoryBankSystem(box);
    EXPECT_FALSE(bank->canDropObjectsToInventoryBank);
    ASSERT_EQ(bank->currentBankInventoryList.size(), 1);
    EXPECT_EQ(bank->currentBankInventoryList[0]->Name, "Battery");
    EXPECT_FALSE(bank->menuBackground->isActiveSelf());
    EXPECT_FALSE(bank->inventoryObjectRenderPanel->isActiveSelf());
}

} // namespace
