#include "damage/health/health.h"
#include "hud/damage_on_screen_info_system.h"
#include "hud/health_bar_management_system.h"
#include "hud/player_damage_on_screen_info_system.h"
#include "hud/player_health_bar_management_system.h"
#include "platform/animation/animator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/range_player_test.h"

namespace game {

namespace {

/// At the weak spots' station with the pistol aimed at the marked dummy, which shows a bar and takes numbers.
class DummyOnTheHud : public RangePlayerTest {
protected:
    void SetUp() override {
        armWith("Weak Spots", {0, 0, -8.4f}, "Pistol");
        dummy = station->find("Marked Dummy");
        life = dummy->get<health>();
        const Ref<SceneObject> hud = at("Players/Player 1/Managers");
        bars = hud->get<playerHealthBarManagementSystem>();
        numbers = hud->get<playerDamageOnScreenInfoSystem>();
    }
    Vec3 bone(HumanBone which) const { return dummy->get<Animator>()->bone(which)->position(); }
    Shared<healthSliderInfo> bar() const {
        return bars->healthSliderInfoList.find([&](const auto& each) { return each->sliderOwner == dummy; });
    }
    Shared<damageOnScreenInfoSystem::targetInfo> target() const {
        return numbers->targetInfoList.find([&](const auto& each) { return each->target->isInside(dummy); });
    }
    /// Fires at the point and waits for the health to drop; the damage taken.
    float shotAt(Vec3 point) {
        EXPECT_TRUE(aimAt(point));
        const float before = life->healthAmount;
        drive("key Mouse0 down");
        EXPECT_TRUE(stepUntil([&] { return life->healthAmount < before; }, 1));
        drive("key Mouse0 up");
        step(); // The anchor shows at the next physics step.
        const float taken = before - life->healthAmount;
        stepSeconds(0.3f); // Ready to fire again, with the number still on the rise.
        return taken;
    }
    std::string newestNumber() const {
        const auto& shown = target()->damageNumberInfoList;
        return shown.empty() ? "" : shown.last()->damageNumberText->text;
    }

    Ref<SceneObject> dummy;
    Ref<health> life;
    Ref<playerHealthBarManagementSystem> bars;
    Ref<playerDamageOnScreenInfoSystem> numbers;
};

TEST_F(DummyOnTheHud, EachShotShowsItsDamageAndTheBarFollowsUntilTheHeadShotTakesTheBarAway) {
    ASSERT_TRUE(bar() && target());
    EXPECT_TRUE(bar()->sliderSceneObject->isActive()) << "in full view since the station opened";
    EXPECT_EQ(bar()->sliderInfo->nameText->text, life->settings.enemyName);
    EXPECT_FLOAT_EQ(bar()->healthSlider->value(), life->maxhealthAmount);

    const float shin = shotAt(bone(HumanBone::LeftLowerLeg));
    EXPECT_EQ(newestNumber(), numberText(shin, shin >= 1 ? 0 : 1));
    EXPECT_FLOAT_EQ(bar()->healthSlider->value(), life->healthAmount);
    EXPECT_TRUE(target()->targetRectTransformSceneObject->isActive());

    const float chest = shotAt(bone(HumanBone::Chest));
    EXPECT_GT(chest, shin);
    EXPECT_EQ(newestNumber(), numberText(chest, 0));
    EXPECT_FLOAT_EQ(bar()->healthSlider->value(), life->healthAmount);

    const int id = bar()->ID;
    const Ref<SceneObject> widget = bar()->sliderSceneObject, anchor = target()->targetRectTransformSceneObject;
    shotAt(bone(HumanBone::Head));
    ASSERT_TRUE(life->dead);
    EXPECT_FALSE(bar()) << "the bar goes with its owner's life";
    step();
    EXPECT_FALSE(findComponent<healthBarManagementSystem>()->healthSliderInfoList.any(
        [&](const auto& each) { return each->ID == id; }));
    EXPECT_FALSE(widget);
    ASSERT_TRUE(target()->isDead);
    // The last number still plays out; then the dead target's anchor goes for good.
    EXPECT_TRUE(stepUntil([&] { return !target(); }, 3));
    step();
    EXPECT_FALSE(anchor);
}

} // namespace
} // namespace game
