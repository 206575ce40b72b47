// Grabbing, throwing, the attraction and the join, at the telekinesis station of the range, by their keys.

#include "damage/router/apply_damage.h"
#include "platform/physics/rigid_body.h"
#include "powers/abilities/attrack_objects_system.h"
#include "powers/abilities/join_objects_power.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/launched_objects.h"
#include "support/range_player_test.h"

namespace game {
namespace {

class Telekinesis : public RangePlayerTest {
protected:
    void SetUp() override {
        openStation("Telekinesis", {0, 0, 0.5f});
        grab = hero->get<grabObjects>();
        press("M"); // from the weapons' mode to the powers', whose aim the grab follows
    }
    Vec3 centreOf(const std::string& crate) const { return station->find(crate)->position() + Vec3{0, 0.45f, 0}; }

    Ref<grabObjects> grab;
};

/// The same station, played in the third-person view and again in the first.
class TelekinesisInEachView : public Telekinesis, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Telekinesis::SetUp();
        if (GetParam() == "first_person") {
            press("V");
            stepSeconds(1);
        }
    }
    /// A picture of this view, kept with the test's files.
    void shot(const std::string& name) { drive("shot {}{}_{}.png", testing::TempDir(), name, GetParam()); }
};

TEST_F(Telekinesis, ACrateIsGrabbedTurnedZoomedAndThrownAtTheDummy) {
    press("Mouse1");
    ASSERT_TRUE(aimAt(centreOf("Crate")));
    stepSeconds(0.3f);
    ASSERT_TRUE(grab->objectFocus) << "the grab ray finds the crate";
    press("F7");
    const Ref<SceneObject> crate = station->find("Crate");
    ASSERT_EQ(grab->objectHeld, crate);
    stepSeconds(0.8f);
    EXPECT_TRUE(grab->grabbed) << "established after half a second, near enough";
    drive("shot {}grab_held.png", testing::TempDir());

    const Quat before = crate->rotation();
    drive("key F9 down");
    for (int frame = 0; frame < 40; ++frame) {
        drive("mouse by 6 0");
        step();
    }
    drive("key F9 up");
    EXPECT_GT(angleBetween(before * Vec3::forward, crate->rotation() * Vec3::forward), 20) << "turned by the look";

    const float near = grab->holdDistance;
    hold("F10", 0.5f);
    // A free hold zooms at zoomSpeed, within its bounds.
    EXPECT_NEAR(grab->holdDistance, std::min(near + 0.5f * grab->zoomSpeed, grab->maxZoomDistance), 0.2f);

    const Vec3 target = chestOf("Target");
    ASSERT_TRUE(aimAt(target));
    const float health = applyDamage::getCurrentHealthAmount(station->find("Target"));
    hold("F8", 1);
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_TRUE(crate->get<launchedObjects>()) << "a charged throw hurts what it strikes";
    stepSeconds(0.15f);
    drive("shot {}grab_thrown.png", testing::TempDir());
    ASSERT_TRUE(stepUntil([&] { return applyDamage::getCurrentHealthAmount(station->find("Target")) < health; }, 2));
}

TEST_F(Telekinesis, InFirstPersonACrateIsHeldBeforeTheEyeAndThrown) {
    press("V");
    stepSeconds(1);
    press("Mouse1");
    ASSERT_TRUE(aimAt(centreOf("Crate")));
    stepSeconds(0.3f);
    press("F7");
    const Ref<SceneObject> crate = station->find("Crate");
    ASSERT_EQ(grab->objectHeld, crate);
    stepSeconds(0.8f);
    EXPECT_TRUE(grab->grabbed);
    // Held along the view, the hold distance and the crate's width ahead of the eye.
    const Vec3 ahead = crate->position() - eye->position();
    EXPECT_GT(dot(ahead.normalized(), eye->forward()), 0.9f);
    drive("shot {}grab_first_person.png", testing::TempDir());
    hold("F8", 1);
    EXPECT_TRUE(crate->get<launchedObjects>());
    stepSeconds(0.3f);
    EXPECT_GT(distance(crate->position(), eye->position()), ahead.length() + 1) << "thrown away from the eye";
}

TEST_P(TelekinesisInEachView, TheAttractionGathersTheHeapAndFlingsItWhereTheViewPoints) {
    const auto attraction = hero->get<attrackObjectsSystem>();
    // Let go, the boxes leave the station for the scene's top.
    const Ref<SceneObject> floating = station->find("Heap 2");
    const Ref<SceneObject> thrown = station->find("Heap 3");
    ASSERT_TRUE(aimAt(centreOf("Heap 1")));
    press("F12");
    ASSERT_TRUE(attraction->carryingObjects);
    // Every box of the heap is near the attraction point, and so is the lone crate.
    EXPECT_EQ(attraction->grabbedObjectList.size(), 5);
    stepSeconds(1.5f);
    const Vec3 point = attraction->attractionPosition->position();
    // Led by velocity, they settle a metre ahead of the point.
    EXPECT_LT(distance(floating->position(), point), 2.5f) << "they float to the point";
    shot("attraction_held");

    ASSERT_TRUE(aimAt(chestOf("Target")));
    hold("F12", 1.2f);
    EXPECT_FALSE(attraction->carryingObjects);
    EXPECT_TRUE(thrown->get<launchedObjects>()) << "a charge over 300 throws";
    stepSeconds(0.2f);
    shot("attraction_thrown");
}

TEST_P(TelekinesisInEachView, TheJoinPullsTwoAimedCratesTogether) {
    const auto join = hero->get<joinObjectsPower>();
    const Ref<SceneObject> left = station->find("Join Left");
    const Ref<SceneObject> right = station->find("Join Right");
    const float apart = distance(left->position(), right->position());
    press("4");
    press("Mouse1");
    stepSeconds(0.5f);
    ASSERT_TRUE(aimAt(centreOf("Join Left")));
    press("Mouse0");
    EXPECT_EQ(Ref<SceneObject>(join->joinObject1), left);
    ASSERT_TRUE(aimAt(centreOf("Join Right")));
    stepSeconds(0.6f); // past the interval between shots
    press("Mouse0");
    ASSERT_TRUE(join->joinObjects) << (join->joinObject2 ? join->joinObject2->path() : "no second");
    step(8);
    shot("join_pulling");
    // Within its five seconds the two meet, and the join ends with their touch.
    ASSERT_TRUE(stepUntil([&] { return !join->joinObjects; }, join->timeToRemoveJoin + 0.5f));
    EXPECT_LT(distance(left->position(), right->position()), apart / 2);
    EXPECT_TRUE(left->get<RigidBody>()->usesGravity()) << "gravity comes back";
    shot("join_met");
}

INSTANTIATE_TEST_SUITE_P(Views, TelekinesisInEachView, testing::Values("third_person", "first_person"),
                         [](const auto& view) { return view.param; });

} // namespace
} // namespace game
