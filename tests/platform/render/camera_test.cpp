/*
 * Checks how a camera turns world points into screen points and back, which camera counts as the
 * main one, and which renderers it sees. The scenes come from short JSON texts, and expected
 * pixels are worked out for a screen of 1280 by 720. Projection follows a change at once, whereas
 * a renderer's visibility is settled in step(), so those tests step before they look.
 */
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"

namespace platform {
namespace {

using CameraTest = GameTest;

TEST_F(CameraTest, ProjectsFromTheBottomLeftAndMirrorsWhatIsBehind) {
    const auto camera = make(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 3,
                                 "components": {"Camera": {"fieldOfView": 90}}})")
                            ->get<Camera>();
    // The camera looks along +x, so the point is 10 ahead, 5 to the right and 5 up. At 90 degrees
    // half the height covers 10 there, which gives 640 + 180 and 360 + 180. The object's scale of
    // 3 must not enter into it.
    EXPECT_TRUE(isNear(camera->worldToScreen({15, 5, -5}), {820, 540, 10}, 0.01f));
    // At depth -10 the division turns both offsets round, to 640 - 180 and 360 - 180. The negative
    // z tells the caller that the point is behind.
    EXPECT_TRUE(isNear(camera->worldToScreen({-5, 5, -5}), {460, 180, -10}, 0.01f));
    // This point is at depth zero, where a plain division would give infinity.
    EXPECT_TRUE(camera->worldToScreen({5, 1, 0}).isFinite());

    camera->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    // The viewport is the upper right quarter, from (640, 360). The point is centred and at the
    // top edge: 640 + 320 and 360 + 360.
    EXPECT_TRUE(isNear(camera->worldToScreen({15, 10, 0}), {960, 720, 10}, 0.01f));
}

TEST_F(CameraTest, RaysAndWorldPointsUndoEveryKindOfProjection) {
    const auto camera = make(R"({"position": [1, 2, 3], "rotation": [20, 40, 10],
                                 "components": {"Camera": {"viewport": [0.25, 0, 0.5, 1]}}})")
                            ->get<Camera>();
    const Vec3 point = camera->object->pointToWorld({1.5f, -2, 12});
    const auto check = [&] {
        const Vec3 onScreen = camera->worldToScreen(point);
        EXPECT_TRUE(isNear(camera->screenToWorld(onScreen), point, 0.01f));
        const Ray ray = camera->screenToRay(onScreen.xy());
        // Distance is measured from the ray's own origin, so the check holds for parallel rays as
        // well, which do not start at one common point.
        EXPECT_TRUE(isNear(ray.pointAt(distance(ray.origin, point)), point, 0.01f));
        return onScreen;
    };
    const Vec3 inPerspective = check();
    camera->orthographic = true;
    // A half height of 5 spreads 10 units over 720 pixels, 72 each, and the point is 2 below the
    // centre.
    EXPECT_NEAR(check().y, 360 - 2 * 72, 0.01f);
    // A projection set by hand wins over `orthographic`, which is still true here.
    camera->setProjection(perspectiveProjection(60, camera->aspect(), 0.2f, 600));
    EXPECT_TRUE(isNear(check(), inPerspective, 0.01f));
}

TEST_F(CameraTest, ABlendOfTwoProjectionsCullsAndProjectsAsItLooks) {
    openObjects(R"([{"name": "Map", "components": {"Camera": {"orthographic": true, "orthographicSize": 5}}},
                    {"name": "Part", "position": [0, 20, 50], "components": {"MeshRenderer": {"mesh": "cube"}}}])");
    const auto camera = at("Map")->get<Camera>();
    const auto part = at("Part")->get<Renderer>();
    // Read before the loop, because setProjection replaces what projection() returns.
    const Mat4 flat = camera->projection();
    const Mat4 deep = perspectiveProjection(60, camera->aspect(), 0.2f, 600);
    // Clip y is (0.2 (1 - t) + t / tan 30) 20 and w is (1 - t) + 50 t; the viewport takes half of y / w, plus half.
    const std::tuple<float, float, bool> cases[] = {
        {-1, 2.5f, false}, {0, 2.5f, false}, {0.5f, 0.87883f, true}, {1, 0.84641f, true}, {3, 0.84641f, true}};
    for (auto [t, height, visible] : cases) {
        // At t = -1 and 3 the expected heights equal those at 0 and 1, so the blend is held within
        // its two ends.
        camera->setProjection(lerp(flat, deep, t));
        step();
        EXPECT_NEAR(camera->worldToViewport(part->object->position()).y, height, 1e-4f) << t;
        EXPECT_EQ(part->isVisible(), visible) << t;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheOneActiveNow) {
    openObjects(R"([{"name": "Map", "components": {"Camera": {}}},
                    {"name": "Run", "tag": "MainCamera", "components": {"Camera": {}}},
                    {"name": "Fight", "tag": "MainCamera", "active": false, "components": {"Camera": {}}}])");
    EXPECT_EQ(Camera::main()->object->name(), "Run");
    // No step follows, so main() must answer from the present state; Map has no tag and is never
    // the answer.
    at("Run")->get<Camera>()->setEnabled(false);
    at("Fight")->setActive(true);
    EXPECT_EQ(Camera::main()->object->name(), "Fight");
}

TEST_F(CameraTest, VisibilityFollowsLastFramesViewsWithoutDrawing) {
    openObjects(R"([{"name": "Eye", "components": {"Camera": {"farClip": 50, "layers": ["Default"]}}},
                    {"name": "Box", "position": [0, 0, 10], "components": {"MeshRenderer": {"mesh": "cube"}}}])");
    const auto box = at("Box")->get<Renderer>();
    // At depth 10 and 60 degrees the view reaches 5.77 up, and 6.06 at the cube's far face. The
    // cube's underside is at 6.5 for a height of 7, outside, and at 5.7 for 6.2, inside.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, -10}, false}, {{0, 0, 60}, false}, {{0, 7, 10}, false}, {{0, 6.2f, 10}, true}, {{0, 0, 10}, true}};
    for (auto [position, visible] : cases) {
        box->object->setPosition(position);
        step();
        EXPECT_EQ(box->isVisible(), visible) << testing::PrintToString(position);
    }

    at("Eye")->setEulerAngles({0, 180, 0});
    // Still the answer of the last step, although the camera has already turned away.
    EXPECT_TRUE(box->isVisible());
    step();
    EXPECT_FALSE(box->isVisible());

    at("Eye")->setEulerAngles({});
    at("Eye")->get<Camera>()->leftOut = {box};
    step();
    EXPECT_FALSE(box->isVisible());
    // Emptied first, so that the layer alone can hide the box in the next check.
    at("Eye")->get<Camera>()->leftOut = {};
    box->object->setLayer(ignoreRaycastLayer);
    step();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(appWide<FrameCosts>().drawCalls, 0);
}

} // namespace
} // namespace platform
