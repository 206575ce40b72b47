/*
 * Tests the game manager's save files from their names down to their bytes. Records go in through
 * the save methods and come back through the load methods or straight from the file. Loading takes
 * its save number from the "saveNumber" preference, or from a setting of the manager when that key
 * is missing, so tests set the key before they load. Further tests damage files, kill a saving
 * process and block a write, to hold the rule that a slot's files change together or not at all.
 * The last one parses the stream itself and pins its layout.
 */
#include "foundation/scene/game_manager.h"
#include "inventory/catalogue/inventory_info.h"
#include "inventory/saves/save_records.h"
#include "platform/storage/nrbf/graph.h"
#include "platform/storage/preferences.h"
#include "platform/storage/record_file.h"
#include "support/game_test.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace game;

namespace {

// Only a manager is made here; tests that expect saved objects back add a catalogue themselves.
class SaveFiles : public GameTest {
protected:
    SaveFiles() {
        manager = make(R"({"name": "Game Manager", "components": {"gameManager": {}}})")->get<gameManager>();
    }

    static persistanceWeaponListByPlayerInfo weapons(int player, const std::string& name, int rounds = 10) {
        return {.playerID = player, .weaponList = {{.Name = name, .isWeaponEnabled = true, .remainingAmmo = rounds}}};
    }

    // Reads the file anew on each call, so it shows what is on disk and not what the manager holds
    // in memory. EXPECT is used because ASSERT works only in functions that return void.
    List<persistanceWeaponListBySaveSlotInfo> weaponsFile() const {
        List<persistanceWeaponListBySaveSlotInfo> saves;
        EXPECT_TRUE(loadRecords(manager->saveWeaponsPath(), saves));
        return saves;
    }

    // The key stays set after the call, so later loads in the same test use this number too.
    List<persistanceWeaponInfo> loadWeapons(int saveNumber, int player) {
        Preferences::setInt("saveNumber", saveNumber);
        return manager->loadPlayerWeaponList(player);
    }

    Ref<gameManager> manager;
};

TEST_F(SaveFiles, AreNamedAfterTheSaveStateWithTheVersionInTheSaveFolder) {
    const std::string folder = Files::dataFolder() + "/Save/";
    EXPECT_EQ(manager->saveStatePath(), folder + "Save State 3-01.txt");
    EXPECT_EQ(manager->saveWeaponsPath(), folder + "Save Weapons 3-01.txt");
    EXPECT_EQ(manager->saveBankInventoryPath(), folder + "Save Inventory Bank 3-01.txt");
    EXPECT_EQ(manager->screenshotPath(10), folder + "Save State 3-01_10.png");
}

TEST_F(SaveFiles, AWeaponListIsMergedUnderItsSaveAndPlayer) {
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Pistol"), 2));
    ASSERT_EQ(weaponsFile().size(), 1);
    EXPECT_EQ(weaponsFile()[0].saveNumber, 2);

    // The same save and player again, then a second player, then another save: the file ends with
    // saves 2 and 5, and save 2 with players 0 and 1.
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Rifle"), 2));
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(1, "Shotgun"), 2));
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Bow"), 5));
    const auto saves = weaponsFile();
    ASSERT_EQ(saves.size(), 2);
    ASSERT_EQ(saves[0].playerWeaponList.size(), 2);
    EXPECT_EQ(saves[0].playerWeaponList[0].weaponList[0].Name, "Rifle"); // replaced in place
    EXPECT_EQ(saves[0].playerWeaponList[1].playerID, 1);

    EXPECT_EQ(loadWeapons(2, 0)[0].Name, "Rifle");
    EXPECT_EQ(loadWeapons(5, 0)[0].Name, "Bow");
    // Save 5 exists without player 1, and save 7 does not exist. Both give an empty list and not
    // an error.
    EXPECT_TRUE(loadWeapons(5, 1).empty());
    EXPECT_TRUE(loadWeapons(7, 0).empty());
    // The number is the key as the last load set it, although no save 7 was written.
    EXPECT_EQ(manager->getLastSaveNumber(), 7);
}

TEST_F(SaveFiles, TheLastOfTwoEntriesForOneSaveIsReadAndMerged) {
    // Written past the manager, which merges entries of one save and so would not leave two of
    // them.
    List<persistanceWeaponListBySaveSlotInfo> written{{3, {weapons(0, "First")}}, {3, {weapons(0, "Second")}}};
    ASSERT_TRUE(saveRecords(manager->saveWeaponsPath(), written));
    EXPECT_EQ(loadWeapons(3, 0)[0].Name, "Second");

    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Third"), 3));
    const auto saves = weaponsFile();
    // Merging has to pick the same entry as loading, the last one. Had it changed the first, the
    // new weapons would be on disk but the next load would still read "Second".
    EXPECT_EQ(saves[0].playerWeaponList[0].weaponList[0].Name, "First");
    EXPECT_EQ(saves[1].playerWeaponList[0].weaponList[0].Name, "Third");
}

TEST_F(SaveFiles, WithoutASaveNumberNothingIsLoaded) {
    // 0 is a real save number here; -1 is the one that stands for no save.
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Pistol"), 0));
    // Nothing in this test has set the key yet, so the setting decides.
    manager->saveNumberToLoad = -1;
    EXPECT_TRUE(manager->loadPlayerWeaponList(0).empty());
    EXPECT_TRUE(manager->loadBankInventoryList().empty());
    EXPECT_EQ(manager->getLastSaveNumber(), -1);

    manager->saveNumberToLoad = 0; // the key wins over the setting, also when it names no save
    EXPECT_EQ(loadWeapons(-1, 0).size(), 0);
    EXPECT_EQ(manager->getLastSaveNumber(), -1);
    Preferences::remove("saveNumber");
    // With the key gone the setting of 0 counts again and finds the pistol saved at the start.
    EXPECT_EQ(manager->loadPlayerWeaponList(0).size(), 1);
}

TEST_F(SaveFiles, TheBankIsTheFirstEntryOfItsSave) {
    const auto bank = [](int amount) {
        return persistanceInventoryListByPlayerInfo{
            .playerID = 1, .inventoryObjectList = {{.name = "Battery", .amount = amount, .elementIndex = 0}}};
    };
    // A save entry without any player list, where there is no first entry to take: the bank has to
    // read as empty.
    List<persistanceInventoryListBySaveSlotInfo> written{{1, {}}};
    ASSERT_TRUE(saveRecords(manager->saveBankInventoryPath(), written));
    Preferences::setInt("saveNumber", 1);
    EXPECT_TRUE(manager->loadBankInventoryList().empty());

    // Saved objects are resolved through the catalogue by their entry, here 0, so it has to exist
    // before the bank is loaded.
    make(R"({"name": "Catalogue", "components": {"inventoryListManager": {"inventoryList": [{"Name": "Battery"}]}}})");
    ASSERT_TRUE(manager->saveBankInventoryList(bank(3), 1));
    ASSERT_TRUE(manager->saveBankInventoryList(bank(5), 1));
    const List<inventoryListElement> loaded = manager->loadBankInventoryList();
    // The second bank replaces the first under the same save: one element with 5, neither two
    // elements nor a sum of 8.
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].amount, 5);
    EXPECT_FALSE(loaded[0].isEquipped);
}

TEST_F(SaveFiles, ASavedObjectThatTheCatalogueLacksIsLeftOutWithAWarning) {
    make(R"({"name": "Catalogue", "components": {"inventoryListManager": {"inventoryList": [{"Name": "Key"}]}}})");
    // Entry 0 is the key, while entry 4 lies past the end of a catalogue of one. Only the object
    // that cannot be resolved is dropped; the other still loads.
    const persistanceInventoryListByPlayerInfo bank{
        .inventoryObjectList = {{.name = "Key", .amount = 1, .elementIndex = 0}, {.name = "Lost", .elementIndex = 4}}};
    ASSERT_TRUE(manager->saveBankInventoryList(bank, 0));
    Preferences::setInt("saveNumber", 0);
    const List<inventoryListElement> loaded = manager->loadBankInventoryList();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].name, "Key");
    EXPECT_TRUE(warned("\"Lost\" names entry 4 of the catalogue"));
}

TEST_F(SaveFiles, AnOverwrittenInventoryTakesItsNewSlotCount) {
    const auto inventory = [](int slots) {
        return persistanceInventoryListByPlayerInfo{.playerID = 1, .inventorySlotAmount = slots};
    };
    // The slot count stands beside the object list in the record, so replacing the objects alone
    // would leave it at 8.
    ASSERT_TRUE(manager->savePlayerInventoryList(inventory(8), 0));
    ASSERT_TRUE(manager->savePlayerInventoryList(inventory(12), 0));
    List<persistanceInventoryListBySaveSlotInfo> saves;
    ASSERT_TRUE(loadRecords(manager->saveInventoryPath(), saves));
    ASSERT_EQ(saves[0].playerInventoryList.size(), 1);
    EXPECT_EQ(saves[0].playerInventoryList[0].inventorySlotAmount, 12);
    // The manager's list in memory has to agree with the file.
    EXPECT_EQ(manager->inventorySaveList[0].playerInventoryList[0].inventorySlotAmount, 12);
}

// What another program wrote, or what a crash or a full disk left, is refused whole and set aside; the next save
// then starts a new file beside it.
TEST_F(SaveFiles, ADamagedTruncatedOrForeignFileIsSetAsideAndReadsAsEmpty) {
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Pistol"), 0));
    const std::string good = *Files::read(manager->saveWeaponsPath());
    List<saveStationInfo> states{{.saveNumber = 0}};
    // A well-formed file of another record type. It parses, so only a check of the type can refuse
    // it as a weapons file.
    ASSERT_TRUE(saveRecords(manager->saveStatePath(), states));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 9)},
        {"a list of other records", *Files::read(testFile("inventory/saves/data/nested-records.bin"))},
        {"two lists of floats", *Files::read(testFile("inventory/saves/data/two-float-lists.bin"))},
        {"the save state file", *Files::read(manager->saveStatePath())},
        {"not a stream", "Save 1: pistol, 10 rounds"},
    };
    // Save 0 is what the good file held, so an empty result below comes from the bad bytes and not
    // from a missing save number.
    Preferences::setInt("saveNumber", 0);
    for (const auto& bad : cases) {
        // The previous round moved its file away, so each case writes the path anew.
        ASSERT_TRUE(Files::write(manager->saveWeaponsPath(), bad.bytes));
        EXPECT_TRUE(manager->loadPlayerWeaponList(0).empty()) << bad.what;
        EXPECT_FALSE(Files::exists(manager->saveWeaponsPath())) << bad.what;
        EXPECT_TRUE(warned(manager->saveWeaponsPath())) << bad.what;
    }
    // Files set aside are numbered so that one does not overwrite another; after five cases the
    // number has reached 4.
    EXPECT_EQ(Files::list(Files::dataFolder() + "/Save", ".damaged-4").size(), 1);
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Rifle"), 0));
    EXPECT_EQ(loadWeapons(0, 0)[0].Name, "Rifle");
}

// A slot's files are written together, each replaced whole through a temporary file, so a kill at any moment leaves
// the slot as it was or as it was saved, once the next start has finished what was begun: never some of its files
// of one save and some of the other.
TEST_F(SaveFiles, AKillWhileSavingNeverLosesTheSaveBeforeNorMixesTwoSaves) {
    // The weapon's name, the slot count and the play time all differ between the two versions, so
    // each file shows by itself which save it came from.
    const struct Version {
        persistanceWeaponListByPlayerInfo weapons;
        int slots; ///< Also the play time of its record in the save state.
    } versions[] = {{weapons(0, "Old", 1), 10}, {weapons(0, "New", 2), 20}};
    // Between begin and end the files are only gathered, and the end writes them as one set and
    // reports the result. The save state goes in as bytes through `writeSaveFile`, so that it
    // belongs to the same set as the other two.
    const auto saveSlot = [&](const Version& version) {
        manager->beginSlotSave();
        manager->savePlayerWeaponList(version.weapons, 0);
        manager->savePlayerInventoryList({.playerID = 0, .inventorySlotAmount = version.slots}, 0);
        const List<saveStationInfo> states{{.saveNumber = 0, .playTime = float(version.slots)}};
        manager->writeSaveFile(manager->saveStatePath(), recordBytes(manager->saveStatePath(), states));
        return manager->endSlotSave();
    };
    // A complete save exists before the first fork, so even a child killed before it writes
    // anything leaves a slot that can be read.
    ASSERT_TRUE(saveSlot(versions[0]));
    Preferences::setInt("saveNumber", 0);
    RandomSource random(7);
    for (int round = 0; round < 1000; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it never leaves it, so it cannot run on into the
        // checks. Starting at 1 it writes "New" first and then takes turns with "Old", so each
        // save changes all three files.
        for (int i = 1; saver == 0; ++i)
            saveSlot(versions[i % 2]);
        // The wait is in microseconds, up to about three milliseconds, so that the kills fall at
        // different points of a save.
        usleep(random.index(0, 3000));
        // SIGKILL cannot be caught, so the child gets no chance to tidy up.
        kill(saver, SIGKILL);
        // Waiting for the child to be gone ensures that nothing is still writing when the files
        // are read, and leaves no zombie behind after each round.
        waitpid(saver, nullptr, 0);
        Files::sweepTemporaries(); // as the next start does

        const List<persistanceWeaponInfo> loaded = manager->loadPlayerWeaponList(0);
        ASSERT_EQ(loaded.size(), 1) << "round " << round;
        ASSERT_TRUE(loaded[0].Name == "Old" || loaded[0].Name == "New") << "round " << round;
        // The comparison serves as the index, 0 for "Old" and 1 for "New". The weapons file thus
        // names the version, and the others have to match it: with "New", 20 slots and a play time
        // of 20.
        const int slots = versions[loaded[0].Name == "New"].slots;
        List<persistanceInventoryListBySaveSlotInfo> inventories;
        ASSERT_TRUE(loadRecords(manager->saveInventoryPath(), inventories)) << "round " << round;
        ASSERT_EQ(inventories[0].playerInventoryList[0].inventorySlotAmount, slots) << "round " << round;
        List<saveStationInfo> states;
        ASSERT_TRUE(loadRecords(manager->saveStatePath(), states)) << "round " << round;
        ASSERT_EQ(states[0].playTime, slots) << "round " << round;
    }
    EXPECT_TRUE(Files::list(Files::dataFolder() + "/Save", ".staged").empty()) << "the start left a staged file";
}

// A save that cannot write one of the slot's files writes none of them.
TEST_F(SaveFiles, ASlotThatCannotBeWrittenWhollyKeepsEveryFileAsItWas) {
    ASSERT_TRUE(manager->savePlayerWeaponList(weapons(0, "Old"), 0));
    // A folder with another folder inside it stands where the inventory's staged file has to go,
    // so that file cannot be written.
    ASSERT_TRUE(Files::makeFolder(manager->saveInventoryPath() + ".staged/in the way"));
    manager->beginSlotSave();
    // Success here means only that the bytes were taken up; a failed write shows first in
    // `endSlotSave`.
    EXPECT_TRUE(manager->savePlayerWeaponList(weapons(0, "New"), 0)) << "gathered";
    EXPECT_TRUE(manager->savePlayerInventoryList({.playerID = 0, .inventorySlotAmount = 20}, 0));
    EXPECT_FALSE(manager->endSlotSave());
    EXPECT_EQ(loadWeapons(0, 0)[0].Name, "Old");
    // No inventory was saved before, so keeping it as it was means that there is still no file.
    EXPECT_FALSE(Files::exists(manager->saveInventoryPath()));
    // The weapons file's staged copy has to go as well. Left behind, it could be taken for a save
    // that the next start should finish.
    EXPECT_FALSE(Files::exists(manager->saveWeaponsPath() + ".staged"));
    EXPECT_TRUE(warned(manager->saveInventoryPath()));
}

// A reader of the format finds the record under the save menu's name, its members in order and of their types, in
// a generic list of an element array, a count and a version.
TEST_F(SaveFiles, TheSaveStateIsAGenericListOfSaveMenuRecords) {
    List<saveStationInfo> states{{.chapterNumberAndName = "One", .saveNumber = 2, .playTime = 61.5f}};
    ASSERT_TRUE(saveRecords(manager->saveStatePath(), states));
    const std::string file = *Files::read(manager->saveStatePath());
    std::string_view bytes = file;
    const nrbf::Graph graph = nrbf::parseStream(bytes);
    // Parsing moves the view past what it has read, so an empty rest means that nothing follows
    // the end of the stream.
    EXPECT_TRUE(bytes.empty());

    const nrbf::ClassLayout& list = *graph.nodes.at(graph.rootId).layout;
    // Only the start of the name is compared; what follows the comma is left open.
    EXPECT_TRUE(list.name.starts_with("System.Collections.Generic.List`1[[saveGameSystem+saveStationInfo,"));
    EXPECT_EQ(list.memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));

    // Nodes without a layout are passed over. If no record matches, the pointer stays null and the
    // ASSERT ends the test before it is used.
    const nrbf::Node* record = nullptr;
    for (const auto& [id, node] : graph.nodes)
        if (node.layout && node.layout->name == "saveGameSystem+saveStationInfo") record = &node;
    ASSERT_TRUE(record);
    using P = nrbf::PrimitiveType;
    // The string member has no primitive type, hence `None`; the other members carry theirs. The
    // order matters as much as the names, since the loop below compares by position.
    const std::vector<std::pair<std::string, P>> members = {{"chapterNumberAndName", P::None},
                                                            {"saveStationPositionX", P::Single},
                                                            {"saveStationPositionY", P::Single},
                                                            {"saveStationPositionZ", P::Single},
                                                            {"saveStationRotationX", P::Single},
                                                            {"saveStationRotationY", P::Single},
                                                            {"saveStationRotationZ", P::Single},
                                                            {"usePlayerCameraOrientation", P::Boolean},
                                                            {"playerCameraRotationX", P::Single},
                                                            {"playerCameraRotationY", P::Single},
                                                            {"playerCameraRotationZ", P::Single},
                                                            {"playerCameraPivotRotationX", P::Single},
                                                            {"saveStationScene", P::Int32},
                                                            {"id", P::Int32},
                                                            {"saveNumber", P::Int32},
                                                            {"playTime", P::Single},
                                                            {"saveDate", P::DateTime},
                                                            {"useRaycastToPlacePlayer", P::Boolean},
                                                            {"isCheckpointSave", P::Boolean},
                                                            {"checkpointID", P::Int32},
                                                            {"checkpointSceneID", P::Int32}};
    // Comparing the counts first keeps the loop within both lists, and lets a member added at the
    // end fail the test too.
    ASSERT_EQ(record->layout->memberNames.size(), members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(record->layout->memberNames[i], members[i].first);
        EXPECT_EQ(record->layout->memberPrimitives[i], members[i].second) << members[i].first;
    }
}

} // namespace
