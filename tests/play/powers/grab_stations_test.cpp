// Dragging, at its station in the range.

#include "powers/abilities/drag_object_system.h"
#include "support/range_player_test.h"

namespace game {
namespace {

using GrabStations = RangePlayerTest;

TEST_F(GrabStations, TheCartTurnsSquareToThePlayerFollowsTheWalkAndIsLetGo) {
    openStation("Cart", {0, 0, -3.5f});
    const auto cart = station->find("Cart")->get<dragObjectSystem>();
    walkTo(-2.1f);
    press("E");
    ASSERT_TRUE(cart->objectGrabbed);
    ASSERT_TRUE(stepUntil([&] { return !cart->adjustingObjectPosition; }, 3));
    // It stood turned 160 degrees from the player's line to it, so it turns its handle end to the player.
    EXPECT_NEAR(std::abs(cart->extraAngle), 180, 1e-3f);

    const float before = station->pointToLocal(cart->object->position()).z;
    drive("key S down");
    stepSeconds(1.5f);
    drive("key S up");
    EXPECT_LT(station->pointToLocal(cart->object->position()).z, before - 1) << "pulled back with the walk";
    EXPECT_NEAR(distance(cart->object->position(), hero->position()), 1.5f, 0.4f);

    press("E");
    EXPECT_FALSE(cart->objectGrabbed);
}

} // namespace
} // namespace game
