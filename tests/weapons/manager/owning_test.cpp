/*
 * Checks how weapons enter and leave a player's ownership: picks by name, swaps inside a shared
 * sub-pocket, drops, removal by index, and the queries whose answers depend on owning. A swap
 * needs its sub-pocket set up before the pick, and a thrown copy needs giveWorldCopy before the
 * drop. Results are read from the weapons' enabled flags, the manager's current weapon and the
 * pickups found in the scene.
 */
#include "platform/physics/rigid_body.h"
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

class WeaponOwning : public ArmedPlayer {
protected:
    /// The pickup that a drop throws: a box far from the player.
    void giveWorldCopy(Ref<IKWeaponSystem> weapon) {
        weapon->weaponTemplateModel = make(fmt::format(
            R"({{"name": "{} Pickup", "position": [50, 0, 50],
                "components": {{"RigidBody": {{}}, "BoxCollider": {{"size": [0.5, 0.2, 0.1]}}}}}})",
            weapon->object->name()));
        weapon->weaponTransform = weapon->object;
    }
    static int copiesOf(const std::string& name) {
        int copies = 0;
        // The template is itself an object with a RigidBody and is counted too, so one throw gives
        // 2, not 1. The prefix match also takes copies with something added after the name.
        for (Ref<RigidBody> body : findAllComponents<RigidBody>())
            if (body->object->name().starts_with(name + " Pickup")) ++copies;
        return copies;
    }
    /// Puts `weapon` in the hands in third person, aimed, without moving anything.
    void holdAimed(Ref<IKWeaponSystem> weapon) {
        makeCurrent(weapon);
        weapon->carrying = weapon->carryingWeapon = true;
        manager->carryingWeaponInThirdPerson = manager->aimingInThirdPerson = true;
    }
    void shareSubPocket(std::initializer_list<Ref<IKWeaponSystem>> weapons) {
        weaponListOnPocket subPocket{.Name = "Back"};
        for (Ref<IKWeaponSystem> weapon : weapons)
            subPocket.weaponList.add(weapon->object);
        // The braces copy the sub-pocket into the pocket, so it has to be filled before this line;
        // weapons added to the local variable afterwards would not reach the manager.
        manager->weaponPocketList.add({.Name = "Body", .weaponOnPocketList = {subPocket}});
    }
};

TEST_F(WeaponOwning, APickIgnoresCaseAndOwnsOnce) {
    const auto rifle = addWeapon("Rifle", 2, false);
    EXPECT_TRUE(manager->pickWeapon("rIFLE"));
    EXPECT_TRUE(rifle->isWeaponEnabled());
    EXPECT_TRUE(manager->anyWeaponAvailable);
    EXPECT_TRUE(manager->pickWeapon("Rifle")) << "already owned";
    EXPECT_FALSE(manager->pickWeapon("Bow"));
    EXPECT_FALSE(manager->equipWeapon("rifle", false, false, "", "")) << "equipping compares exactly";
}

TEST_F(WeaponOwning, APocketSwapOfAWeaponNotInHandLeavesTheOneInHandAlone) {
    const auto knife = addWeapon("Knife", 1);
    const auto pistol = addWeapon("Pistol", 2);
    const auto rifle = addWeapon("Rifle", 3, false);
    giveWorldCopy(pistol);
    shareSubPocket({pistol, rifle});
    // The knife is outside the shared sub-pocket. The pistol that the rifle pushes out is
    // therefore not the weapon being aimed, and the carry and aim flags have to survive its drop.
    holdAimed(knife);

    ASSERT_TRUE(manager->pickWeapon("Rifle"));
    EXPECT_FALSE(pistol->isWeaponEnabled());
    EXPECT_EQ(copiesOf("Pistol"), 2) << "the template and the thrown copy";
    EXPECT_TRUE(rifle->isWeaponEnabled());
    EXPECT_EQ(manager->currentIKWeapon, knife);
    EXPECT_TRUE(manager->carryingWeaponInThirdPerson);
    EXPECT_TRUE(manager->aimingInThirdPerson) << "the aim of the weapon in hand is not touched";
}

TEST_F(WeaponOwning, APocketSwapRefusedByAWeaponThatCannotBeDroppedOwnsNothing) {
    const auto pistol = addWeapon("Pistol", 2);
    const auto rifle = addWeapon("Rifle", 3, false);
    // The rifle can only take the place that the pistol gives up. As the pistol cannot go, the
    // pick fails as a whole and ownership stays as it was on both sides.
    pistol->canBeDropped = false;
    shareSubPocket({pistol, rifle});
    makeCurrent(pistol);
    EXPECT_FALSE(manager->pickWeapon("Rifle"));
    EXPECT_FALSE(rifle->isWeaponEnabled());
    EXPECT_TRUE(pistol->isWeaponEnabled());
}

TEST_F(WeaponOwning, DroppingTheLastWeaponLeavesNoneAvailable) {
    const auto pistol = addWeapon("Pistol", 2);
    giveWorldCopy(pistol);
    makeCurrent(pistol);
    ASSERT_TRUE(manager->dropCurrentWeapon(pistol, false, true));
    EXPECT_FALSE(manager->anyWeaponAvailable);
    EXPECT_FALSE(manager->canUseWeaponsInput());
}

TEST_F(WeaponOwning, IndicesOutOfTheListsChangeNothing) {
    const auto pistol = addWeapon("Pistol", 2);
    shareSubPocket({pistol});
    // With one weapon and one pocket in the lists, -1 lies before the start and 1 just past the
    // end, the two nearest wrong values around the valid index 0.
    for (int index : {-1, 1}) {
        EXPECT_FALSE(manager->setNextWeaponAvailableToIndex(index)) << index;
        manager->removeWeaponFromList(index);
        manager->addSubPocket(index);
    }
    EXPECT_EQ(manager->weaponsList.size(), 1);
    EXPECT_EQ(manager->weaponPocketList[0].weaponOnPocketList.size(), 1);
    manager->removeWeaponFromList(0);
    EXPECT_TRUE(manager->weaponsList.empty()) << "a listed weapon leaves its sub-pocket and the list";
}

TEST_F(WeaponOwning, AmmunitionQueriesAnswerForOwnedWeaponsOnly) {
    const auto pistol = addWeapon("Pistol", 2, true, R"("useAmmoLimit": true, "ammoLimit": 40)");
    // Of the limit of 40 rounds, 10 are already held here, so 30 still fit. The rifle has a limit
    // switched on as well, but as it is not owned it answers false and -1.
    pistol->getWeaponSystemManager()->weaponSettings.auxRemainAmmo = 10;
    addWeapon("Rifle", 3, false, R"("useAmmoLimit": true)");
    EXPECT_TRUE(manager->hasAmmoLimit("Pistol"));
    EXPECT_FALSE(manager->hasAmmoLimit("Rifle"));
    EXPECT_EQ(manager->getAmmoAmountToMaximumLimit("Pistol"), 30);
    EXPECT_EQ(manager->getAmmoAmountToMaximumLimit("Rifle"), -1);
    EXPECT_TRUE(manager->checkIfWeaponCanBePicked("Rifle"));
    EXPECT_FALSE(manager->checkIfWeaponCanBePicked("Pistol"));
}

TEST_F(WeaponOwning, TheAuthoringListTakesEveryWeaponUnderTheCharacter) {
    const auto pistol = addWeapon("Pistol", 1);
    const auto rifle = addWeapon("Rifle", 2, false);
    // The list and the links are emptied first, so that the order checked below can only come from
    // setWeaponList. The rifle is listed although it is not owned, while avaliableWeaponList
    // leaves it out.
    manager->weaponsList.clear();
    pistol->weaponSystemManager = rifle->weaponSystemManager = {};
    manager->setWeaponList();
    EXPECT_EQ(manager->weaponsList, (List<Ref<IKWeaponSystem>>{pistol, rifle}));
    EXPECT_EQ(pistol->player, character);
    EXPECT_EQ(manager->avaliableWeaponList, List<std::string>{"Pistol"}) << "the names offered are of owned weapons";
}

} // namespace
} // namespace game
