/*
 * Carries ownership, the current mark and ammunition through a save and back: once through a
 * record file, once through the game manager's numbered save, and otherwise with lists built in
 * place. The load helper applies the saved list and then runs onStart, and that order matters
 * because the start may move the mark that the list has set. Loading divides a weapon's total of
 * rounds between clip and reserve again.
 */
#include "foundation/scene/game_manager.h"
#include "platform/storage/record_file.h"
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

class SavedWeapons : public ArmedPlayer {
protected:
    /// A weapon whose clip holds 12.
    Ref<IKWeaponSystem> addPistol(const std::string& name, int key, bool emptyClip = false) {
        const auto weapon =
            addWeapon(name, key, false, fmt::format(R"("clipSize": 12, "startWithEmptyClip": {})", emptyClip));
        record(weapon).ammoPerClip = 12;
        return weapon;
    }
    // Returns a reference, so an assignment through it changes the weapon's own settings and not a
    // copy.
    static playerWeaponSystem::weaponInfo& record(Ref<IKWeaponSystem> weapon) {
        return weapon->getWeaponSystemManager()->weaponSettings;
    }
    /// What the start does with a loaded list, once the weapons have set up their records.
    void load(const List<persistanceWeaponInfo>& saved) {
        manager->applySavedWeapons(saved);
        manager->onStart();
    }
};

TEST_F(SavedWeapons, TheListRoundTripsThroughASaveFile) {
    const auto pistol = addPistol("Pistol", 1);
    const auto rifle = addPistol("Rifle", 2);
    addPistol("Bow", 3);
    pistol->setWeaponEnabledState(true);
    rifle->setWeaponEnabledState(true);
    makeCurrent(rifle);
    record(rifle).clipSize = 7;
    record(rifle).remainAmmo = 20;

    const std::string path = Files::dataFolder() + "weapons.dat";
    ASSERT_TRUE(saveRecords(path, manager->getPersistanceWeaponInfoList()));
    // Ownership and marks are wiped after saving, so the enabled flags seen after the load come
    // from the file and not from the setup above.
    for (Ref<IKWeaponSystem> weapon : manager->weaponsList) {
        weapon->setWeaponEnabledState(false);
        weapon->setCurrentWeaponState(false);
    }
    persistanceWeaponListByPlayerInfo loaded;
    ASSERT_TRUE(loadRecords(path, loaded));
    ASSERT_EQ(loaded.weaponList.size(), 3) << "weapons not owned are saved too";
    load(loaded.weaponList);

    EXPECT_TRUE(pistol->isWeaponEnabled());
    EXPECT_TRUE(rifle->isWeaponEnabled());
    EXPECT_FALSE(manager->weaponsList[2]->isWeaponEnabled());
    // Clip and reserve are compared as a sum, 7 + 20 = 27, because loading divides the total anew:
    // a clip of 12 would take 12 and leave 15.
    EXPECT_EQ(record(rifle).clipSize + record(rifle).remainAmmo, 27);
}

// The clip takes up to 12 rounds and the reserve gets the remainder: 30 gives 12 and 18, while 5
// gives 5 and 0. A weapon that starts with an empty clip keeps 0 there and has all 30 in reserve.
TEST_F(SavedWeapons, ATotalIsSplitIntoAFullClipAndTheRest) {
    const auto full = addPistol("Full", 1);
    const auto few = addPistol("Few", 2);
    const auto empty = addPistol("Empty", 3, true);
    struct Split {
        Ref<IKWeaponSystem> weapon;
        int total, clip, reserve;
    };
    // A total below the clip once left a reserve below zero, rounds that were never saved.
    const List<Split> splits = {{full, 30, 12, 18}, {few, 5, 5, 0}, {empty, 30, 0, 30}};
    List<persistanceWeaponInfo> saved;
    for (const Split& split : splits)
        saved.add({.Name = split.weapon->getWeaponSystemName(), .isWeaponEnabled = true, .remainingAmmo = split.total});
    load(saved);
    for (const Split& split : splits) {
        EXPECT_EQ(record(split.weapon).clipSize, split.clip) << split.weapon->getWeaponSystemName();
        EXPECT_EQ(record(split.weapon).remainAmmo, split.reserve) << split.weapon->getWeaponSystemName();
    }
}

TEST_F(SavedWeapons, WithoutASavedCurrentWeaponTheFirstOwnedIsMarked) {
    // Bow is first in the lists but has the higher key, so the two rules disagree: applying the
    // list marks Bow, and the start then moves the mark to Pistol on key 1.
    const auto bow = addPistol("Bow", 3);
    const auto pistol = addPistol("Pistol", 1);
    manager->applySavedWeapons({{.Name = "Bow", .isWeaponEnabled = true}, {.Name = "Pistol", .isWeaponEnabled = true},
                                {.Name = "Lost", .isWeaponEnabled = true, .isCurrentWeapon = true}});
    EXPECT_TRUE(bow->isCurrentWeapon()) << "a saved name that no weapon has is ignored";
    manager->onStart();
    EXPECT_TRUE(pistol->isCurrentWeapon()) << "then the start takes the lowest key";
    EXPECT_FALSE(bow->isCurrentWeapon());
}

// The inventory gives back the weapons that it stores; their rounds were once lost with every load.
TEST_F(SavedWeapons, WithInventoryStorageALoadGivesBackTheRoundsAndLeavesTheOwningToTheInventory) {
    const auto pistol = addPistol("Pistol", 1);
    record(pistol).clipSize = 4;
    record(pistol).remainAmmo = 3;
    const Ref<gameManager> games = manager->gameSystemManager;
    ASSERT_TRUE(games);
    games->saveNumberToLoad = 2;
    games->loadEnabled = true;
    // The slot written here has to be the one in saveNumberToLoad, or the load below would look
    // elsewhere.
    ASSERT_TRUE(games->savePlayerWeaponList(manager->getPersistanceWeaponInfoList(), 2));

    // The record now holds 12 + 60 = 72 rounds, so a result of 7 can only be the saved 4 + 3. All
    // 7 fit into the clip of 12, which leaves the reserve at 0.
    record(pistol).clipSize = 12;
    record(pistol).remainAmmo = 60;
    manager->storePickedWeaponsOnInventory = manager->notActivateWeaponsAtStart = true;
    manager->loadCurrentPlayerWeaponsFromSaveFile = true;
    manager->onCreate();
    EXPECT_FALSE(pistol->isWeaponEnabled()) << "the inventory equips it";
    manager->onStart();
    EXPECT_EQ(record(pistol).clipSize, 7);
    EXPECT_EQ(record(pistol).remainAmmo, 0);
}

} // namespace
} // namespace game
