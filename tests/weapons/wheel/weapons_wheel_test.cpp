/*
 * Plays the weapon wheel on the player's HUD by direct calls, mouse and touch. Each test opens a
 * scene with a chosen number of guns, opens the wheel, steps so that it reacts, and then reads
 * slots, angles, the clock or the icons. Several tests take away something the wheel relies on
 * while it is in use, to check that it closes and leaves time at its normal scale.
 */
#include "platform/ui/text.h"
#include "support/play_test.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"
#include "weapons/wheel/weapon_list_manager.h"

namespace game {
namespace {

/// The real player with a number of weapons, all owned, and the wheel on its HUD. The weapons' own components stay
/// switched off: only what the wheel asks of them counts.
class WeaponsWheel : public PlayTest {
protected:
    // Builds the scene as text. The guns and the player's list of paths to them grow in the same
    // loop, so both have the same order and "Gun 1" takes the first slot. Doubled braces are fmt's
    // way of writing a single one.
    void open(int weapons) {
        const std::vector<std::string> icons{"rifle", "pistol", "shotgun", "sniper", "bow"};
        std::string names;
        std::string objects;
        for (int i = 1; i <= weapons; ++i) {
            names += fmt::format(R"({}"/Weapons/Gun {}")", i > 1 ? ", " : "", i);
            // The five icons repeat when there are more guns: the sixth takes (6 - 1) % 5 = 0, the
            // rifle again.
            objects += fmt::format(R"({}{{"name": "Gun {}", "components": {{
                "IKWeaponSystem": {{"enabled": false}},
                "playerWeaponSystem": {{"enabled": false, "weaponSettings": {{"Name": "Gun {}", "weaponIcon": "weapons/icon_{}"}}}}}}}})",
                                   i > 1 ? ", " : "", i, i, icons[(i - 1) % icons.size()]);
        }
        openObjects(fmt::format(R"([
            {{"template": "managers"}},
            {{"name": "Floor", "position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [100, 2, 100]}}}}}},
            {{"name": "Weapons", "children": [{}]}},
            {{"template": "player/player", "name": "Player", "include": ["wheel/player"], "overrides": {{
                "Character": {{"components": {{"playerWeaponsManager": {{"weaponsModeActive": true, "weaponsList": [{}]}}}}}}}}}}])",
                                objects, names));
        // What the placement finds at its start, which stays switched off here.
        for (int i = 1; i <= weapons; ++i) {
            const Ref<SceneObject> gun = at(fmt::format("Weapons/Gun {}", i));
            gun->get<IKWeaponSystem>()->weaponSystemManager = gun->get<playerWeaponSystem>();
            // This is what makes a gun count as owned; a later test takes the last one away by
            // passing false.
            gun->get<IKWeaponSystem>()->setWeaponEnabledState(true);
        }
        // Looked up again at each call, because a test may open several scenes in turn.
        wheel = findComponent<weaponListManager>();
        step(10);
    }

    void moveMouseTo(float x, float y) {
        drive("mouse at {} {}", x, y);
        step();
    }
    int shownSlots() const {
        int count = 0;
        // A slot counts only when its own flag and its scene object are both active.
        for (const auto& slot : wheel->weaponSlotInfoList)
            count += slot->slotActive && slot->slot->isActive();
        return count;
    }
    float slotAngle(int index) const { return wheel->weaponSlotInfoList[index]->slot->localEulerAngles().z; }

    Ref<weaponListManager> wheel;
};

TEST_F(WeaponsWheel, OwnedWeaponsShareTheRingAndThoseBeyondTheSlotsStillTakeTheirShare) {
    struct Case {
        int weapons;
        int shown;
        float step; // degrees
    };
    // Three guns get 360 / 3 = 120 degrees each. Ten get 360 / 10 = 36 although only eight slots
    // can be shown, so two shares of the ring stay empty.
    for (const Case& c : {Case{3, 3, 120}, Case{10, 8, 36}}) {
        SCOPED_TRACE(c.weapons);
        open(c.weapons);
        wheel->inputOpenOrCloseWeaponsWheel(true);
        step();
        ASSERT_TRUE(wheel->selectingWeapon);
        EXPECT_EQ(shownSlots(), c.shown);
        for (int i = 0; i < c.shown; ++i)
            EXPECT_NEAR(slotAngle(i), i * c.step, 1e-3f);
        wheel->inputOpenOrCloseWeaponsWheel(false);
    }
}

TEST_F(WeaponsWheel, TimeSlowsWhileOpenAndAWheelThatLostItsWeaponsStillCloses) {
    open(1);
    // Both settings go in before the wheel opens, which is when time is slowed.
    wheel->slowDownTimeWhenMenuActive = true;
    wheel->timeScaleWhenMenuActive = 0.2f;
    wheel->inputOpenOrCloseWeaponsWheel(true);
    step();
    EXPECT_FLOAT_EQ(Clock::scale(), 0.2f);
    // The step shrinks with the scale, from 0.02 to 0.004 s, and must come back with it.
    EXPECT_FLOAT_EQ(Clock::stepTime(), 0.02f * 0.2f);

    // The last weapon goes while the wheel is open: closing must still put time back.
    at("Weapons/Gun 1")->get<IKWeaponSystem>()->setWeaponEnabledState(false);
    wheel->udpateSlotsInfo();
    step();
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Clock::scale(), 1);
    EXPECT_FLOAT_EQ(Clock::stepTime(), 0.02f);
    // The ring is divided among the guns, and with none left that share must not become infinite
    // or undefined.
    EXPECT_TRUE(std::isfinite(wheel->anglePerSlot));

    wheel->inputOpenOrCloseWeaponsWheel(true);
    EXPECT_FALSE(wheel->selectingWeapon) << "with no weapon the wheel does not open";
}

TEST_F(WeaponsWheel, AWheelWithNoSlotForItsWeaponsClosesAsItOpensAndLeavesTimeAlone) {
    open(1);
    wheel->slowDownTimeWhenMenuActive = true;
    wheel->timeScaleWhenMenuActive = 0.2f;
    // The gun is still owned here; only the slots are gone, unlike the case above where the last
    // weapon goes.
    wheel->weaponSlotInfoList.clear();
    wheel->inputOpenOrCloseWeaponsWheel(true);
    step();
    EXPECT_FALSE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(wheel->completeWeaponsWheel->isActiveSelf());
}

TEST_F(WeaponsWheel, ThePointerChoosesOnlyOnceItLeavesTheOpeningPoint) {
    open(3);
    wheel->distanceFromCenterToSelectWeapon = 10;
    wheel->selectWeaponOnMenuClose = true;
    // The pointer is placed before the wheel opens, since its distance is measured from where it
    // was at that moment.
    moveMouseTo(640, 360);
    wheel->inputOpenOrCloseWeaponsWheel(true);
    // Six pixels along both axes is the square root of 72, just short of the 10 needed.
    moveMouseTo(646, 366); // 8.5 px away
    EXPECT_FALSE(at("Player/Managers/Canvas/Weapons Wheel/Wheel/Arrow")->isActiveSelf());
    EXPECT_FALSE(wheel->closestSlot);

    moveMouseTo(640, 600); // straight up, where the first slot sits
    EXPECT_TRUE(at("Player/Managers/Canvas/Weapons Wheel/Wheel/Arrow")->isActiveSelf());
    ASSERT_TRUE(wheel->closestSlot);
    EXPECT_EQ(wheel->closestSlot->Name, "Gun 1");
    EXPECT_EQ(wheel->currentWeaponNameText->text, "Gun 1");
    EXPECT_FALSE(wheel->closestSlot->currentWeaponSelectedIcon->isActiveSelf()) << "chosen only on closing";

    // Kept in a local, so that the check after closing does not depend on what closing does to
    // closestSlot.
    const auto chosen = wheel->closestSlot;
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_TRUE(chosen->currentWeaponSelectedIcon->isActiveSelf());
}

TEST_F(WeaponsWheel, OnTouchAFingerRestingAtTheCentreOpensItAndLiftingThatFingerClosesIt) {
    settings.touch = true;
    relaunch();
    open(3);
    drive("touch 0 down 640 360");
    // Half the holding time is too short; the full time added below makes one and a half, which is
    // enough.
    stepSeconds(wheel->timeToShowWeaponSlotsWheel / 2);
    EXPECT_FALSE(wheel->selectingWeapon);
    stepSeconds(wheel->timeToShowWeaponSlotsWheel);
    EXPECT_TRUE(wheel->selectingWeapon);
    drive("touch 0 up 640 360");
    step();
    EXPECT_FALSE(wheel->selectingWeapon);

    // A finger that never touched inside the zone is not the one that holds the wheel.
    wheel->inputOpenOrCloseWeaponsWheel(true);
    drive("touch 1 down 100 100");
    step();
    drive("touch 1 up 100 100");
    step();
    EXPECT_TRUE(wheel->selectingWeapon);
}

TEST_F(WeaponsWheel, TheHandButtonsMoveTheWheelAsideAndTurnTheHand) {
    open(3);
    // Called while the wheel is still closed, so the request must be ignored.
    wheel->setRightOrLeftWeapon(true);
    EXPECT_FALSE(wheel->usingDualWepaon) << "only while open";

    wheel->inputOpenOrCloseWeaponsWheel(true);
    wheel->setRightOrLeftWeapon(true);
    EXPECT_TRUE(wheel->usingDualWepaon && wheel->selectingRightWeapon);
    EXPECT_TRUE(isNear(wheel->completeWeaponsWheel->position(), wheel->rightHandWheelPosition->object->position()));
    EXPECT_TRUE(wheel->dualHandIcon->isActiveSelf());
    // Changes hands without closing the wheel in between.
    wheel->setRightOrLeftWeapon(false);
    EXPECT_TRUE(isNear(wheel->completeWeaponsWheel->position(), wheel->leftHandWheelPosition->object->position()));
    // One icon serves both hands: half a turn about y shows it mirrored for the left.
    EXPECT_NEAR(wheel->dualHandIcon->localEulerAngles().y, 180, 1e-3f);
}

} // namespace
} // namespace game
