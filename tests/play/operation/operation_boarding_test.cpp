#include "operation_play.h"

#include "ai/brain/find_objectives_system.h"
#include "ai/navigation/ai_nav_mesh.h"
#include "foundation/devices/using_devices_system.h"

namespace game {
namespace {

// The car may refuse the scout a seat; his devices switched off are such a refusal. Refused, he is not taken for
// aboard: he walks on, the boxes that show him in the car stay hidden, his tries, one a frame, list the car only
// once, and once the car would take him he gets in.
TEST_F(Operation, AScoutRefusedBySeatsIsNotCountedAboardAndBoardsOnceTaken) {
    ASSERT_NO_FATAL_FAILURE(getIn());
    ASSERT_NO_FATAL_FAILURE(playToTheSave());
    ASSERT_NO_FATAL_FAILURE(continueTheSavedGame());
    ASSERT_NO_FATAL_FAILURE(leaveTheStrongroom());

    const Ref<SceneObject> scout = at("Strongroom/Scout/Character"); // his path goes with him into the car
    const auto brain = scout->get<findObjectivesSystem>();
    const auto following = scout->get<AINavMesh>();
    const auto devices = scout->get<usingDevicesSystem>();
    const Ref<SceneObject> boxes = at("Yard/Scout Aboard");
    devices->canUseDevices = false;

    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    ASSERT_TRUE(stepUntil([&] { return !following->isFollowingTarget(); }, 15)) << "he comes up to the car";
    stepSeconds(2); // time enough to have got in, were he let
    picture("scout_refused");
    EXPECT_FALSE(aboard(scout));
    EXPECT_FALSE(brain->characterOnVehicle) << "not counted as riding";
    EXPECT_FALSE(following->navMeshPaused) << "he goes on following";
    EXPECT_FALSE(boxes->isActive()) << "no boxes for a scout left outside";
    EXPECT_EQ(devices->deviceList.size(), 1) << "the car, listed once however often he has tried it";

    devices->canUseDevices = true;
    ASSERT_TRUE(stepUntil([&] { return aboard(scout); }, 5)) << "he tries again and gets in";
    EXPECT_TRUE(brain->characterOnVehicle);
    EXPECT_TRUE(following->navMeshPaused);
    EXPECT_TRUE(boxes->isActive());
}

} // namespace
} // namespace game
