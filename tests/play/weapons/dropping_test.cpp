#include "support/range_player_test.h"

namespace game {
namespace {

/// At the drop station: a pistol on the left stand, the two long guns that share the back on the right.
class DropAndSwap : public RangePlayerTest {
protected:
    void SetUp() override { enter("Drop and Swap", {-4, 0, -7.4f}); }
    /// The copy that was thrown out, once it has come to rest.
    Ref<SceneObject> landed(const std::string& name) {
        Ref<SceneObject> copy;
        EXPECT_TRUE(stepUntil([&] {
            copy = findObject(name + "(Clone)");
            return copy && copy->get<RigidBody>()->velocity().length() < 0.05f && copy->position().y < 0.5f;
        }, 4)) << name;
        return copy;
    }
    float fromHero(Ref<SceneObject> thing) const { return (thing->position() - hero->position()).withY(0).length(); }
};

TEST_F(DropAndSwap, ATapDropsTheWeaponAtTheFeet) {
    take("Pistol");
    draw("Pistol");
    press("G");
    EXPECT_FALSE(weapon("Pistol")->weaponEnabled);
    const auto dropped = landed("Pistol");
    ASSERT_TRUE(dropped);
    EXPECT_LT(fromHero(dropped), 1.5f);
}

TEST_F(DropAndSwap, AHeldPressThrowsTheWeaponFar) {
    runTo({4.4f, 0, -7.4f});
    take("Sniper");
    draw("Sniper");
    hold("G", 1);
    const auto thrown = landed("Sniper");
    ASSERT_TRUE(thrown);
    EXPECT_GT(fromHero(thrown), 2.5f) << "no further than a tap";
}

TEST_F(DropAndSwap, TakingTheOtherLongGunPutsTheFirstDown) {
    runTo({3.6f, 0, -7.4f});
    take("Shotgun");
    take("Sniper");
    EXPECT_FALSE(weapon("Shotgun")->weaponEnabled);
    EXPECT_TRUE(landed("Shotgun"));
}

} // namespace
} // namespace game
