// The powers at their station of the range, by their keys.

#include "platform/scene/clock.h"
#include "powers/controller/other_powers.h"
#include "support/range_player_test.h"
#include "weapons/arc/launch_trayectory.h"

namespace game {
namespace {

class RangePowers : public RangePlayerTest {
protected:
    void SetUp() override {
        openStation("Powers", {0, 0, 1});
        powers = hero->get<otherPowers>();
    }
    float energy() const { return powers->getCurrentEnergyAmount(); }
    const std::string& current() const { return powers->getCurrentPower()->Name; }

    Ref<otherPowers> powers;
};

TEST_F(RangePowers, KeysChooseThePowersAndAnAimedBoltCostsItsEnergy) {
    press("3");
    EXPECT_EQ(current(), "Lob");
    press("F6");
    EXPECT_EQ(current(), "Join");
    press("F6");
    EXPECT_EQ(current(), "Bolt") << "next wraps round the four slots";
    press("F5");
    EXPECT_EQ(current(), "Join");
    press("1");

    press("Mouse1");
    stepSeconds(0.5f);
    const float full = energy();
    press("O");
    step(5);
    EXPECT_EQ(full - energy(), powers->getCurrentPower()->amountPowerNeeded);
}

TEST_F(RangePowers, TheLobShowsItsArcWhileAimed) {
    press("3");
    press("Mouse1");
    stepSeconds(0.5f);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    EXPECT_TRUE(powers->parable && powers->parable->parableEnabled);
    press("Mouse1");
    EXPECT_FALSE(powers->parable->parableEnabled);
}

TEST_F(RangePowers, TheShieldStandsBeforeTheChestTurnsWithTheViewAndDrainsEnergy) {
    const Ref<SceneObject> shield = powers->settings.shield;
    press("Semicolon");
    ASSERT_TRUE(shield->isActiveSelf());
    drive("mouse by 300 0");
    step(10);
    // It takes the camera's heading, and so its face, and what it catches, is before the character along it.
    const Vec3 heading = eye->forward().withY(0).normalized();
    EXPECT_GT(dot(shield->forward().withY(0).normalized(), heading), 0.99f);
    const Vec3 face = shield->find("Face")->position() - hero->position();
    EXPECT_GT(dot(face.withY(0).normalized(), heading), 0.99f);

    const float before = energy();
    stepSeconds(1);
    EXPECT_NEAR(before - energy(), powers->shootsettings.powerUsedByShield, 1);
    press("Semicolon");
    EXPECT_FALSE(shield->isActiveSelf());
}

TEST_F(RangePowers, AHeldTeleportMarksTheGroundSlowsTimeAndArrivesThere) {
    drive("mouse by 0 -160"); // down at the ground a few metres ahead
    step(5);
    drive("key BackQuote down");
    stepSeconds(powers->holdButtonTimeToActivateTeleport + 0.3f);
    const Ref<SceneObject> mark = powers->teleportMark;
    ASSERT_TRUE(mark->isActiveSelf());
    EXPECT_NEAR(Clock::scale(), powers->bulletTimeScaleOnTeleport, 0.01f);
    const Vec3 target = mark->position();
    EXPECT_GT(distance(target.withY(0), hero->position().withY(0)), 1) << "the mark lies ahead, not underfoot";

    drive("key BackQuote up");
    stepSeconds(2);
    EXPECT_FALSE(mark->isActiveSelf());
    EXPECT_FLOAT_EQ(Clock::scale(), 1);
    EXPECT_LT(distance(hero->position().withY(0), target.withY(0)), 0.5f);
}

} // namespace
} // namespace game
