#include "operation_play.h"

#include "platform/ui/text.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

// The getaway's steps count only with the scout in the car, as its panel tells. Told to wait, he stays behind, and
// the car driven into the box that takes it is not taken. Out again, the player tells him to follow and gets back
// in; the scout walks up and sits down beside him, and the car, which stands in the box, is taken there and then.
TEST_F(Operation, TheCarIsTakenOnlyWithTheScoutInItAndThenTheGateWins) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());
    const auto getaway = missionAt("Getaway");
    EXPECT_THAT(getaway->currentObjectiveDescriptionText->text, testing::HasSubstr("scout"))
        << "the panel asks for him";

    const Ref<SceneObject> scout = at("Strongroom/Scout/Character"); // his path goes with him into the car
    ASSERT_NO_FATAL_FAILURE(orderTheScout("Wait"));
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    const Ref<SceneObject> body = at("Yard/Car/Body");
    const Vec3 taken = at("Yard/Scout Aboard/Car Taken")->position();
    constexpr float creep = 2; // m/s, to stop in the box
    ASSERT_TRUE(bot->driveUntil(
        body, taken, [&] { return distance(body->position().withY(0), taken.withY(0)) < 0.5f; }, creep));
    drive("key C down");
    stepSeconds(2);
    drive("key C up");
    step(2);
    EXPECT_FALSE(aboard(scout)) << "he waits where he was told";
    EXPECT_EQ(stepsDone("Getaway"), 0) << "the car is not taken without him";

    bot->use();
    ASSERT_TRUE(stepUntil([&] { return !body->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2)) << "out";
    ASSERT_NO_FATAL_FAILURE(orderTheScout("Follow"));
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    ASSERT_TRUE(stepUntil([&] { return aboard(scout); }, 20)) << "he comes to the car and gets in";
    ASSERT_TRUE(stepUntil([&] { return stepsDone("Getaway") == stepNumber("Car", "Getaway"); }, 1))
        << "the car, in the box, is taken as he sits down";
    picture("scout_aboard");
    ASSERT_TRUE(
        bot->driveUntil(body, at("Yard/Scout Aboard/Way Out")->position(), [&] { return getaway->objectiveComplete; }))
        << "out through the gate with him: a win";
}

} // namespace
} // namespace game
