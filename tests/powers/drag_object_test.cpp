#include "platform/physics/physics.h"
#include "powers/abilities/drag_object_system.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

/// A cart 5 m in front of a stand-in player at the origin who faces +z, turned `yaw` degrees.
class DragApproach : public GameTest {
protected:
    Ref<dragObjectSystem> makeCart(float yaw, const std::string& fields = "") {
        const auto cart = make(R"({"name": "Cart", "position": [0, 0.5, 5], "components": {
            "BoxCollider": {}, "RigidBody": {"useGravity": false}, "dragObjectSystem": {"mainRigidbody": ".",
            "distanceToPlayer": 1.5, "playerDragPosition": "Grip", "obstacleTrigger": "Ahead")" +
                               fields + R"(}}, "children": [{"name": "Grip"},
            {"name": "Ahead", "components": {"BoxCollider": {"trigger": true}}}]})");
        cart->setRotation(Quat::euler(0, yaw, 0));
        step();
        const auto drag = cart->get<dragObjectSystem>();
        drag->setCurrentPlayer(player);
        return drag;
    }

    Ref<SceneObject> player = make(R"({"name": "Stand-in"})");
};

TEST_F(DragApproach, TheObjectTurnsToAMultipleOfNinetyFromThePlayersHeading) {
    struct Case {
        float yaw, extraAngle;
    };
    for (const Case row : {Case{30, 0}, {45, 90}, {100, 90}, {-100, -90}, {135, 90}, {150, 180}}) {
        const auto drag = makeCart(row.yaw);
        drag->grabObject();
        EXPECT_NEAR(drag->extraAngle, row.extraAngle, 1e-3f) << row.yaw;
        ASSERT_TRUE(stepUntil([&] { return !drag->adjustingObjectPosition; }, 3)) << row.yaw;
        EXPECT_TRUE(isNear(drag->object->position(), {0, 0.5f, 1.6f}, 0.02f)) << row.yaw;
        EXPECT_NEAR(drag->object->eulerAngles().y, std::fmod(row.extraAngle + 360, 360), 0.5f) << row.yaw;
        destroyNow(drag->object);
    }
}

TEST_F(DragApproach, TheSlideTakesItsDistanceOverItsSpeedOrNoneWithoutEither) {
    // From 5 m at 5 m/s the slide takes a second's share a frame, and ends at the latest a second past that.
    const auto drag = makeCart(0);
    drag->grabObject();
    step(3);
    EXPECT_TRUE(drag->adjustingObjectPosition);
    EXPECT_LT(drag->object->position().z, 5);
    stepSeconds(1.95f);
    EXPECT_FALSE(drag->adjustingObjectPosition);
    destroyNow(drag->object);

    const auto stalled = makeCart(0, R"(, "adjustObjectPositionSpeed": 0)");
    stalled->grabObject();
    step(2);
    EXPECT_FALSE(stalled->adjustingObjectPosition) << "no speed: it goes straight to its place";
    // 1.5 m ahead of the player, trailing the most toward where the body stood.
    EXPECT_TRUE(isNear(stalled->object->position(), {0, 0.5f, 1.6f}, 0.01f));
}

class Dragging : public PlayerOnFloor {
protected:
    /// A cart that the player has pulled into place: 1.5 m ahead, its trigger 1 m out when walking.
    Ref<dragObjectSystem> grabCart() {
        const auto cart = make(R"({"name": "Cart", "position": [0, 0.5, 3], "components": {
            "BoxCollider": {}, "RigidBody": {"mass": 50}, "dragObjectSystem": {"mainRigidbody": ".",
            "distanceToPlayer": 1.5, "checkObstacleRaycastDistance": 1, "playerDragPosition": "Grip",
            "obstacleTrigger": "Ahead"}}, "children": [{"name": "Grip"},
            {"name": "Ahead", "components": {"BoxCollider": {"trigger": true, "size": [0.2, 0.2, 0.2]}}}]})");
        step();
        const auto drag = cart->get<dragObjectSystem>();
        drag->setCurrentPlayer(character);
        drag->grabObject();
        EXPECT_TRUE(stepUntil([&] { return !drag->adjustingObjectPosition; }, 3));
        return drag;
    }
};

TEST_F(Dragging, TheObstacleTriggerGoesAheadInTheWayThePlayerWalks) {
    const auto drag = grabCart();
    const Ref<SceneObject> ahead = drag->obstacleTrigger->object;
    step(5);
    EXPECT_TRUE(isNear(ahead->localPosition(), {}, 1e-3f)) << "standing";
    drive("key D down");
    step(30);
    ASSERT_GT(drag->axisValues.x, 0.5f);
    // To the player's own right, 1 m out at full input, whichever way the walk has turned the player.
    const Vec3 expected = character->rotation() * Vec3{drag->axisValues.x, 0, drag->axisValues.y};
    EXPECT_TRUE(isNear(ahead->position() - drag->object->position(), expected, 0.05f));
    drive("key D up");
}

TEST_F(Dragging, ThePlayerFarFromTheGripIsToldEveryStep) {
    const auto drag = grabCart();
    int told = 0;
    drag->eventOnFarFromObject.subscribe(drag, [&] { ++told; });
    step(10);
    EXPECT_EQ(told, 0);
    drag->playerDragPosition->moveBy({0, 0, -1});
    const int steps = 10;
    for (int i = 0; i < steps; ++i)
        step();
    EXPECT_GE(told, 8) << "about one a physics step";
}

} // namespace
} // namespace game
