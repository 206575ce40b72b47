// The powers at their station of the range, by their keys, in the powers' mode.

#include "platform/scene/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "powers/controller/other_powers.h"
#include "powers/wheel/powers_list_manager.h"
#include "support/range_player_test.h"
#include "weapons/arc/launch_trayectory.h"

namespace game {
namespace {

class RangePowers : public RangePlayerTest {
protected:
    // The closing ASSERT guards the tests: after a fatal failure in SetUp googletest skips the
    // test body, so no power key is pressed outside the powers' mode.
    void SetUp() override {
        openStation("Powers", {0, 0, 1});
        powers = hero->get<otherPowers>();
        press("M"); // from the weapons' mode to the powers'
        ASSERT_TRUE(powers->isPowersModeActive());
    }
    // Read anew at each call, so a test has to store the value before the action whose cost it
    // measures.
    float energy() const { return powers->getCurrentEnergyAmount(); }
    const std::string& current() const { return powers->getCurrentPower()->Name; }

    Ref<otherPowers> powers;
};

TEST_F(RangePowers, KeysChooseThePowersAndAnAimedBoltCostsItsEnergy) {
    press("3");
    EXPECT_EQ(current(), "Lob");
    drive("wheel 1");
    step(2);
    EXPECT_EQ(current(), "Join") << "the mouse wheel steps to the next";
    drive("wheel -1");
    step(2);
    EXPECT_EQ(current(), "Lob");
    press("1");

    press("Mouse1");
    stepSeconds(0.5f);
    const float full = energy();
    press("Mouse0");
    step(5);
    // The comparison is exact, so within these five frames nothing but the bolt's cost may change
    // the energy.
    EXPECT_EQ(full - energy(), powers->getCurrentPower()->amountPowerNeeded);
}

TEST_F(RangePowers, ThePadsCrossOpensTheWheelAndItsCameraStickChoosesAPower) {
    const Ref<powersListManager> wheel = at("Players/Player 1/Managers/Canvas/Powers Wheel")->get<powersListManager>();
    // Press and release each get two frames of their own, so that the game sees the button go down
    // and come up as separate events.
    const auto push = [&](int button) {
        drive("pad button {} down", button);
        step(2);
        drive("pad button {} up", button);
        step(2);
    };
    drive("mouse at 100 100"); // Out of the way: the stick points from the wheel's centre.
    drive("pad axis 2 0");     // Plugs the pad in, which the scene's input takes a frame to see.
    step(2);
    push(12);
    ASSERT_TRUE(wheel->selectingPower);
    // The open wheel slows the whole game, and the scale is read from the driver's statistics
    // rather than from the wheel itself.
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), wheel->timeScaleWhenMenuActive);
    step(3);
    EXPECT_FALSE(wheel->slotArrow->isActiveSelf()) << "a stick at rest points nowhere";
    const Ref<SceneObject> hint = wheel->object->find("Wheel/Hints/Pad");
    EXPECT_TRUE(hint->isActive()) << "the open wheel says which push closes it";
    EXPECT_EQ(hint->get<Text>()->text, "D-pad up again closes the wheel");

    for (const std::string name : {"Lob", "Join"}) {
        const auto slot = wheel->powerSlotInfoList.find([&](auto& slot) { return slot->Name == name; });
        ASSERT_TRUE(slot) << name;
        // The unit direction from the arrow to the slot's icon is the stick position that should
        // choose it. An icon straight above gives (0, 1), sent as 0 on axis 2 and -1 on axis 3.
        const Vec2 lean = (slot->powerIcon->object->position() - wheel->slotArrow->position()).xy().normalized();
        drive("pad axis 2 {}", lean.x);
        drive("pad axis 3 {}", -lean.y); // The pad's own axis grows downward.
        step(3);
        EXPECT_EQ(wheel->closestSlot, slot) << name;
        // The power changes while the wheel is still open; the push that closes it is not what
        // confirms the choice.
        EXPECT_EQ(current(), name);
        drive("shot {}powers_wheel_by_pad_{}.png", testing::TempDir(), name);
    }
    // With the stick back at rest before the wheel closes, the last power chosen has to stay.
    drive("pad axis 2 0");
    drive("pad axis 3 0");
    push(12);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FLOAT_EQ(drive("stats")["timeScale"].get<float>(), 1);
    EXPECT_EQ(current(), "Join");
}

TEST_F(RangePowers, TheLobShowsItsArcWhileAimed) {
    press("3");
    press("Mouse1");
    stepSeconds(0.5f);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    EXPECT_TRUE(powers->parable && powers->parable->parableEnabled);
    // A second press ends the aim, and the arc must go with it.
    press("Mouse1");
    EXPECT_FALSE(powers->parable->parableEnabled);
}

TEST_F(RangePowers, TheShieldStandsBeforeTheChestTurnsWithTheViewAndDrainsEnergy) {
    const Ref<SceneObject> shield = powers->settings.shield;
    press("F");
    ASSERT_TRUE(shield->isActiveSelf());
    // The view turns after the shield is up, so the checks below need it to follow the camera. A
    // dot product above 0.99 allows about 8 degrees between the headings.
    drive("mouse by 300 0");
    step(10);
    // It takes the camera's heading, and so its face, and what it catches, is before the character along it.
    const Vec3 heading = eye->forward().withY(0).normalized();
    EXPECT_GT(dot(shield->forward().withY(0).normalized(), heading), 0.99f);
    const Vec3 face = shield->find("Face")->position() - hero->position();
    EXPECT_GT(dot(face.withY(0).normalized(), heading), 0.99f);

    const float before = energy();
    stepSeconds(1);
    // The setting is taken as energy per second, so one second should cost that amount, give or
    // take one unit.
    EXPECT_NEAR(before - energy(), powers->shootsettings.powerUsedByShield, 1);
    press("F");
    EXPECT_FALSE(shield->isActiveSelf());
}

TEST_F(RangePowers, AHeldTeleportMarksTheGroundSlowsTimeAndArrivesThere) {
    drive("mouse by 0 -160"); // down at the ground a few metres ahead
    step(5);
    drive("key LeftAlt down");
    // The margin of 0.3 s carries the hold past the activation time; the mark and the slowed clock
    // are checked while the key is still down.
    stepSeconds(powers->holdButtonTimeToActivateTeleport + 0.3f);
    const Ref<SceneObject> mark = powers->teleportMark;
    ASSERT_TRUE(mark->isActiveSelf());
    EXPECT_NEAR(Clock::scale(), powers->bulletTimeScaleOnTeleport, 0.01f);
    // Kept before the key is released, because the mark is switched off by the time the arrival is
    // checked.
    const Vec3 target = mark->position();
    EXPECT_GT(distance(target.withY(0), hero->position().withY(0)), 1) << "the mark lies ahead, not underfoot";

    drive("key LeftAlt up");
    stepSeconds(2);
    EXPECT_FALSE(mark->isActiveSelf());
    EXPECT_FLOAT_EQ(Clock::scale(), 1);
    EXPECT_LT(distance(hero->position().withY(0), target.withY(0)), 0.5f);
}

} // namespace
} // namespace game
