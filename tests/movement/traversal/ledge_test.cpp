/*
 * Drives a player against a solid block through key presses and frame steps, then reads the
 * outcome from the ledge and motor components. The fixture switches ledge climbing on and offers
 * one shared way into a hang, from which the tests climb, drop, move the block or switch climbing
 * off. Wall grabs use the same block stretched upwards. Timing matters throughout: a state is read
 * only after enough frames for the jump, pull or landing before it.
 */
#include "devices/parent_assigned_system.h"
#include "foundation/motor/player_controller.h"
#include "movement/ledge/climb_ledge_system.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// A block three metres high, with its near face at z = 0.6.
class Ledge : public PlayerOnFloor {
protected:
    Ledge() { ledges->setClimbLedgeActiveState(true); }

    // Jumps and waits up to two seconds for the grab, then one more second for the body to reach
    // its hold position. A failed ASSERT leaves only this helper, so the calling test still runs
    // on.
    void hangFromIt() {
        press("Space");
        ASSERT_TRUE(stepUntil([&] { return ledges->climbingLedge; }, 2));
        stepSeconds(1);
    }

    // The collider reaches from z = 0.6 to 6.6 and its top is at y = 3, the height expected after
    // a climb.
    Ref<SceneObject> block = make(R"({"name": "Block", "position": [0, 1.5, 3.6],
        "components": {"BoxCollider": {"size": [6, 3, 6]}}})");
    Ref<climbLedgeSystem> ledges = character->get<climbLedgeSystem>();
    Ref<playerController> motor = character->get<playerController>();
};

TEST_F(Ledge, TheClimbTakesTwoSecondsOrOneInFirstPerson) {
    // The second pass is the first-person one, because V is pressed at the end of the first.
    for (const float length : {2.f, 1.f}) {
        character->setPosition({});
        stepSeconds(1);
        hangFromIt();
        EXPECT_TRUE(isNear(character->position(), {0, 1.05f, 0.24f}, 0.08f));
        press("W", 3);
        // Checks about 0.2 s before the climb is due to end: 1.8 s into a climb of 2 s, or 0.8 s
        // into one of 1 s. The next full second then takes it past the end.
        stepSeconds(length - 0.2f);
        EXPECT_FALSE(motor->canPlayerMove());
        stepSeconds(1);
        EXPECT_TRUE(motor->canPlayerMove() && motor->isPlayerOnGround());
        EXPECT_NEAR(character->position().y, 3, 0.1f) << length;
        press("V");
    }
}

TEST_F(Ledge, AHangEndsWhenLedgesAreSwitchedOff) {
    ledges->adjustToHoldOnLedgePositionSpeed = 0; // Must arrive all the same.
    hangFromIt();
    EXPECT_NEAR(character->position().y, 1.05f, 0.08f);
    ledges->setClimbLedgeActiveState(false);
    EXPECT_TRUE(stepUntil([&] { return motor->canPlayerMove() && motor->isPlayerOnGround(); }, 2));
}

TEST_F(Ledge, AMovingLedgeCarriesItsClimberUntilTheDrop) {
    block->add<parentAssignedSystem>()->assignParent(block);
    ledges->setLedgeZoneFoundState(true);
    hangFromIt();
    block->moveBy({2, 0, 0});
    stepSeconds(0.5f);
    EXPECT_NEAR(character->position().x, 2, 0.1f);
    press("S", 3);
    // Both parents must be gone, or a later move of the block would still drag the player or the
    // hold zone along.
    EXPECT_FALSE(character->parent() || ledges->holdLedgeZone->parent());
}

TEST_F(Ledge, GrabsAreLimitedUntilTheNextLanding) {
    // Ten times the height puts the top at 1.5 + 15 = 16.5, far above a jump, so there is wall to
    // grab and no edge in reach.
    block->setLocalScale({1, 10, 1});
    ledges->grabSurfaceAmountLimit = 2;
    for (int flight = 0; flight < 2; ++flight) {
        press("Space", 10);
        // With a limit of 2 the third grab of a flight must fail. The second flight expects the
        // same sequence, which shows that landing restores the count.
        for (const bool holds : {true, true, false}) {
            press("R", 10);
            ASSERT_EQ(ledges->grabbingSurface, holds);
            // Jumping off makes the next R a new grab instead of a release.
            if (holds) press("Space", 10);
        }
        stepSeconds(3);
    }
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

    // The same keys in open air must grab nothing, which shows that the first grab came from the
    // wall.
    destroy(block);
    press("Space", 10);
    press("R");
    EXPECT_FALSE(ledges->grabbingSurface);
}

// Nothing lets go of a wall while ledges are off, as outside the yard's ledge station: no jump, and no stick.
TEST_F(Ledge, NoWallIsGrabbedWhileLedgesAreSwitchedOff) {
    block->setLocalScale({1, 10, 1});
    ledges->setClimbLedgeActiveState(false);
    press("Space", 10);
    press("R");
    EXPECT_FALSE(ledges->grabbingSurface);
    EXPECT_TRUE(stepUntil([&] { return motor->isPlayerOnGround(); }, 2));
}

TEST_F(Ledge, OnlyAShortTapTowardAnEdgeThatIsInViewStepsDown) {
    struct Case {
        bool firstPerson;
        const char* key;
        int frames;
        bool hangs;
    };
    // Only the last tap is both short and toward the edge. It must stay last, since V is pressed
    // once and the camera check after the loop reads the view of this hang.
    for (const Case& tap : {Case{false, "S", 3, false}, {false, "D", 30, false}, {true, "W", 3, true}}) {
        if (tap.firstPerson) press("V");
        // Stands on top, 1.6 m short of the far edge at z = 6.6, facing it.
        character->setPose({0, 3, 5}, Quat::identity);
        stepSeconds(1);
        drive("key W down");
        ASSERT_TRUE(stepUntil([&] { return ledges->surfaceToHangOnGroundFound; }, 2));
        drive("key W up");
        if (tap.firstPerson) drive("mouse by 0 -500");
        stepSeconds(1);
        press(tap.key, tap.frames);
        EXPECT_EQ(stepUntil([&] { return ledges->climbingLedge; }, 2), tap.hangs) << tap.key;
    }
    // The player walked toward positive z and now hangs facing back at the block, so the view's z
    // must be negative.
    EXPECT_LT(camera->forward().z, 0) << "the view has turned to the wall";
}

} // namespace
} // namespace game
