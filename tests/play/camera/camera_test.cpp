/*
 * Plays the yard's camera stations with simulated keys, mouse and wheel, then checks where the eye
 * stands, which way it looks and what it shows. Most tests begin with goTo, which opens the scene
 * and places the hero. From there input moves him or the rig, and stepping the world gives the
 * camera time to respond. Positions are mostly compared in the station's own coordinates, and
 * framing in viewport coordinates.
 */
#include "platform/render/renderer.h"
#include "platform/ui/widget.h"
#include "support/rig_test.h"

namespace game {
namespace {

// The station has to be set by goTo before place() is used. A test that builds its own scene
// instead, as the one with the ally does, must keep to world positions.
class CameraPlay : public RigTest {
protected:
    /// Starts in the yard at that place of a station, facing its far side.
    void goTo(const std::string& stationName, Vec3 place) {
        // The scene comes first because the player and the station are looked up in it, and both
        // are needed to turn the local place into a world position.
        openScene("yard");
        findPlayer();
        station = at("Stations/" + stationName);
        hero->setPosition(station->pointToWorld(place));
        step(40);
    }
    Vec3 place() const { return station->pointToLocal(hero->position()); }
    // In the result x and y run from 0 to 1 across the picture, and z is negative for a point
    // behind the camera.
    Vec3 onScreen(Vec3 point) const { return rig->mainCamera->worldToViewport(point); }
    void expectHeroInView() const {
        // One metre along the hero's own up axis stays on his body even when he crawls on a wall.
        // The rectangle spans 0.1 to 0.9 both ways, and the depth test rules out points behind the
        // camera, which can also project into it.
        const Vec3 point = onScreen(hero->position() + hero->up());
        EXPECT_TRUE(point.z > 0 && Rect({0.1f, 0.1f, 0.8f, 0.8f}).contains(point.xy())) << point.x << " " << point.y;
    }
    void tapAndWait(const std::string& key) {
        press(key);
        // Sixty steps of 1/60 s give a change of framing one second to finish.
        step(60);
    }

    Ref<SceneObject> station;
};

TEST_F(CameraPlay, LooksAroundAndBacksIntoAWall) {
    goTo("Free Camera", {7, 0, -1});
    // Pitch and distance are taken before he moves, so that the return from the wall is measured
    // against this rig's own values.
    const float startPitch = pitch();
    const float open = eyeDistance();
    const auto heroIsDrawn = [&] { return hero->find("Model/Body Mesh")->get<Renderer>()->isVisible(); };
    press("S", 100);
    EXPECT_LT(eyeDistance(), open / 2);
    EXPECT_GT(station->pointToLocal(eye->position()).z, -6.5f);
    EXPECT_FALSE(heroIsDrawn());
    press("W", 150);
    EXPECT_TRUE(heroIsDrawn());
    EXPECT_NEAR(eyeDistance(), open, 0.05f);
    EXPECT_NEAR(pitch(), startPitch, 0.5f);

    moveMouse(0, -40, 40);
    EXPECT_NEAR(pitch(), rig->currentState.yLimits.y, 0.5f);
    // The sideways part also turns the view away from the hero's back, which gives Home something
    // to undo.
    moveMouse(20, 40, 40);
    EXPECT_NEAR(pitch(), rig->currentState.yLimits.x, 0.5f);
    EXPECT_GT(eye->position().y, 0.2f);
    tapAndWait("Home");
    EXPECT_LT(angleBetween(eye->forward(), hero->forward()), 2);
}

TEST_F(CameraPlay, TipsOntoAWallWithTheRunner) {
    goTo("Rope Towers", {7, 0, -3});
    drive("key W down");
    while (place().y < 8 && Clock::sinceLoad() < 10) {
        const Quat before = eye->rotation();
        step();
        // Ten degrees in a step of 1/60 s is 600 degrees a second: a quick swing passes, while a
        // cut fails. Tipping by 90 degrees therefore has to take more than nine steps.
        ASSERT_LT(angleBetween(before, eye->rotation()), 10);
        ASSERT_GT(eye->position().y, 0.15f);
        ASSERT_GT(eyeDistance(), 0.5f); // The floor is close behind a crawler that has just left it.
    }
    // It looks at the wall, with the way up at the top of the picture.
    EXPECT_GT(dot(eye->up(), Vec3::up), std::cos(45 * degreesToRadians));
    expectHeroInView();
}

TEST_F(CameraPlay, ChangesFraming) {
    goTo("Free Camera", {0, 0, 0});
    // The order matters, since each key acts on the state that the one before left. The crouch
    // begun in first person, for example, carries over to third person when V is pressed, and only
    // the next C ends it.
    const std::pair<const char*, const char*> keys[] = {{"V", "First Person"},        {"C", "First Person Crouch"},
                                                        {"V", "Third Person Crouch"}, {"C", "Third Person"},
                                                        {"LeftControl", "Move Away"}, {"LeftControl", "Third Person"}};
    for (const auto& [key, state] : keys) {
        tapAndWait(key);
        EXPECT_EQ(rig->currentStateName, state);
        // The expected distance is the length of the state's offset, so no number here has to
        // follow a change of the rig's settings.
        EXPECT_NEAR(eyeDistance(), rig->lerpState.camPositionOffset.length(), 0.1f) << state;
        EXPECT_EQ(motor->characterMeshSceneObject->isActive(), !rig->isFirstPersonActive()) << state;
    }

    tapAndWait("Mouse1");
    EXPECT_TRUE(rig->currentStateName.starts_with("Aim"));
    tapAndWait("Mouse1");

    // Only the result of all eight notches is checked, not at which of them first person begins. A
    // single notch back must then be enough to leave it.
    for (int notch = 0; notch < 8; ++notch) {
        drive("wheel 1");
        step(3);
    }
    EXPECT_TRUE(rig->isFirstPersonActive());
    drive("wheel -1");
    step(3);
    EXPECT_FALSE(rig->isFirstPersonActive());
}

TEST_F(CameraPlay, ZoomNarrowsAndSlowsAndSprintWidens) {
    goTo("Free Camera", {-8, 0, -8});
    // Gives the size of the turn without its sign, so the turn to the left can be compared with
    // the one to the right. Taking deltaAngle keeps the wrap out of it: from 350 to 10 degrees is
    // 20, not 340.
    const auto turn = [&](int pixels) {
        const float before = yaw();
        moveMouse(pixels, 0);
        step(30);
        return std::abs(deltaAngle(before, yaw()));
    };
    const float normalFov = fov();
    const float normalTurn = turn(30);
    tapAndWait("Z");
    EXPECT_LT(fov(), normalFov / 2);
    EXPECT_LT(turn(-30), normalTurn / 2);
    tapAndWait("Z");
    // Exact equality: the zoom has to end on the normal value, not merely approach it.
    EXPECT_EQ(fov(), normalFov);

    drive("key W down");
    step(20);
    drive("key LeftShift down");
    step(60);
    EXPECT_GT(fov(), normalFov + 5);
}

TEST_F(CameraPlay, TheHeadingHoldsAcrossCutsUntilTheStickIsLetGo) {
    goTo("Fixed Cameras", {0, 0, -13});
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return place().z > -4; }));
    expectHeroInView();
    ASSERT_TRUE(stepUntil([&] { return place().z > -1.5f; }));
    // The view has cut to one turned by 90 degrees while W stayed down. That x is still near 0
    // shows that he kept his old heading and did not turn with the camera.
    EXPECT_NEAR(yaw(), -90, 1);
    EXPECT_NEAR(place().x, 0, 0.3f);
    // Letting go for 40 steps drops the held heading, so the next press is read against the new
    // view.
    drive("key W up");
    step(40);

    // Forward is now to the left, and out of the station.
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return eye->parent() == rig->mainCameraTransform; }));
    EXPECT_LT(place().x, -10);
    // Having the eye back under the rig is not yet the end of the change: the type turns free only
    // afterwards, within a second.
    EXPECT_FALSE(rig->isCameraTypeFree());
    EXPECT_TRUE(stepUntil([&] { return rig->isCameraTypeFree(); }, 1));
    expectHeroInView();
}

TEST_F(CameraPlay, TurnedAndPannedCamerasSpringBack) {
    for (float z : {0.f, 6.5f}) {
        goTo("Fixed Cameras", {0, 0, z});
        step(20);
        // Follows the station's origin on the screen. When the camera turns right, that point
        // moves left, so its x must fall by more than a tenth of the picture's width.
        const auto sighted = [&] { return onScreen(station->position()); };
        const Vec3 designed = sighted();
        moveMouse(15, 0, 30);
        EXPECT_LT(sighted().x, designed.x - 0.1f) << z;
        stepSeconds(2.5f);
        EXPECT_TRUE(isNear(sighted(), designed, 0.01f)) << z;
    }
}

TEST_F(CameraPlay, ARailCameraFollowsAndTurns) {
    goTo("Rail Camera", {0, 0, -8});
    drive("key W down");
    while (place().z < 8 && Clock::sinceLoad() < 20) {
        // Looks six times a second, so losing the hero midway fails even if he is back in view at
        // the end.
        step(10);
        expectHeroInView();
    }
    EXPECT_GT(yaw(), 8);
}

TEST_F(CameraPlay, ASideViewKeepsToItsLineAndSnapsTheAim) {
    // He starts 0.7 off the line and later presses W, which would lead away from it. Both must be
    // undone for z to end near 0.
    goTo("Side View", {-6, 0, 0.7f});
    press("D", 60);
    press("W", 30);
    step(60);
    EXPECT_GT(place().x, -5);
    EXPECT_NEAR(place().z, 0, 0.05f);
    EXPECT_GT(eye->position().x, hero->position().x + 0.5f);

    tapAndWait("Mouse1");
    moveMouse(0, 20, 15);
    // Equal parts right and up put the aim on the 45 degree diagonal, as seen from the pivot.
    EXPECT_TRUE(isNear(rig->lookCameraPivot->pointToLocal(rig->pointTargetPosition), {3, 3, 0}, 0.1f));
}

TEST_F(CameraPlay, TopDownAimsByCursorAndTurnsByKeys) {
    goTo("Top Down", {0, 0, -6});
    tapAndWait("Mouse1");
    moveMouse(20, -20, 15);
    step(60);
    const Vec3 aim = rig->pointTargetPosition;
    EXPECT_GT(aim.x, hero->position().x + 2);
    EXPECT_LT(distance(rig->currentLockedCameraCursor->screenRect().center(), rig->mainCamera->worldToScreen(aim).xy()),
              2);
    // Heights are dropped because the hero turns only about the vertical, while the aim may lie
    // higher or lower than he does.
    EXPECT_LT(angleBetween(hero->forward(), (aim - hero->position()).withY(0)), 10);

    press("Period", 30);
    EXPECT_NEAR(yaw(), 45, 3);
}

TEST_F(CameraPlay, ASideViewStopsAtItsLimit) {
    goTo("Side View", {0, 0, 0});
    drive("key D down");
    ASSERT_TRUE(stepUntil([&] { return place().x > 8.5f; }));
    // The hero is at 8.5 while the eye holds at 5, so the view must still reach him 3.5 m past its
    // stop.
    EXPECT_NEAR(station->pointToLocal(eye->position()).x, 5, 0.1f);
    expectHeroInView();
}

TEST_F(CameraPlay, ARoofOverheadFadesAndReturns) {
    goTo("Top Down", {0, 0, -6});
    const auto roofOpacity = [&] { return station->find("Roof")->get<Renderer>()->materialAt(0).color.a; };
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return place().z > 4; }));
    // Exact values here and below require both fades to have run to their end.
    EXPECT_EQ(roofOpacity(), 0.2f);
    drive("key W up");
    press("S", 130);
    EXPECT_EQ(roofOpacity(), 1);
}

// An ally following stops a few metres from the player, within the camera's distance behind him. The camera comes in
// before him as before a wall, so that his back does not fill the view.
TEST_F(CameraPlay, AnAllyCloseBehindThePlayerStandsBehindTheCamera) {
    open(R"({"template": "ai/factions"}, {"template": "ai/ally", "name": "Ally", "position": [0.3, 0, -2.5]})");
    const Ref<SceneObject> ally = at("Ally/Character");
    // Level, the camera looks at the pivot across the ally's head.
    rig->setLookAngleValue({0, 0});
    step(60);
    // Without this the ally would stand beyond the camera's normal place, and the next check would
    // show nothing.
    ASSERT_LT(distance(ally->position(), hero->position()), rig->currentState.camPositionOffset.length());
    EXPECT_LT(onScreen(ally->position() + ally->up()).z, 0) << "the ally is before the camera";
    expectHeroInView();

    // Gone, he leaves the camera its whole distance again.
    ally->setPosition({5, 0, 0});
    step(60);
    EXPECT_NEAR(eyeDistance(), rig->currentState.camPositionOffset.length(), 0.05f);
}

TEST_F(CameraPlay, APadStartsAFlyThroughThatEndsInItsEvent) {
    goTo("Fly Through", {0, 0, -11});
    const Ref<SceneObject> tour = station->find("Tour Camera");
    press("W", 45);
    ASSERT_TRUE(tour->isActive());
    // The points are awaited in the order of the flight, and at each the camera must face the
    // focus to within 15 degrees.
    for (const Vec3 point : {Vec3{3, 6, -7}, {9, 6, -1}, {0, 9, 13}}) {
        ASSERT_TRUE(stepUntil([&] { return distance(station->pointToLocal(tour->position()), point) < 0.3f; }));
        EXPECT_LT(angleBetween(tour->forward(), station->find("Focus")->position() - tour->position()), 15);
    }
    EXPECT_TRUE(stepUntil([&] { return station->find("Lamp")->isActive(); }));
    EXPECT_FALSE(tour->isActive());
}

TEST_F(CameraPlay, LocksOnAndFlicksToTheNextTarget) {
    goTo("Free Camera", {0, 0, -3});
    for (const char* name : {"Middle target", "Right target"}) {
        // In the first round nothing is locked, so T takes the middle target. In the second the
        // lock is on, and the mouse flicks to the right one instead of turning the view.
        if (rig->isPlayerLookingAtTarget())
            moveMouse(30, 0);
        else
            press("T");
        step(90);
        const Vec2 target = rig->mainCamera->worldToScreen(station->find(name)->position()).xy();
        // The middle of a picture of 1280 by 720 pixels.
        EXPECT_LT(distance(target, {640, 360}), 15) << name;
        EXPECT_LT(distance(rig->lookAtTargetIcon->position().xy(), target), 2) << name;
    }
    press("T");
    EXPECT_FALSE(rig->lookAtTargetIcon->isActive());
}

} // namespace
} // namespace game
