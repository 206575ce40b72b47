// The gravity gun, taken from its stand at the telekinesis station of the range, lifting a dummy by its hips.

#include "platform/animation/animator.h"
#include "powers/grab/gravity_gun.h"
#include "support/range_player_test.h"

namespace game {
namespace {

/// Played in the third-person view and again in the first.
class GravityGunPlay : public RangePlayerTest, public testing::WithParamInterface<std::string> {
protected:
    // The view's name ends the file name, as in gravity_gun_lift_first_person.png, so the second
    // run doesn't overwrite the first run's pictures.
    void shot(const std::string& name) { drive("shot {}{}_{}.png", testing::TempDir(), name, GetParam()); }
};

TEST_P(GravityGunPlay, TheGunLiftsALimpDummyByItsHipsAndThrowsIt) {
    enter("Telekinesis", {-8, 0, -7.6f});
    take("Gravity Gun");
    if (GetParam() == "first_person") {
        press("V");
        stepSeconds(1);
    }
    draw("Gravity Gun");
    aim("Gravity Gun");
    const auto gun = firing("Gravity Gun")->object->get<gravityGun>();
    ASSERT_TRUE(gun->weaponActive) << "drawn, the gun is on";
    const Ref<SceneObject> dummy = station->find("Limp Dummy");
    const Ref<SceneObject> hips = dummy->get<Animator>()->bone(HumanBone::Hips);
    ASSERT_TRUE(aimAt(chestOf("Limp Dummy")));
    step(3);
    ASSERT_TRUE(gun->objectFocus) << "the grab ray finds the dummy";
    press("Mouse0");
    // What is held is the hip bone, not the dummy's root object, so the heights below are read
    // from the hips too.
    ASSERT_EQ(gun->objectHeld, hips) << "a living character is held by its hips";
    EXPECT_TRUE(gun->holdingCharacter);
    // Taken right after the grab, before the steps that lift: hips lying at 0.2 would have to pass
    // 0.5 within the 1.2 seconds.
    const float lying = hips->position().y;
    stepSeconds(1.2f);
    EXPECT_TRUE(gun->grabbed);
    EXPECT_GT(hips->position().y, lying + 0.3f) << "lifted toward the hold point";
    shot("gravity_gun_lift");

    // The button that took the dummy also throws it: a short press grabs, and holding it for 0.8
    // seconds with something in hold lets go. Both the held object and the character flag must
    // clear.
    hold("Mouse0", 0.8f);
    EXPECT_FALSE(gun->objectHeld);
    EXPECT_FALSE(gun->holdingCharacter) << "let go with its own hold";
    stepSeconds(0.3f);
    shot("gravity_gun_throw");
}

// Each value runs the whole test once, and the lambda makes it the test's suffix, so the values
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Views, GravityGunPlay, testing::Values("third_person", "first_person"),
                         [](const auto& view) { return view.param; });

} // namespace
} // namespace game
