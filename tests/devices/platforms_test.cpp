/*
 * Steps moving platforms and force zones through time and checks where objects end up or how fast
 * they go. The tests share no state: each builds its objects from JSON, steps the game and calls
 * the component's own methods. Expected values follow from the speeds, delays and amounts in that
 * JSON. Contacts and zone entries are reported by direct calls, so no test has to steer a body
 * into place.
 */
#include "devices/platforms/add_force_to_object_system.h"
#include "devices/platforms/falling_platform.h"
#include "devices/platforms/move_object.h"
#include "devices/platforms/move_object_smoothly_system.h"
#include "devices/platforms/rotate_objects.h"
#include "devices/platforms/rotating_platform.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

#include <numbers>

namespace game {
namespace {

using Platforms = GameTest;

TEST_F(Platforms, ASwingingObjectStandsHalfItsAmountAwayAtTimeZeroAndSwingsThroughItsStart) {
    const auto swing = make(R"({"position": [0, 5, 0], "components": {"moveObject": {"speed": 3.14159265,
        "moveAmount": 2, "direction": [1, 0, 0]}}})");
    step();
    const float start = Clock::now();
    // Half of the amount 2 is 1, and a speed of pi gives a period of 2 s, so x is cos(pi * t): 1
    // at time zero, 0 at 0.5 s and -1 at 1 s. The clock is read after the step, to match the
    // position just set.
    EXPECT_NEAR(swing->position().x, std::cos(start * std::numbers::pi_v<float>), 1e-3f);
    ASSERT_TRUE(stepUntil([&] { return swing->position().x < -0.99f; }));
    EXPECT_NEAR(swing->position().y, 5, 1e-4f);
    swing->get<moveObject>()->disableMovement();
    const Vec3 stopped = swing->position();
    stepSeconds(0.5f);
    EXPECT_EQ(swing->position(), stopped);
}

TEST_F(Platforms, AGlideSlowsNearItsTargetAndTheCurrentNameOrAnUnknownOneMovesNothing) {
    const auto glider = make(R"({"components": {"moveObjectSmoothlySystem": {"objectPositionStateInfoList": [
        {"Name": "Up", "targetPosition": [0, 4, 0], "movementSpeed": 2},
        {"Name": "Here", "targetPosition": [0, 0, 0], "movementSpeed": 0}]}}})");
    const auto glide = glider->get<moveObjectSmoothlySystem>();
    step();
    glide->moveObjectToPosition("Up");
    stepSeconds(0.5f);
    // The glide starts at height 0, so this height is also the distance covered. At a steady speed
    // the second half second would add just as much.
    const float firstHalfSecond = glider->localPosition().y;
    stepSeconds(0.5f);
    EXPECT_GT(firstHalfSecond, glider->localPosition().y - firstHalfSecond) << "it slows down";
    glide->stopMoveObjectToPositionRoutine();
    const float stopped = glider->localPosition().y;
    // "Up" is still the current name although its routine was stopped, so asking for it again
    // starts nothing. "Nowhere" matches no entry in the list.
    glide->moveObjectToPosition("Up");
    glide->moveObjectToPosition("Nowhere");
    stepSeconds(0.5f);
    EXPECT_EQ(glider->localPosition().y, stopped);

    glide->moveObjectToPosition("Here");
    step();
    EXPECT_EQ(glider->localPosition(), Vec3()) << "no speed: there at once, not NaN";
}

TEST_F(Platforms, AStepPlatformTurnsPausesAndStopsWhereItIsWhenSwitchedOff) {
    const auto table = make(R"({"components": {"rotatingPlatform": {"rotationSpeed": 1, "rotationDelay": 1,
        "rotationAmount": 90, "rotationAxis": [0, 1, 0]}}})");
    // The checks fall at 1.1 s, 1.9 s and 2.5 s: just after the first turn of 90 degrees, late in
    // the 1 s pause, and in the middle of the second turn.
    stepSeconds(1.1f);
    EXPECT_NEAR(table->eulerAngles().y, 90, 0.01f);
    stepSeconds(0.8f);
    EXPECT_NEAR(table->eulerAngles().y, 90, 0.01f) << "pausing";
    stepSeconds(0.6f);
    const float midTurn = table->eulerAngles().y;
    EXPECT_GT(midTurn, 100);
    table->get<rotatingPlatform>()->setRotationActiveState(false);
    // Two seconds would be enough to finish the turn, so an unchanged angle shows that it was cut
    // short.
    stepSeconds(2);
    EXPECT_NEAR(table->eulerAngles().y, midTurn, 0.01f);
    table->get<rotatingPlatform>()->setRotationActiveState(true);
    stepSeconds(1.1f);
    // Switched on again, the platform makes a full turn from where it stands. Stopped at 135
    // degrees, for example, it would go to 225 and not to 180.
    EXPECT_NEAR(table->eulerAngles().y, midTurn + 90, 0.05f);
}

TEST_F(Platforms, ASpinnerSpeedsUpByTenthsAndEasesBackToRestWhileItSpins) {
    const auto wheel = make(R"({"components": {"rotateObjects": {"direccion": [0, 0, 90]}}})");
    const auto spin = wheel->get<rotateObjects>();
    spin->increaseRotationSpeedTenPercentage();
    spin->increaseRotationSpeedTenPercentage();
    // Each call multiplies the speed by 1.1, so 1 becomes 1.1 and then 1.21. Adding a tenth of the
    // first speed twice would give 1.2.
    EXPECT_NEAR(spin->speed, 1.21f, 1e-5f);
    stepSeconds(0.5f);
    // 90 degrees a second at speed 1.21 for half a second makes 54.45 degrees.
    EXPECT_NEAR(wheel->localEulerAngles().z, 90 * 1.21f * 0.5f, 1);
    spin->disableRotation();
    spin->resetRotation();
    stepSeconds(5);
    // The comparison is exact, so the way back has to end on the start rotation itself and not
    // just near it.
    EXPECT_EQ(wheel->localRotation(), Quat());
}

TEST_F(Platforms, AForceZonePushesItsBodiesByKindAndDropsThoseThatAreGone) {
    const auto zone = make(R"({"components": {"addForceToObjectSystem": {"forceDirection": ".",
        "forceAmountCharacters": 3, "forceModeCharacters": "velocityChange", "forceAmountRegularObjects": 1,
        "forceModeRegularObjects": "velocityChange"}}})");
    const auto push = zone->get<addForceToObjectSystem>();
    const auto player = make(R"({"tag": "Player", "components": {"RigidBody": {"useGravity": false},
        "SphereCollider": {}}})");
    const auto box = make(R"({"position": [5, 0, 0], "components": {"RigidBody": {"useGravity": false},
        "SphereCollider": {}}})");
    push->addNewObject(player);
    push->addNewObject(player);
    push->addNewObject(box);
    push->addNewObject(make(R"({"name": "No Body"})"));
    // Four calls leave two entries: the player is listed once however often it is added, and an
    // object without a RigidBody is not listed.
    ASSERT_EQ(push->rigidbodyInfoList.size(), 2);
    step();
    step();
    // The velocity changes are 3 for the player and 1 for the box, so the speeds stand at about 3
    // to 1, and 2.5 leaves some room. Two bodies at rest would fail the check as well.
    EXPECT_GT(player->get<RigidBody>()->velocity().z, 2.5f * box->get<RigidBody>()->velocity().z);
    destroyNow(box);
    step();
    EXPECT_EQ(push->rigidbodyInfoList.size(), 1) << "a destroyed body is dropped, not pushed";
    push->removeObject(player);
    EXPECT_FALSE(push->objectsDetected);
    push->addNewObject(player);
    destroyNow(player);
    step();
    EXPECT_FALSE(push->objectsDetected) << "nor does a zone whose last body is gone";
}

TEST_F(Platforms, AFallenPlatformReturnsOnlyAfterLyingStill) {
    const auto slab = make(R"({"position": [0, 10, 0], "components": {"RigidBody": {"kinematic": true},
        "BoxCollider": {"size": [2, 0.2, 2]}, "fallingPlatform": {"fallInTime": true, "fallDelay": 0.5,
        "timeToBackInPosition": 1, "movementSpeed": 5}}})");
    const auto fall = slab->get<fallingPlatform>();
    const auto player = make(R"({"tag": "Player"})");
    step();
    fall->onContactEnter({.object = player});
    stepSeconds(0.4f);
    fall->onContactExit({.object = player});
    fall->onContactEnter({.object = player});
    stepSeconds(0.4f);
    // 0.8 s have passed since the first contact, but only 0.4 s since the second, which is less
    // than the delay of 0.5 s. The next 0.2 s bring it to 0.6 s.
    EXPECT_FALSE(fall->platformFallen) << "stepping on again starts the time anew";
    stepSeconds(0.2f);
    ASSERT_TRUE(fall->platformFallen);
    stepSeconds(1.5f);
    EXPECT_TRUE(fall->platformFallen) << "it is still falling fast";
    // A kinematic body no longer falls, so this holds the slab still in mid-air as if it had
    // landed, and the 1 s before its return can run out.
    slab->get<RigidBody>()->setKinematic(true);
    ASSERT_TRUE(stepUntil([&] { return fall->movePlatformToPosition; }, 3));
    ASSERT_TRUE(stepUntil([&] { return !fall->movePlatformToPosition; }));
    // The return may end a little short of the start height, so the check allows just over 0.01.
    EXPECT_NEAR(slab->position().y, 10, 0.011f);
}

} // namespace
} // namespace game
