/*
 * Plays the rope and the wall crawl in the city, from single throws to whole courses across five
 * districts. A throw is aimed, tested with the hook's own ray and released; the runner is then
 * expected to stand on the struck face, with its normal as the new up. From there the tests crawl,
 * jump or throw again, and often end by reaching a roof, which shows that the runner can still get
 * about. Other tests break a throw off or block it and check that camera, body and reticle
 * recover.
 */
#include "foundation/motor/player_controller.h"
#include "level/flow/switch.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/play_test.h"
#include "support/runner_bot.h"

namespace game {
namespace {

// Tells whether a hit lies within half a metre of its face's border. Four rays start a metre off
// the face, shifted half a metre to each side, and reach 0.1 m past its plane; one that meets
// nothing means an edge. For a wall at x = 8.5 facing left they run from x = 7.5 to 8.6.
bool isAtAnEdge(const RayHit& hit) {
    const Quat face = Quat::look(hit.normal);
    return std::ranges::any_of(std::array{Vec3::left, Vec3::right, Vec3::up, Vec3::down}, [&](Vec3 side) {
        return !Physics::castRay(hit.point + hit.normal + face * side * 0.5f, -hit.normal, 1.1f);
    });
}

class RopePlay : public PlayTest {
protected:
    void openCity(int district = 1) {
        openObjects(fmt::format(R"([{{"template": "managers"}}, {{"template": "city/district_{}"}},
            {{"template": "player/player", "position": [-18.5, 21, -0.7], "rotation": [0, 55, 0]}}])",
                                district));
        // Some tests open several cities, so the roofs of the previous one must not stay in the
        // list.
        roofs.clear();
        for (const Ref<SceneObject> building : at("District/Course")->children())
            if (const Ref<SceneObject> roof = building->find("Roof")) roofs.add(roof->position());
        step(30);
        // A fresh bot also drops any frame callback set on the one before.
        bot.emplace(*world);
        runner = bot->runner;
        hook = runner->get<GrapplingHook>();
    }

    // Crawling is read from the animation: the wall controller is in place instead of the one for
    // running.
    bool crawls() const { return runner->get<Animator>()->controller() == runner->get<switch_>()->StickAnimator; }

    // Gives a result with a message instead of a bool, so a failure tells where the runner ended
    // and which way was up.
    testing::AssertionResult comesToStandOn(Vec3 normal, float maxSeconds = 2) {
        if (stepUntil([&] { return bot->standsOn(normal); }, maxSeconds)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "at " << testing::PrintToString(runner->position()) << " with up "
                                           << testing::PrintToString(runner->up());
    }

    /// Ropes to a point of a face and expects to stand there.
    void ropeOnto(Vec3 point, Vec3 normal) {
        // Tests rope to several points in a row; the trace adds the point to any failure reported
        // from inside this helper.
        SCOPED_TRACE(testing::PrintToString(point));
        ASSERT_TRUE(bot->aimAt(point));
        ASSERT_TRUE(hook->wouldHold(hook->castAimRay()));
        // Kept before the throw: once the runner has moved, the same ray would strike somewhere
        // else.
        const Vec3 aimed = hook->castAimRay().point;
        ASSERT_TRUE(bot->throwRope());
        ASSERT_TRUE(comesToStandOn(normal));
        EXPECT_TRUE(isNear(runner->position(), aimed, 1.5f));
    }

    bool moveAlong(Vec3 way, const std::function<bool()>& done, float maxSeconds = 15) {
        return bot->moveUntil([&] { return way; }, done, maxSeconds);
    }

    List<Vec3> roofs; ///< The middles of the fight roofs, in running order. They are 18 m square.
    std::optional<RunnerBot> bot;
    Ref<SceneObject> runner;
    Ref<GrapplingHook> hook;
};

TEST_F(RopePlay, TheWholeCourseCanBeRopedAndCrawledInEveryDistrict) {
    for (int district = 1; district <= 5; ++district) {
        openCity(district);
        for (const Vec3 roof : roofs)
            ASSERT_TRUE(bot->reachRoof(roof, 15)) << "district " << district << ", roof at " << roof.y;
        // On the last roof the runner must be back on its feet, not still in the wall's animation.
        EXPECT_FALSE(crawls());
    }
}

TEST_F(RopePlay, AThrowAtTheSkyComesBackAndTheNextOneHolds) {
    openCity();
    const Vec3 start = runner->position();
    ASSERT_TRUE(bot->aimAt(start + Vec3{10, 15, 5}));
    EXPECT_FALSE(hook->wouldHold(hook->castAimRay()));
    // A throw that catches nothing still counts as thrown; it runs its course and leaves the
    // runner in place.
    ASSERT_TRUE(bot->throwRope());
    step(5);
    EXPECT_TRUE(bot->standsOn(Vec3::up));
    EXPECT_TRUE(isNear(runner->position(), start, 0.1f));
    EXPECT_EQ(runner->get<Animator>()->controller(), runner->get<switch_>()->SimpleAnimator);

    ropeOnto({8.5f, 20, 20}, Vec3::left);
    step(20);
    EXPECT_TRUE(crawls());
}

TEST_F(RopePlay, TheRunnerSticksWhateverTheAngleOfThePull) {
    // The points lie close to borders or far off to the side. The first, at 27.7, is just below
    // the roof at 28; the second, at z = 12, is a metre from the corner at z = 11.
    const struct {
        Vec3 point, normal;
    } pulls[] = {{{8.5f, 27.7f, 20}, Vec3::left},
                 {{8.5f, 20.5f, 12}, Vec3::left},
                 {{8.5f, 24, 28.7f}, Vec3::left},
                 {{12, 24, 11}, Vec3::back},
                 {{-17.5f, 30, 39}, Vec3::back}};
    for (const auto& pull : pulls) {
        // Each pull starts from the same roof, so that the angle depends on the point alone.
        openCity();
        ropeOnto(pull.point, pull.normal);
    }
}

TEST_F(RopePlay, TheRopeLeadsFromWallToWallAndDownToTheStreet) {
    openCity();
    ropeOnto({8.5f, 22, 22}, Vec3::left);
    ropeOnto({-8.5f, 28, 45}, Vec3::right);
    ropeOnto({8.5f, 10, 66}, Vec3::left);
    // The street is a face like any other, with its normal up, and the next throw starts from it.
    ropeOnto({-2, 0, 60}, Vec3::up);
    ropeOnto({-8.5f, 14, 52}, Vec3::right);
    EXPECT_TRUE(bot->reachRoof(roofs[1], 15));
}

TEST_F(RopePlay, TheRunnerCrawlsOverAnEdgeDownToTheStreetUpAWallAndRoundItsCorner) {
    openCity();
    // The same slanting direction serves twice: its part to the right leads over the roof's edge,
    // its downward part along the wall to the street.
    ASSERT_TRUE(moveAlong({1, -1, 0}, [&] { return bot->standsOn(Vec3::right); }));
    ASSERT_TRUE(moveAlong({1, -1, 0}, [&] { return bot->standsOn(Vec3::up); }));
    EXPECT_NEAR(runner->position().y, 0, 0.1f);

    ASSERT_TRUE(bot->moveUntil(
        [&] {
            return Vec3{8.5f, 0, 16} - runner->position();
        },
        [&] { return runner->position().x > 6; }));
    // Pushing to the right presses the runner against the wall, and the upward part then makes it
    // climb.
    ASSERT_TRUE(moveAlong({1, 1, 0}, [&] { return runner->position().y > 5; }));
    EXPECT_TRUE(bot->standsOn(Vec3::left));
    ASSERT_TRUE(moveAlong({1, 0, -1}, [&] { return bot->standsOn(Vec3::back); }));
    EXPECT_TRUE(bot->reachRoof(roofs[0], 15));
}

TEST_F(RopePlay, AJumpFallsBackToTheWallAndOneOffTheRoofEndsInTheStreet) {
    openCity();
    ropeOnto({8.5f, 20, 20}, Vec3::left);
    step(30);
    press("Space");
    // The wall is at x = 8.5, so below 7.8 the runner has really left it before it is expected
    // back.
    EXPECT_TRUE(stepUntil([&] { return runner->position().x < 7.8f; }, 1));
    ASSERT_TRUE(comesToStandOn(Vec3::left));

    ASSERT_TRUE(bot->reachRoof(roofs[0], 15));
    ASSERT_TRUE(moveAlong(Vec3::left, [&] { return runner->position().x < 10; }));
    // Space stays down while the runner moves left, so it leaves the roof in a jump and doesn't
    // crawl down the wall.
    drive("key Space down");
    ASSERT_TRUE(moveAlong(Vec3::left, [&] { return runner->position().y < 0.5f; }));
    drive("key Space up");
    ASSERT_TRUE(comesToStandOn(Vec3::up));
    EXPECT_TRUE(bot->reachRoof(roofs[1], 30));
}

TEST_F(RopePlay, RandomThrowsAlwaysEndOnTheSurfaceAimedAtAndLeaveAWayBack) {
    // The fixed seed gives the same directions on each run, so a failure can be repeated.
    RandomSource random(1);
    for (int district = 1; district <= 5; ++district) {
        openCity(district);
        // Only directions that lead to a throw are counted; those skipped below are replaced by
        // new ones until eight throws are made.
        for (int pulls = 0; pulls < 8;) {
            const Vec3 way = random.onUnitSphere();
            // Leaves out directions within about 26 degrees of the runner's up or down.
            if (std::abs(dot(way, runner->up())) > 0.9f) continue;
            ASSERT_TRUE(bot->aimAt(hook->Hook->position() + way * 100));
            step(10);
            const RayHit aim = hook->castAimRay();
            // Near an edge the runner may end on the neighbouring face, so only hits well inside a
            // face are used.
            if (!hook->wouldHold(aim) || isAtAnEdge(aim)) continue;
            ++pulls;
            ASSERT_TRUE(bot->throwRope());
            step(45);
            // The random face has no normal known beforehand, so the runner's own up is taken; the
            // distance below ties the landing to the point aimed at.
            EXPECT_TRUE(comesToStandOn(runner->up())) << district << ", pull " << pulls;
            EXPECT_TRUE(isNear(runner->position(), aim.point, 2)) << district << ", pull " << pulls;
        }
        // The throws may have ended far from the first roof, hence the long limit.
        EXPECT_TRUE(bot->reachRoof(roofs[0], 120)) << district;
    }
}

TEST_F(RopePlay, AJumpOverTheTopOfAWallEndsOnTheRoof) {
    for (const float height : {24.f, 25.f, 26.f, 27.f}) {
        openCity();
        ropeOnto({8.5f, 21, 20}, Vec3::left);
        ASSERT_TRUE(moveAlong(Vec3::up, [&] { return runner->position().y > height; }));
        // Held through the jump, so that the runner keeps moving up and over the edge at 28 from
        // each of the four heights.
        drive("key W down");
        press("Space", 30);
        EXPECT_TRUE(comesToStandOn(Vec3::up, 4)) << height;
        EXPECT_NEAR(runner->position().y, 28, 0.4f) << height;
        drive("key W up");
    }
}

TEST_F(RopePlay, TheMouseAndThePadThrowToo) {
    openCity();
    drive("pad axis 0 0"); // Plugs it in.
    step(20);
    for (const std::string control : {"key Mouse0", "pad button 5"}) {
        drive("{} down", control);
        step(2);
        EXPECT_TRUE(hook->isInUse()) << control;
        drive("{} up", control);
        // The rope must be at rest again before the next control is tried, or that one would find
        // it in use.
        ASSERT_TRUE(stepUntil([&] { return !hook->isInUse(); }));
        step(60);
    }
}

TEST_F(RopePlay, APullThatIsCutShortGivesBodyAndCameraBack) {
    openCity();
    ASSERT_TRUE(bot->aimAt({8.5f, 24, 20}));
    press("Q");
    ASSERT_TRUE(stepUntil([&] { return hook->hooked; }));
    step(5);
    // During the pull a second camera is the main one. Returning the hook must switch back and
    // free the body at once, as no frame is stepped in between.
    EXPECT_EQ(Camera::main()->object, hook->MyNewBackCam);
    hook->ReturnHook();
    EXPECT_EQ(Camera::main()->object, hook->MyCamera);
    EXPECT_FALSE(runner->get<RigidBody>()->isKinematic());
}

TEST_F(RopePlay, AThrowSurvivesLeavingTheBuildingAndTheHookAtRestCatchesNothing) {
    openCity();
    ASSERT_TRUE(bot->reachRoof(roofs[0]));
    // The hook has not been thrown, so touching something it could hold on to must not start a
    // pull.
    hook->catchOn(findWithTag("sphere"));
    EXPECT_FALSE(hook->hooked);

    ASSERT_TRUE(bot->aimAt(roofs[1] + Vec3::down * 3));
    // The aim points below the next roof's edge while the runner still sticks to its own roof; the
    // jump then takes it off that surface just before the throw.
    ASSERT_TRUE(runner->get<switch_>()->StickedWithWall);
    press("Space");
    press("Q");
    EXPECT_TRUE(stepUntil([&] { return hook->hooked; }, 2));
}

TEST_F(RopePlay, AThrowThatAFightInterruptsDoesNotBlockTheRope) {
    openCity();
    press("Q");
    // Switching the runner off for a frame breaks the throw at its start; the rope must not stay
    // marked as in use afterwards.
    runner->setActive(false);
    step();
    runner->setActive(true);
    step(30);
    ropeOnto({8.5f, 20, 20}, Vec3::left);
}

TEST_F(RopePlay, NeitherViewNorBodyJumpsAndTheRunnerLandsCrawlingAtFullSpeed) {
    openCity();
    ASSERT_TRUE(bot->aimAt({8.5f, 21, 20}));
    Vec3 eye = hook->MyCamera->position();
    // Runs after each of the bot's frames. std::exchange hands back the camera's last position and
    // stores the new one, so each check spans a single frame.
    bot->afterFrame = [&] {
        const Vec3 now = Camera::main()->object->position();
        EXPECT_LT(distance(std::exchange(eye, now), now), 0.8f); // The pull alone is 0.47 m a frame.
    };
    ASSERT_TRUE(bot->throwRope());
    step(10);
    // Checked frame by frame, because a short fall back to the running animation would not show at
    // the end.
    for (int frame = 0; frame < 40; ++frame, step())
        ASSERT_TRUE(crawls()) << frame;
    const float landed = runner->position().y;
    press("W", 60);
    EXPECT_GT(runner->position().y, landed + 3);

    // The camera's limit holds for the first throw only; the second, from wall to wall, is
    // measured by how far the body turns in a frame.
    bot->afterFrame = nullptr;
    ASSERT_TRUE(bot->aimAt({-8.5f, 28, 45}));
    Vec3 up = runner->up();
    bot->afterFrame = [&] { EXPECT_LT(angleBetween(std::exchange(up, runner->up()), runner->up()), 25); };
    ASSERT_TRUE(bot->throwRope());
}

TEST_F(RopePlay, TheViewLiftsToTheHorizonAsTheRunnerComesOverTheEdge) {
    openCity();
    ropeOnto({8.5f, 24, 20}, Vec3::left);
    drive("key W down");
    // The wall's face is at x = 8.5, so here the runner is 3 m in on the roof and the view has had
    // time to level. The limit of 0.15 allows about 9 degrees of tilt.
    ASSERT_TRUE(stepUntil([&] { return runner->position().x > 11.5f; }));
    EXPECT_NEAR(hook->MyCamera->forward().y, 0, 0.15f);
}

TEST_F(RopePlay, TheDirectThrowFliesAtOnceAndHoldsOnlyOnWalls) {
    for (const std::string tag : {"sphere", "HookAble"}) {
        openCity();
        ASSERT_TRUE(bot->aimAt({8.5f, 24, 20}));
        // The struck object is given the tag under test, so the same wall serves once as one that
        // holds and once as one that doesn't.
        hook->castAimRay().object->setTag(tag);
        hook->HookButtonPressed();
        step(2);
        EXPECT_GT(distance(hook->Hook->position(), runner->position()), 3);
        ASSERT_TRUE(stepUntil([&] { return !hook->isInUse(); }));
        // With the first tag the runner ends on the wall, with the second it is back upright.
        EXPECT_TRUE(comesToStandOn(tag == "sphere" ? Vec3::left : Vec3::up));
    }
}

TEST_F(RopePlay, TheReticleHidesAndTheRopeRestsWhileAimingOrUsingADevice) {
    openCity();
    const Ref<Image> reticle = at("Player/Managers/Canvas/Rope Reticle")->get<Image>();
    // Each toggle turns its state on at the first call and off at the second. The second one keeps
    // its own flag, which the mutable lambda carries from call to call.
    const std::function<void()> toggles[] = {
        [&] { press("Mouse1"); },
        [&, inUse = false]() mutable { runner->get<playerController>()->setUsingDeviceState(inUse = !inUse); }};
    for (const auto& toggle : toggles) {
        toggle();
        step(20);
        EXPECT_FALSE(reticle->isEnabled());
        EXPECT_FALSE(bot->throwRope());
        toggle();
        step(60);
        EXPECT_TRUE(reticle->isEnabled());
    }
}

} // namespace
} // namespace game
