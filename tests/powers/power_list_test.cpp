/*
 * Checks how the character's powers are chosen, by stepping through the list, by number key, by
 * swipe and by losing the current one, and how energy is counted. Powers are added in slot order,
 * while the choice goes by each power's number key, so slot and key are different things in these
 * tests. The chosen slot and the current power must agree after a change.
 */
#include "foundation/scene/game_manager.h"
#include "powers/controller/other_powers.h"
#include "powers_fixture.h"

namespace game {
namespace {

using PowerList = PowersOnFloor;

TEST_F(PowerList, NextAndPreviousGoByNumberKeyAndWrapRoundTheSlots) {
    // Keys 1, 2, 2, 3: the later of the two 2s going forwards, the earlier going back.
    for (const int key : {1, 2, 2, 3})
        addPower(fmt::format("key {}", key), key);
    struct Case {
        int from;
        bool next;
        int to;
    };
    // From slot 0 next goes to key 2 and takes slot 2, and from slot 3 previous goes to key 2 and
    // takes slot 1. The other two rows wrap, from the last slot to the first and back.
    for (const auto& [from, next, to] : {Case{0, true, 2}, {3, false, 1}, {3, true, 0}, {0, false, 3}}) {
        choose(from);
        next ? powers->chooseNextPower() : powers->choosePreviousPower();
        EXPECT_EQ(chosen(), to) << "from " << from << (next ? " next" : " previous");
        EXPECT_EQ(powers->getCurrentPower(), powers->shootsettings.powersList[to]);
    }
}

TEST_F(PowerList, NoChangeWithoutTwoPowersKeysInRangeOrTheSwitch) {
    addPower("one", 1);
    choose(0);
    powers->chooseNextPower();
    EXPECT_EQ(chosen(), 0) << "a single power";

    addPower("out of range", 7);
    addPower("none", 0);
    // The list now holds the keys 9, 7 and 0, none of which the search accepts, so it has to stop
    // by itself instead of going round forever.
    powers->shootsettings.powersList[0]->numberKey = 9;
    powers->chooseNextPower();
    EXPECT_EQ(chosen(), 0) << "the search gives up";

    powers->settings.changePowersEnabled = false;
    // The slot is set directly, past the usual choice, to show that the switch also holds back the
    // change itself.
    powers->choosedPower = 1;
    powers->powerChanged();
    EXPECT_EQ(powers->getCurrentPower(), powers->shootsettings.powersList[0]);
}

TEST_F(PowerList, ANumberKeyChoosesTheLastEnabledPowerWithIt) {
    addPower("first", 1);
    addPower("second", 2);
    addPower("also second", 2);
    // Slots 1, 2 and 3 share key 2. The last is disabled, so the key gives slot 2.
    addPower("disabled second", 2)->powerEnabled = false;
    choose(0);
    press("2");
    EXPECT_EQ(chosen(), 2);
}

TEST_F(PowerList, ASwipeLongerThanItsMinimumChangesThePowerRightBeingPrevious) {
    for (const int key : {1, 2, 3})
        addPower(fmt::format("key {}", key), key);
    powers->touchZoneRect = {0, 0, 2000, 2000};
    findComponent<gameManager>()->setUseTouchControlsState(true);
    const float minimum = powers->shootsettings.minSwipeDist;
    struct Case {
        float travel;
        int to;
    };
    // A swipe of exactly the minimum changes nothing, in either direction. One unit more to the
    // right goes from slot 1 to 0, and to the left from 1 to 2.
    for (const auto& [travel, to] : {Case{minimum, 1}, {-minimum, 1}, {minimum + 1, 0}, {-minimum - 1, 2}}) {
        choose(1);
        drive("touch 1 down 400 300");
        step();
        drive("touch 1 up {} 300", 400 + travel);
        step();
        EXPECT_EQ(chosen(), to) << "a swipe of " << travel;
    }
}

TEST_F(PowerList, TakingTheCurrentPowerOutOfItsSlotGivesWayToThePreviousOne) {
    for (const int key : {1, 2, 3})
        addPower(fmt::format("key {}", key), key);
    choose(2);
    const auto current = powers->getCurrentPower();
    // Key 3 is taken out while it is current, so key 2 takes over and two powers stay enabled.
    // Taking that one out as well leaves key 1.
    powers->changePowerState(current, 0, false, -1);
    EXPECT_EQ(powers->getCurrentPower()->numberKey, 2);
    EXPECT_EQ(powers->amountPowersEnabled, 2);

    powers->changePowerState(powers->getCurrentPower(), 0, false, -1);
    EXPECT_EQ(powers->amountPowersEnabled, 1);
    EXPECT_EQ(powers->getCurrentPower()->Name, "key 1") << "the one left";
}

TEST_F(PowerList, EnergySpentOnPowersMayGoBelowZeroButALossStopsThere) {
    // Energy starts at 100, so spending 130 gives -30. Gaining 40 makes 10, and a loss of 50 stops
    // at 0 instead of -40. With infinite power the gain of 20 stays, the 10 spent cost nothing,
    // and the loss of 5 leaves 15.
    powers->usePowerBar(130);
    EXPECT_EQ(energy(), -30);
    powers->getEnergy(40);
    powers->removeEnergy(50);
    EXPECT_EQ(energy(), 0);
    powers->infinitePower = true;
    powers->getEnergy(20);
    powers->usePowerBar(10);
    powers->removeEnergy(5);
    EXPECT_EQ(energy(), 15) << "a loss from outside counts even with infinite power";
}

} // namespace
} // namespace game
