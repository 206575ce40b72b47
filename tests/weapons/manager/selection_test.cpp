/*
 * Moves the current mark between weapons by next, previous, key and name. Each case names a
 * starting weapon with makeCurrent, asks the manager for a change and reads the outcome from
 * currentIKWeapon or from the marks on the weapons. Keys decide the walk, and the order of adding
 * decides between weapons that share a key.
 */
#include "weapons/manager/armed_player.h"

namespace game {
namespace {

using WeaponSelection = ArmedPlayer;

TEST_F(WeaponSelection, AWeaponThatNextAndPreviousCannotReachKeepsItsMark) {
    // Key 0 is a slot of its own, which the walk never reaches.
    const auto current = addWeapon("Current", 0);
    addWeapon("Other", 0);
    makeCurrent(current);
    manager->chooseNextWeapon(false, true);
    manager->choosePreviousWeapon(false, true);
    EXPECT_TRUE(current->isCurrentWeapon());
    EXPECT_TRUE(manager->canUseWeaponsInput()) << "weapon input goes on";
}

TEST_F(WeaponSelection, WithNothingInHandAKeyFirstSelectsItsWeapon) {
    const auto one = addWeapon("One", 1);
    const auto two = addWeapon("Two", 2);
    makeCurrent(one);
    EXPECT_FALSE(manager->checkWeaponToChangeByIndex(one, 1, 1, 0)) << "the chosen weapon's key is only remembered";
    EXPECT_EQ(manager->chooseDualWeaponIndex, 1);
    // Key 2 belongs to a weapon other than the current one, so this call changes the selection and
    // reports true. The weapon becomes current without being in use yet.
    EXPECT_TRUE(manager->checkWeaponToChangeByIndex(two, 2, 2, 1));
    EXPECT_EQ(manager->currentIKWeapon, two);
    EXPECT_FALSE(manager->isUsingWeapons());
}

TEST_F(WeaponSelection, AnUnknownNameLeavesNoWeaponCurrent) {
    const auto one = addWeapon("One", 1);
    makeCurrent(one);
    manager->setWeaponByName("Nothing");
    EXPECT_FALSE(one->isCurrentWeapon());
}

TEST_F(WeaponSelection, NextAndPreviousWalkTheKeysWrappingAtTheSlots) {
    manager->weaponsSlotsAmount = 6;
    const auto one = addWeapon("One", 1);
    const auto three = addWeapon("Three", 3);
    const auto five = addWeapon("Five", 5);
    struct Walk {
        Ref<IKWeaponSystem> from;
        bool next;
        Ref<IKWeaponSystem> to;
    };
    // Key 6 holds nothing, so next from 5 wraps to 1 and previous from 1 lands on 5.
    for (const Walk& walk : {Walk{three, true, five}, Walk{five, true, one}, Walk{one, false, five},
                             Walk{three, false, one}}) {
        // The mark is set anew for each row, because the row before has moved it. Around 3 the
        // keys 4 and 2 are empty, so next goes on to 5 and previous to 1.
        makeCurrent(walk.from);
        if (walk.next)
            manager->chooseNextWeapon(false, true);
        else
            manager->choosePreviousWeapon(false, true);
        EXPECT_EQ(manager->currentIKWeapon, walk.to) << "from key " << keyOf(walk.from);
        EXPECT_TRUE(walk.to->isCurrentWeapon());
        EXPECT_FALSE(walk.from->isCurrentWeapon());
    }
}

TEST_F(WeaponSelection, SharedKeysGoToTheLastWeaponForwardAndTheFirstBackward) {
    const auto one = addWeapon("One", 1);
    // Two weapons share key 2, so the direction decides: going up from 1 ends on the one added
    // last, going down from 3 on the one added first.
    const auto firstTwo = addWeapon("First two", 2);
    const auto lastTwo = addWeapon("Last two", 2);
    const auto three = addWeapon("Three", 3);
    makeCurrent(one);
    manager->chooseNextWeapon(false, true);
    EXPECT_EQ(manager->currentIKWeapon, lastTwo);
    makeCurrent(three);
    manager->choosePreviousWeapon(false, true);
    EXPECT_EQ(manager->currentIKWeapon, firstTwo);
}

} // namespace
} // namespace game
