#include "support/range_player_test.h"

namespace game {
namespace {

using Range = RangePlayerTest;

/// The leaf's turn about its hinge, in degrees, positive as it opens.
float doorOpening(Ref<SceneObject> station) {
    return -signedAngle(Vec3::forward, station->find("Door/Hinge/Leaf")->localRotation() * Vec3::forward, Vec3::up);
}

TEST_F(Range, TheDoorOpensAndClosesWithTheUseKey) {
    openStation("Pierce and Pin", {0, 0, 1});
    walkTo(4.2f);
    press("E");
    stepSeconds(1);
    EXPECT_NEAR(doorOpening(station), 95, 1); // range/door_open
    press("E");
    stepSeconds(1);
    EXPECT_NEAR(doorOpening(station), 0, 1);
}

} // namespace
} // namespace game
