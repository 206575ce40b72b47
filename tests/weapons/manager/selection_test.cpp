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

} // namespace
} // namespace game
