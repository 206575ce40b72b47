/*
 * Runs a platform along three markers on the x axis and checks where it is after computed times.
 * The helpers build the course from shared timings plus extra settings, and record the markers at
 * which it stands. Starting takes two waits before it leaves A, as the first marker of the way is
 * the one it already stands on. Trigger, button and detection calls are made directly by the
 * tests, and the waits are sums of pause, travel and a small margin.
 */
#include "devices/platforms/waypoint_platform.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Markers A, B and C lie 2 m apart; the platform moves 4 m a second and waits half a second before each leg.
constexpr float gap = 2;
constexpr float speed = 4;
// One leg takes 2 / 4 = 0.5 s of travel after this wait, so about a second in all.
constexpr float wait = 0.5f;

class WaypointPlatforms : public GameTest {
protected:
    // The settings are pasted in after the last value of the component, so a text that is not
    // empty must begin with a comma.
    Ref<waypointPlatform> build(const std::string& settings) {
        const auto root = make(fmt::format(R"({{"name": "Course", "children": [
            {{"name": "A"}}, {{"name": "B", "position": [{}, 0, 0]}}, {{"name": "C", "position": [{}, 0, 0]}},
            {{"name": "Platform", "components": {{"BoxCollider": {{"trigger": true}}, "waypointPlatform": {{
              "wayPoints": ["../A", "../B", "../C"], "movementSpeed": {}, "waitTimeBetweenPoints": {} {}}}}}}}]}})",
                                           gap, 2 * gap, speed, wait, settings));
        platform = root->find("Platform");
        return platform->get<waypointPlatform>();
    }
    /// Which marker the platform stands on at each moment it has stood still for a while.
    std::vector<std::string> stops(int count) {
        std::vector<std::string> seen;
        while (static_cast<int>(seen.size()) < count) {
            stepSeconds(wait / 2);
            const float x = platform->position().x;
            // A sample within 5 cm of a marker gets its letter. One taken in the middle of a leg,
            // such as x = 1, matches none and is skipped, as is a repeat of the marker last noted.
            const std::string at = x < 0.05f ? "A" : std::abs(x - gap) < 0.05f ? "B" : std::abs(x - 2 * gap) < 0.05f ? "C" : "";
            if (!at.empty() && (seen.empty() || seen.back() != at)) seen.push_back(at);
            // Waits for the platform to move off before sampling again. If it stands still for 3 s
            // the loop ends, so a platform that has stopped gives a short list, not an endless
            // test.
            if (!stepUntil([&] { return std::abs(platform->position().x - x) > 0.01f; }, 3)) break;
        }
        return seen;
    }
    Ref<Collider> rider() { return make(R"({"tag": "Player", "components": {"SphereCollider": {}}})")->get<Collider>(); }

    Ref<SceneObject> platform;
};

TEST_F(WaypointPlatforms, PassesAlternateAndFireTheEventsOfTheCountReached) {
    // The entries are out of order on purpose of the check: each is matched by its own count, not
    // by its position in the list.
    const auto course = build(R"(, "repeatWaypoints": true, "useEventOnWaypointReached": true,
        "eventOnWaypointReachedList": [{"waypointToReach": 3}, {"waypointToReach": 1}])");
    int third = 0;
    course->eventOnWaypointReachedList[0].eventOnWaypoint.subscribe(course, [&] { ++third; });
    EXPECT_EQ(stops(5), (std::vector<std::string>{"A", "B", "C", "B", "A"}));
    // The count starts again with each pass: A, B, C makes C the third, and C, B, A makes A the
    // third.
    EXPECT_EQ(third, 2) << "the third marker of each pass, C and then A";
    EXPECT_TRUE(course->movingForward);
}

TEST_F(WaypointPlatforms, OnlyARiderMovesItAndTheFirstToStepOffStopsItThere) {
    const auto course = build(R"(, "stopIfPlayerOutSide": true)");
    stepSeconds(1);
    EXPECT_EQ(platform->position().x, 0);
    const auto first = rider(), second = rider();
    course->onTriggerEnter(first);
    course->onTriggerEnter(second);
    // 1.2 s covers the two waits of 0.5 s and 0.2 s of travel, so the platform is caught about 0.8
    // m on its way to B.
    stepSeconds(2 * wait + 0.2f);
    course->onTriggerExit(first);
    const float stoppedAt = platform->position().x;
    EXPECT_GT(stoppedAt, 0);
    stepSeconds(1);
    EXPECT_EQ(platform->position().x, stoppedAt) << "though the other still rides";
    EXPECT_FALSE(first->object->parent());

    course->onTriggerEnter(first);
    // From about 0.8 m the rest is (2 - 0.8) / 4 = 0.3 s, after a new wait of 0.5 s and with 0.1 s
    // to spare.
    stepSeconds(wait + (gap - stoppedAt) / speed + 0.1f);
    EXPECT_NEAR(platform->position().x, gap, 0.01f) << "on toward the same marker after a fresh wait";
}

TEST_F(WaypointPlatforms, SomethingBelowSendsItBackToTheFirstMarkerOfItsWay) {
    const auto course = build(R"(, "tagToCheckBelow": ["enemy"])");
    // 1.7 s is enough to reach B, the second marker, but not to leave it, so the count is 2 and
    // the platform stands near x = 2.
    stepSeconds(2 * wait + gap / speed + 0.2f);
    ASSERT_EQ(course->currentPlatformIndex, 2);
    course->addObjectDetectedBelow(make(R"({"name": "Pebble"})"));
    EXPECT_EQ(course->currentPlatformIndex, 2) << "neither listed nor a body";
    course->addObjectDetectedBelow(make(R"({"tag": "enemy"})"));
    const float from = platform->position().x;
    // The way back is timed from where it was when detected: 0.5 s of wait, then 2 / 4 = 0.5 s of
    // travel to A.
    stepSeconds(wait + from / speed + 0.1f);
    EXPECT_NEAR(platform->position().x, 0, 0.01f) << from;
}

TEST_F(WaypointPlatforms, AButtonSendsItEitherWayFromTheSameCountAndItsTriggerTakesNobody) {
    const auto course = build(R"(, "useJustToMovePlatform": true)");
    stepSeconds(1);
    EXPECT_EQ(platform->position().x, 0) << "a button platform waits";
    course->activetMovementByButton();
    stepSeconds(2 * wait + gap / speed + 0.1f);
    EXPECT_NEAR(platform->position().x, gap, 0.01f);
    // The same call is used for the way out and the way back; the platform turns the path round
    // itself.
    course->activetMovementByButton();
    stepSeconds(wait + 1);
    EXPECT_NEAR(platform->position().x, 0, 0.01f) << "the reversed path from count 2 begins at A";

    const auto passenger = rider();
    course->onTriggerEnter(passenger);
    EXPECT_FALSE(passenger->object->parent());
}

TEST_F(WaypointPlatforms, AFollowerMirrorsTheLeadersTravelOnlyWhileItMoves) {
    const auto leader = build("");
    const auto follower = make(R"({"position": [0, 10, 0], "components": {"waypointPlatform": {
        "plataformActive": false, "mirrorPlatformMovement": true, "mirrorMovementDirection": [0, -1, 0]}}})");
    leader->mirrorPlatformMovement = true;
    leader->platformToMirror = follower->get<waypointPlatform>();
    // The link is set on both sides: the leader knows whom to move, and the follower knows whom it
    // mirrors.
    follower->get<waypointPlatform>()->platformToMirror = leader;
    step();
    leader->checkMovementRoutine(true);
    stepSeconds(2 * wait + gap / speed + 0.1f);
    // The leader's 2 m along x become 2 m along the follower's own direction, straight down, so
    // its height goes from 10 to 8.
    EXPECT_NEAR(follower->position().y, 10 - gap, 0.02f);
    leader->stopPlatformMovement();
    leader->checkMovementRoutine(false);
    stepSeconds(1);
    EXPECT_NEAR(follower->position().y, 10 - gap, 0.02f);
}

} // namespace
} // namespace game
