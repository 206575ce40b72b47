/*
 * Opens a scene with the player and the powers wheel of its HUD, then uses the wheel in its two
 * modes, selecting and editing. Each test calls open() first, which builds the scene and finds the
 * wheel and the powers component. The tests then compare the wheel's slots with the list of
 * powers, because an edit on the wheel must also change which powers are enabled. Dragging is done
 * with touch commands, one frame per phase.
 */
#include "platform/ui/widget.h"
#include "powers/controller/other_powers.h"
#include "powers/wheel/powers_list_manager.h"
#include "support/play_test.h"
#include "weapons/time_bullet.h"

namespace game {
namespace {

/// The real player with powers on its HUD's wheel; the first `enabled` of four powers are enabled.
class PowersWheel : public PlayTest {
protected:
    // May be called more than once in a test; the wheel and the powers are looked up again for
    // each scene. Doubled braces are literal ones for fmt. The list goes in as an argument, so its
    // own braces are not read as format fields.
    void open(int enabled, bool adjustSlots = false) {
        std::string list;
        for (int i = 0; i < 4; i++)
            list += fmt::format(R"({}{{"Name": "Power {}", "powerEnabled": {}, "texture": "weapons/icon_rifle"}})",
                                i ? ", " : "", i + 1, i < enabled ? "true" : "false");
        openObjects(fmt::format(R"([{{"template": "managers"}},
            {{"name": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [100, 2, 100]}}}}}},
            {{"template": "player/player", "name": "Player", "include": ["wheel/powers"], "overrides": {{
                "Character": {{"components": {{"otherPowers": {{"settings": {{"changePowersEnabled": true}},
                    "shootsettings": {{"powersSlotsAmount": 6, "powersList": [{}]}}}}}}}}}}}}])",
                                list));
        wheel = findComponent<powersListManager>();
        // Set before the first frames run, so the wheel has the choice from the start.
        wheel->adjustSlotNumberToAmountOfPowers = adjustSlots;
        powers = findComponent<otherPowers>();
        step(5);
    }
    // A slot counts only if the wheel marks it active and its object is active too.
    int shownSlots() const {
        int count = 0;
        for (const auto& slot : wheel->powerSlotInfoList)
            count += slot->slotActive && slot->slot->isActive();
        return count;
    }
    // In screen coordinates, as the touch commands take them.
    Vec2 centreOf(Ref<SceneObject> widget) const {
        const Rect area = widget->get<Widget>()->screenRect();
        return area.min() + area.size() / 2;
    }

    Ref<powersListManager> wheel;
    Ref<otherPowers> powers;
};

TEST_F(PowersWheel, EnabledPowersTakeTheSlotsInOrderAndTheRingIsSharedBySlotsOrPowers) {
    struct Case {
        bool adjust;
        int shown;
        float angle;
    };
    // Three powers on six fixed slots give 360 / 6 = 60 degrees each; with the slots fitted to the
    // powers it is 360 / 3 = 120.
    for (const auto& [adjust, shown, angle] : {Case{false, 6, 60}, {true, 3, 120}}) {
        open(3, adjust);
        wheel->selectPowersSlots();
        ASSERT_TRUE(wheel->selectingPower);
        EXPECT_EQ(shownSlots(), shown);
        EXPECT_FLOAT_EQ(wheel->anglePerSlot, angle);
        EXPECT_EQ(wheel->powerSlotInfoList[2]->Name, "Power 3");
        // Number keys count from 1, so the power at index 2 gets key 3.
        EXPECT_EQ(powers->shootsettings.powersList[2]->numberKey, 3);
        // The same call opens and closes the wheel; here it closes it before the next case opens a
        // new scene.
        wheel->selectPowersSlots();
    }
}

// Time must still run at scale 1 afterwards, or the game would stay slow with no wheel to close.
TEST_F(PowersWheel, WithNoPowerTheWheelClosesInItsOpeningWithoutSlowingTime) {
    open(0);
    wheel->selectPowersSlots();
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FALSE(findComponent<timeBullet>()->timeBulletActivated);
    EXPECT_EQ(Clock::scale(), 1);
}

TEST_F(PowersWheel, APowerOfTheListDroppedOnAnOccupiedSlotTakesItAndIsEnabled) {
    open(3);
    wheel->editPowersSlots();
    ASSERT_TRUE(wheel->editingPowers);
    step();
    wheel->touchPlatform = true;
    // Index 3 is Power 4, the one power that open(3) leaves disabled.
    const auto entry = wheel->powersListElements[3]->get<powerSlotElement>()->slotInfo;
    // The entry is shown one frame before its centre is measured for the drag.
    entry->slot->setActive(true);
    step();
    const auto target = wheel->powerSlotInfoList[0];
    const Vec2 from = centreOf(entry->powerIconSlot);
    const Vec2 to = centreOf(target->powerIconSlot);
    // Press, move and release each get their own frame, so that the wheel can see every phase.
    drive("touch 1 down {} {}", from.x, from.y);
    step();
    drive("touch 1 move {} {}", to.x, to.y);
    step();
    drive("touch 1 up {} {}", to.x, to.y);
    step();
    EXPECT_EQ(target->Name, "Power 4");
    EXPECT_TRUE(powers->shootsettings.powersList[3]->powerEnabled) << "the dropped power";
    EXPECT_FALSE(powers->shootsettings.powersList[0]->powerEnabled) << "the one displaced";
    // Power 4 comes in and Power 1 goes out, so the count stays 3.
    EXPECT_EQ(powers->amountPowersEnabled, 3);
}

TEST_F(PowersWheel, APowerDraggedOffTheWheelLeavesNoCopyOnItAndAnEmptySlotMarksNothing) {
    open(3);
    wheel->editPowersSlots();
    ASSERT_TRUE(wheel->editingPowers);
    step();
    wheel->touchPlatform = true;
    const Vec2 from = centreOf(wheel->powerSlotInfoList[0]->powerIconSlot);
    drive("touch 1 down {} {}", from.x, from.y);
    step();
    // The point 2, 2 is in a corner of the screen, away from the slots.
    drive("touch 1 move 2 2");
    step();
    drive("touch 1 up 2 2");
    step();
    ASSERT_FALSE(powers->shootsettings.powersList[0]->powerEnabled) << "taken off";
    wheel->editPowersSlots();
    wheel->selectPowersSlots();
    ASSERT_TRUE(wheel->selectingPower);
    List<std::string> names;
    for (const auto& slot : wheel->powerSlotInfoList)
        if (slot->slotWithPowerAssigned) names.add(slot->Name);
    EXPECT_EQ(names, (List<std::string>{"Power 2", "Power 3"}));

    // Only two powers are left on the wheel, so the slot at index 4 is free. Choosing it must
    // leave the mark on the slot of the current power.
    const auto empty = wheel->powerSlotInfoList[4];
    wheel->selectPower(empty);
    for (const auto& slot : wheel->powerSlotInfoList)
        EXPECT_EQ(slot->currentPowerSelectedIcon->isActiveSelf(), slot->Name == powers->getCurrentPower()->Name)
            << slot->slot->name();
}

} // namespace
} // namespace game
