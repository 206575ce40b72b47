#include "damage/health/health.h"
#include "hud/damage_on_screen_info_system.h"
#include "hud/health_bar_management_system.h"
#include "hud/player_damage_on_screen_info_system.h"
#include "hud/player_health_bar_management_system.h"
#include "platform/animation/animator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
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

/// The range's player looking at the firefight's arc of eight dummies, near and from the stations around it.
class ArcOnTheHud : public RangePlayerTest {
protected:
    /// Stands at that point of a station and turns to the middle of the arc, until the bars have settled.
    void lookAtTheArcFrom(const std::string& stationName, Vec3 place) {
        enter(stationName, place);
        ASSERT_TRUE(aimAt(at("Stations/Firefight")->pointToWorld({0, 1.5f, 8})));
        stepSeconds(0.5f);
    }
    std::vector<Shared<healthSliderInfo>> shownBars() const {
        const auto bars = at("Players/Player 1/Managers")->get<playerHealthBarManagementSystem>();
        std::vector<Shared<healthSliderInfo>> shown;
        for (const auto& each : bars->healthSliderInfoList)
            if (each->sliderSceneObject->isActive()) shown.push_back(each);
        return shown;
    }
    /// The letters of a bar's name on the screen, narrower than its label.
    static Rect lettersOf(const healthSliderInfo& bar) {
        const Ref<Text> name = bar.sliderInfo->nameText;
        const Rect label = name->object->get<Widget>()->screenRect();
        const float width = name->layout().width * label.width / name->object->get<Widget>()->size().x;
        return {label.center().x - width / 2, label.y, width, label.height};
    }
    static Rect wholeOf(const healthSliderInfo& bar) { return bar.sliderSceneObject->get<Widget>()->screenRect(); }
    /// Of the bars shown, the owner of an arc's bar whose area lies over another's, or under, as "... Arc[2]/Dummy
    /// over ...". A station's own targets in a line, as the sniper's two, are left to their station.
    std::string overlapping(Rect (*area)(const healthSliderInfo&)) const {
        const Ref<SceneObject> arc = at("Stations/Firefight");
        const auto shown = shownBars();
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if ((shown[i]->sliderOwner->isInside(arc) || shown[j]->sliderOwner->isInside(arc)) &&
                    area(*shown[i]).overlaps(area(*shown[j])))
                    return shown[i]->sliderOwner->path() + " over " + shown[j]->sliderOwner->path();
        return "";
    }
};

TEST_F(ArcOnTheHud, AtItsStandEveryDummyOfTheArcShowsItsBarClearOfTheOthers) {
    lookAtTheArcFrom("Firefight", {0, 0, -8.4f});
    int dummies = 0, shown = 0;
    for (const Ref<health>& each : findAllComponents<health>())
        dummies += each->object->isInside(station);
    for (const auto& each : shownBars())
        shown += each->sliderOwner->isInside(station);
    EXPECT_GT(dummies, 1);
    EXPECT_EQ(shown, dummies);
    // Near, the bars of neighbours may touch; each name stays clear of the next.
    EXPECT_EQ(overlapping(lettersOf), "");
}

// Seen from the next row, 45 to 55 m off, or from the station beside it, the arc is a crowd of bars in one line.
TEST_F(ArcOnTheHud, FromTheStationsAroundItNoBarLiesOverAnother) {
    for (const char* stationName : {"Pierce and Pin", "Launchers", "Cart"}) {
        lookAtTheArcFrom(stationName, {0, 0, -8.4f});
        EXPECT_EQ(overlapping(wholeOf), "") << stationName;
    }
}

} // namespace
} // namespace game
