#include "foundation/motor/player_controller.h"
#include "movement/ledge/climb_ledge_system.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// A block three metres high, with its near face at z = 0.6.
class Ledge : public PlayerOnFloor {
protected:
    Ledge() { ledges->setClimbLedgeActiveState(true); }

    void hangFromIt() {
        press("Space");
        ASSERT_TRUE(stepUntil([&] { return ledges->climbingLedge; }, 2));
        stepSeconds(1);
    }

    Ref<SceneObject> block = make(R"({"name": "Block", "position": [0, 1.5, 3.6],
        "components": {"BoxCollider": {"size": [6, 3, 6]}}})");
    Ref<climbLedgeSystem> ledges = character->get<climbLedgeSystem>();
    Ref<playerController> motor = character->get<playerController>();
};

TEST_F(Ledge, IsCaughtAndClimbed) {
    hangFromIt();
    EXPECT_TRUE(isNear(character->position(), {0, 1.05f, 0.24f}, 0.08f));
    press("W", 3);
    stepSeconds(1.7f);
    EXPECT_FALSE(motor->canPlayerMove());
    stepSeconds(1);
    EXPECT_TRUE(motor->canPlayerMove() && motor->isPlayerOnGround());
    EXPECT_NEAR(character->position().y, 3, 0.1f);
}

TEST_F(Ledge, AZoneForbidsTheClimbButNotTheDrop) {
    make(R"({"name": "Zone", "layer": "Ignore Raycast", "components": {
        "SphereCollider": {"trigger": true, "radius": 6},
        "ledgeZoneSystem": {"tagToCheck": "Player", "ledgeZoneCanBeClimbed": false,
                            "climbLedgeForwardRayDistance": 1, "climbLedgeDownRayDistance": 1}}})");
    ledges->checkLedgeZoneDetectedByRaycast = false;
    hangFromIt();
    press("W", 10);
    EXPECT_FALSE(ledges->activateClimbAction);
    press("S", 3);
    stepSeconds(1);
    EXPECT_FALSE(ledges->climbingLedge);
    EXPECT_NEAR(character->position().y, 0, 0.1f);
}

TEST_F(Ledge, OnlyAWallCanBeGrabbedAndASecondPressLetsGo) {
    block->setLocalScale({1, 10, 1});
    press("Space", 10);
    press("R");
    EXPECT_TRUE(ledges->grabbingSurface);
    press("R");
    EXPECT_FALSE(ledges->grabbingSurface);
    stepSeconds(2);

    destroy(block);
    press("Space", 10);
    press("R");
    EXPECT_FALSE(ledges->grabbingSurface);
}

TEST_F(Ledge, ATapAtTheEdgeStepsDownToHang) {
    character->setPosition({0, 3, 5.5f});
    stepSeconds(1);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return ledges->surfaceToHangOnGroundFound; }, 2));
    drive("key W up");
    stepSeconds(1);
    ASSERT_TRUE(ledges->surfaceToHangOnGroundFound) << character->position().z;
    press("W", 3);
    ASSERT_TRUE(stepUntil([&] { return ledges->climbingLedge; }, 3)) << character->position().z;
    stepSeconds(1);
    EXPECT_TRUE(isNear(character->position().withX(0), {0, 1.05f, 6.96f}, 0.15f));
}

} // namespace
} // namespace game
