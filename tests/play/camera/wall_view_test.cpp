#include "platform/render/renderer.h"
#include "support/level_test.h"
#include "support/rig_test.h"

namespace game {
namespace {

bool crawls(const Transform& runner) { return angleBetween(runner.up(), Vec3::up) > 80; }

/// On a wall, the world's up is up on the screen: within this of the picture's own.
const float wayUpOnScreen = std::cos(45 * degreesToRadians);

bool inView(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.worldToViewport(point);
    return seen.z > 0 && Rect({0.1f, 0.1f, 0.8f, 0.8f}).contains(seen.xy());
}

using WallViewInLevel = LevelTest;

TEST_F(WallViewInLevel, ARunnerWhoJumpsOffTheStartRoofAndCrawlsBackSeesTheWayUp) {
    startLevel(2);
    step(30);
    const Ref<SceneObject> runner = at("Rooftops/Runner/Character");
    const Ref<Camera> camera = findComponent<playerCamera>()->mainCamera;
    drive("key W down");
    for (int frame = 0; !crawls(*runner); ++frame) {
        ASSERT_LT(frame, 900) << "no wall";
        if (frame % 40 == 0) press("Space");
        step();
    }
    stepSeconds(1.5f);
    ASSERT_TRUE(crawls(*runner));
    EXPECT_GT(dot(camera->object->up(), Vec3::up), wayUpOnScreen);
    EXPECT_TRUE(inView(*camera, runner->position() + runner->up()));
}

class WallView : public RigTest {
protected:
    /// The hero stands between the wall that it runs at and one `across` metres from that.
    void openAlley(float across) {
        constexpr float face = 3; // Of the wall ahead.
        open(fmt::format(R"(
            {{"template": "yard/box", "name": "Ahead", "position": [0, 10, {}], "scale": [12, 20, 1],
              "components": {{"make_my_tag_auto": {{"tag_is": "sphere"}}}}}},
            {{"template": "yard/box", "name": "Behind", "position": [0, 10, {}], "scale": [12, 20, 1]}})",
                         face + 0.5f, face - across - 0.5f),
             {0, 0, face - across / 2});
        behind = face - across;
    }

    float behind = 0;
};

TEST_F(WallView, TheHeroStaysInViewWhereverTheWallAcrossIs) {
    // An alley that leaves room to see the way up, and a wall close at the hero's back.
    for (const auto& [across, wayUp] : {std::pair{5.f, true}, {2.6f, false}}) {
        SCOPED_TRACE(across);
        relaunch();
        openAlley(across);
        drive("key W down");
        ASSERT_TRUE(stepUntil([&] { return crawls(*hero); }, 5));
        for (int frame = 0; frame < 90; ++frame) {
            step();
            ASSERT_GT(eye->position().z, behind) << frame;
        }
        drive("key W up");
        EXPECT_TRUE(hero->find("Model/Body Mesh")->get<Renderer>()->isVisible());
        EXPECT_TRUE(inView(*rig->mainCamera, hero->position() + hero->up()));
        if (wayUp) {
            EXPECT_GT(dot(eye->up(), Vec3::up), wayUpOnScreen);
        }
    }
}

} // namespace
} // namespace game
