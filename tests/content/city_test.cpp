/*
 * Opens one district template per parameter beside a camera and checks by line and ray casts that
 * a level rope from each roof of the course lands on the next building. The same scene is then
 * viewed along the course from both ends to hold its triangles and draw calls within limits. The
 * Scenery tests need no district: they spawn single templates and probe their colliders from
 * above.
 */
#include "platform/physics/physics.h"
#include "support/play_test.h"

namespace platform {
namespace {

class District : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // fmt turns doubled braces into single ones, so only the {} in the template name takes the
    // parameter: 3 opens city/district_3.
    District() {
        openObjects(fmt::format(R"([
            {{"template": "city/district_{}"}},
            {{"name": "Camera", "tag": "MainCamera", "components": {{"Camera": {{}}}}}}])",
                                GetParam()));
    }

    // Buildings count from 1 but path indexes from 0. There is no building 0, which is why roof
    // handles the start itself.
    static Ref<SceneObject> building(int number) { return at(fmt::format("District/Course/Building[{}]", number - 1)); }
    /// The middle of a roof of the course; 0 is the start.
    static Vec3 roof(int number) {
        return (number == 0 ? at("District/Streets/Start") : building(number)->find("Roof"))->position();
    }
};

TEST_P(District, ALevelRopeFromEachRoofMeetsTheNextFightBuilding) {
    for (int next = 1; next <= 5; ++next) {
        const Vec3 hand = roof(next - 1) + Vec3::up * 1.4f;
        // Taking the hand's height keeps the cast level, so the next building must reach past 1.4
        // m above the current roof to be hit.
        const Vec3 target{roof(next).x, hand.y, roof(next).z};
        const RayHit hit = Physics::castLine(hand, target);
        // Must be an ASSERT, because the lines below dereference the collider.
        ASSERT_TRUE(hit) << next;
        EXPECT_EQ(hit.collider->object, building(next)) << next;
        EXPECT_LT(hit.distance, 55) << next; // The rope is 60 m long.
        EXPECT_EQ(hit.collider->object->tag(), "sphere");
        EXPECT_NEAR(Physics::castRay(roof(next) + Vec3::up, Vec3::down).distance, 1, 1e-3f) << next;
    }
}

TEST_P(District, LeavesRoomInTheDrawBudgetFromItsWidestViews) {
    const Ref<SceneObject> camera = at("Camera");
    for (const auto& [from, to] : {std::pair{0, 5}, {5, 0}}) {
        camera->setPosition(roof(from) + Vec3::up * 3);
        camera->lookAt({roof(to).x, 20, roof(to).z});
        step();
        drive("shot {}/view.png", settings.dataDir);
        const Json stats = drive("stats");
        // The lower limit keeps a nearly empty view from passing.
        EXPECT_GT(stats["triangles"], 10'000);
        EXPECT_LE(stats["triangles"], 60'000);
        EXPECT_LE(stats["drawCalls"], 70);
    }
}

// Range leaves out its end, so the parameters are 1 to 5.
INSTANTIATE_TEST_SUITE_P(City, District, testing::Range(1, 6));

using Scenery = GameTest;

TEST_F(Scenery, PropsAndBlocksAreSolid) {
    Vec3 place;
    for (const char* name :
         {"props/crate", "props/barrel", "props/dummy", "props/terminal", "props/signpost", "props/crate_pieces",
          "props/barrel_pieces", "yard/box", "yard/ramp", "yard/stairs", "yard/pillar", "yard/ball", "city/arena"}) {
        // Earlier props stay in the scene; 100 m between them keeps each cast on its own prop.
        place.x += 100;
        spawn(name, place);
        EXPECT_TRUE(Physics::castSphere(place + Vec3::up * 5, 0.2f, Vec3::down, 6)) << name;
    }
}

TEST_F(Scenery, SlopesRiseForward) {
    for (const char* name : {"yard/ramp", "yard/stairs"}) {
        const Ref<SceneObject> slope = spawn(name);
        const auto heightAt = [](float z) { return Physics::castRay({0, 2, z}, Vec3::down).point.y; };
        // A rise of 0.6 m over 0.6 m of z, which is a slope of 45 degrees.
        EXPECT_NEAR(heightAt(0.3f) - heightAt(-0.3f), 0.6f, 0.05f) << name;
        // Both slopes spawn at the same place, so the ramp must be off before the stairs are
        // measured.
        slope->setActive(false);
    }
}

} // namespace
} // namespace platform
