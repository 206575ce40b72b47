/*
 * Shoots a marked dummy at chosen bones to check how its weak spots scale the damage, and checks
 * that a pause does not end slowed time. Shots go through shotAt, which aims, fires once and
 * returns the health lost.
 */
#include "damage/health/health.h"
#include "platform/animation/animator.h"
#include "support/range_player_test.h"
#include "weapons/time_bullet.h"

namespace game {
namespace {

/// At the weak spots' station with the pistol drawn and aimed, the marked dummy ahead.
class WeakSpots : public RangePlayerTest {
protected:
    void SetUp() override {
        armWith("Weak Spots", {0, 0, -8.4f}, "Pistol");
        dummy = station->find("Marked Dummy");
        life = dummy->get<health>();
    }
    Vec3 bone(HumanBone which) const { return dummy->get<Animator>()->bone(which)->position(); }
    /// The health that one shot at that point takes.
    float shotAt(Vec3 point) {
        EXPECT_TRUE(aimAt(point));
        const float before = life->healthAmount;
        press("Mouse0");
        stepSeconds(0.5f);
        return before - life->healthAmount;
    }
    float timeScale() { return drive("stats")["timeScale"].get<float>(); }
    float multiplier(const std::string& spot) const {
        return life->advancedSettings.weakSpots.find([&](auto& weak) { return weak->name == spot; })->damageMultiplier;
    }

    Ref<SceneObject> dummy;
    Ref<health> life;
};

TEST_F(WeakSpots, BulletTimeOutlastsAPause) {
    const float slow = findComponent<timeBullet>()->timeBulletTimeSpeed;
    press("B");
    EXPECT_FLOAT_EQ(timeScale(), slow);
    press("Escape");
    EXPECT_FLOAT_EQ(timeScale(), 0);
    // The second press must bring back the slowed rate, not the normal one.
    press("Escape");
    step();
    EXPECT_FLOAT_EQ(timeScale(), slow);
}

TEST_F(WeakSpots, TheShinTakesLittleTheChestMuchAndTheHeadKillsAtOnce) {
    const float shin = shotAt(bone(HumanBone::LeftLowerLeg));
    const float chest = shotAt(bone(HumanBone::Chest));
    EXPECT_GT(shin, 0);
    // The same pistol fires both shots, so its own damage cancels out: 10 a shot with multipliers
    // 2 and 0.5 would take 20 and 5, and both ratios are 4.
    EXPECT_FLOAT_EQ(chest / shin, multiplier("Upper Body") / multiplier("Lower Left Leg"));
    // The head comes last because that shot kills, and the other two readings need a living dummy.
    shotAt(bone(HumanBone::Head));
    EXPECT_TRUE(life->dead);
    EXPECT_TRUE(stepUntil([&] { return dummy->get<Animator>()->bone(HumanBone::Head)->position().y < 0.6f; }, 2))
        << "it falls at once";
}

} // namespace
} // namespace game
