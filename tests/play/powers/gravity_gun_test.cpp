// The gravity gun, taken from its stand at the telekinesis station of the range, lifting a dummy by its hips.

#include "platform/animation/animator.h"
#include "powers/grab/gravity_gun.h"
#include "support/range_player_test.h"

namespace game {
namespace {

using GravityGunPlay = RangePlayerTest;

TEST_F(GravityGunPlay, TheGunLiftsALimpDummyByItsHipsAndThrowsIt) {
    armWith("Telekinesis", {-8, 0, -7.6f}, "Gravity Gun");
    const auto gun = firing("Gravity Gun")->object->get<gravityGun>();
    ASSERT_TRUE(gun->weaponActive) << "drawn, the gun is on";
    const Ref<SceneObject> dummy = station->find("Limp Dummy");
    const Ref<SceneObject> hips = dummy->get<Animator>()->bone(HumanBone::Hips);
    ASSERT_TRUE(aimAt(chestOf("Limp Dummy")));
    step(3);
    ASSERT_TRUE(gun->objectFocus) << "the grab ray finds the dummy";
    press("Mouse0");
    ASSERT_EQ(gun->objectHeld, hips) << "a living character is held by its hips";
    EXPECT_TRUE(gun->holdingCharacter);
    const float lying = hips->position().y;
    stepSeconds(1.2f);
    EXPECT_TRUE(gun->grabbed);
    EXPECT_GT(hips->position().y, lying + 0.3f) << "lifted toward the hold point";
    drive("shot gravity_gun_lift.png");

    hold("Mouse0", 0.8f);
    EXPECT_FALSE(gun->objectHeld);
    EXPECT_FALSE(gun->holdingCharacter) << "let go with its own hold";
    stepSeconds(0.3f);
    drive("shot gravity_gun_throw.png");
}

} // namespace
} // namespace game
