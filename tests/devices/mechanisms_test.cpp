/*
 * Covers two mechanisms: one driven by a gear that a socket catches, and an object pushed along a
 * rail. In the gear tests deliver() hands the gear to the socket, which moves it onto the axle and
 * passes it to the mechanism; only after engaged() does the mechanism look at the gear's turn and
 * unlock its device. In the rail tests the slider is put at a point while in use, a frame lets the
 * rail react, and release is a separate call. Counters on the events show how often something
 * fired.
 */
#include "call_counter.h"
#include "devices/mechanisms/mechanism_part.h"
#include "devices/mechanisms/put_gear.h"
#include "devices/mechanisms/rail_mechanism.h"
#include "foundation/devices/electronic_device.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A gear-type mechanism with its device, a gear socket that hands it what comes, and a gear 2 m in front.
class Gears : public GameTest {
protected:
    Gears() {
        mechanism = make(R"({"name": "Mechanism", "components": {"electronicDevice": {},
            "mechanismPart": {"mechanimType": 1, "rotor": "Rotor", "rotateDirection": [0, 0, 1], "speed": 90}},
            "children": [{"name": "Rotor"}]})");
        part = mechanism->get<mechanismPart>();
        unlocks = countCalls(mechanism, mechanism->get<electronicDevice>()->unlockFunctionCall);
        socket = make(R"({"name": "Socket", "components": {"putGear": {"initPos": "Entry", "finalPos": "Axle"}},
            "children": [{"name": "Entry", "position": [0, 0, -0.5]},
                         {"name": "Axle", "position": [0, 0, -1], "rotation": [0, 0, 30]}]})");
        // The caught gear becomes a child of this object and is reported to it, so the link must
        // exist before deliver().
        socket->get<putGear>()->parent = mechanism;
        gear = make(R"({"name": "gear", "tag": "box", "position": [0, 0, 2],
            "components": {"RigidBody": {"useGravity": false}, "BoxCollider": {}}})");
        step();
    }
    // Calls the trigger directly, so the gear is caught from its place at z = 2 without having to
    // reach the socket.
    void deliver() { socket->get<putGear>()->onTriggerEnter(gear->get<Collider>()); }

    Ref<SceneObject> mechanism, socket, gear;
    Ref<mechanismPart> part;
    Ref<callCounter> unlocks;
};

TEST_F(Gears, ACaughtGearTakesTheAxlesTurnAtOnceAndSlidesInThroughTheEntry) {
    // With time stopped a turn spread over frames would make no progress, so the rotation can
    // match only if it is set within the call.
    Clock::setScale(0);
    deliver();
    EXPECT_EQ(gear->rotation(), socket->find("Axle")->rotation()) << "without looping on the frame time";
    // Time must run again, or the slide checked below would not advance.
    Clock::setScale(1);
    EXPECT_FALSE(gear->get<RigidBody>());
    EXPECT_EQ(gear->tag(), "Untagged");
    EXPECT_EQ(gear->parent(), mechanism);
    EXPECT_EQ(part->gear, gear) << "told by \"gearRotated\"";
    EXPECT_TRUE(part->gearActivated);

    // 2.5 m to the entry and 0.5 m on to the axle, at 5 m/s.
    stepSeconds(0.45f);
    // After 0.45 s at 5 m/s the gear has gone 2.25 m, from z = 2 to about -0.25, so it is still
    // short of the entry at -0.5.
    EXPECT_GT(gear->position().z, -0.5f);
    // The socket switches itself off on arrival, due at 0.6 s; 0.15 s remain and twice that is
    // allowed.
    EXPECT_TRUE(stepUntil([&] { return !socket->get<putGear>()->isEnabled(); }, 0.3f));
    EXPECT_TRUE(isNear(gear->position(), socket->find("Axle")->position()));
}

TEST_F(Gears, OnlyAnObjectNamedGearIsCaught) {
    // The name match is case-sensitive, and an object that is refused keeps its body and is not
    // handed on.
    gear->setName("Gear");
    deliver();
    EXPECT_FALSE(part->gearActivated);
    EXPECT_TRUE(gear->get<RigidBody>());
}

TEST_F(Gears, ADeliveredGearTurnedPastThreeHundredAndFiftyDegreesDrivesTheRotorAndUnlocks) {
    deliver();
    // Longer than the 0.6 s trip, so the gear is on its axle and just the missing engaged() holds
    // the mechanism back.
    stepSeconds(1);
    EXPECT_EQ(gear->name(), "gear") << "a mechanism that is not running does not even look";

    part->engaged();
    step();
    EXPECT_EQ(gear->name(), "rotatoryGear") << "offered to the grab, which turns it by hand";
    EXPECT_EQ(gear->tag(), "box");
    // The limit is 350 degrees: 349 must leave everything still and 351 must start it. The angle
    // is local because the gear is now a child of the mechanism.
    gear->setLocalEulerAngles({0, 0, 349});
    step();
    EXPECT_EQ(unlocks->calls, 0);
    EXPECT_EQ(mechanism->find("Rotor")->localRotation(), Quat::identity) << "the rotor waits for the gear";

    gear->setLocalEulerAngles({0, 0, 351});
    step();
    EXPECT_EQ(unlocks->calls, 1);
    EXPECT_TRUE(part->rotatoryGearEngaged);
    // Losing the "box" tag again withdraws the gear from the grab once it drives the rotor.
    EXPECT_EQ(gear->tag(), "Untagged");
    // Taken after the engaging frame, in which the rotor may already have turned, so that the next
    // second is measured alone.
    const Quat rotorBefore = mechanism->find("Rotor")->localRotation();
    stepSeconds(1);
    // 90 degrees a second, the rotor against `rotateDirection`.
    EXPECT_NEAR(angleBetween(mechanism->find("Rotor")->localRotation(), rotorBefore), 90, 2);
    // 90 degrees backward from 0 reads as 270. The tolerance of 2 leaves room for one extra frame,
    // which is 1.5 degrees at 60 frames a second.
    EXPECT_NEAR(mechanism->find("Rotor")->localEulerAngles().z, 270, 2);
    // The gear stays past the limit for the whole second, yet the device is unlocked just once.
    EXPECT_EQ(unlocks->calls, 1);
}

TEST_F(Gears, ARotorMechanismTurnsOnlyOnceEngagedAndAtItsSpeed) {
    // The fixture builds the gear type; this switches to the type that turns without a gear.
    part->mechanimType = 0;
    part->speed = 0;
    part->engaged();
    stepSeconds(0.5f);
    EXPECT_EQ(mechanism->find("Rotor")->localRotation(), Quat::identity) << "no speed yet";
    part->setVelocity(60);
    stepSeconds(0.5f);
    // 60 degrees a second for half a second is 30, and against the direction that reads as 360 -
    // 30 = 330.
    EXPECT_NEAR(mechanism->find("Rotor")->localEulerAngles().z, 330, 1.5f);
}

/// A rail along +z: the object starts at 0, the stop point is at -1, the final point at 2 and the point beyond it
/// at 2.5.
class Rails : public GameTest {
protected:
    Rails() {
        // The slider is its own object on the rail, and the points are its siblings, so they stay
        // put while it moves.
        const auto made = make(R"({"name": "Rail", "children": [
            {"name": "Slider", "components": {"railMechanism": {"objectOnRail": ".", "stopPosition": "../Stop",
             "finalPosition": "../Final", "positionToMoveOnStop": "../Park", "positionToMoveOnFinal": "../Beyond",
             "initialPositionTransform": "../Start", "resetToInitialPositionOndrop": true,
             "resetToInitialPositionSpeed": 1, "moveObjectsWhileRailIsMoving": true,
             "objectsToMoveList": ["../Follower"]}}},
            {"name": "Start"}, {"name": "Stop", "position": [0, 0, -1]}, {"name": "Park", "position": [0, 0, -1.5]},
            {"name": "Final", "position": [0, 0, 2]}, {"name": "Beyond", "position": [0, 0, 2.5]},
            {"name": "Follower", "position": [1, 2, 0]}]})");
        slider = made->find("Slider");
        rail = slider->get<railMechanism>();
        rail->eventOnMechanismConnected.subscribe(rail, [this] { connections++; });
        rail->eventOnMechanismStopped.subscribe(rail, [this] { stops++; });
        step();
    }
    /// Held, it goes where the grab pushes it.
    void holdAt(float z) {
        rail->setUsingRailState(true);
        slider->setPosition({0, 0, z});
        step();
    }

    Ref<SceneObject> slider;
    Ref<railMechanism> rail;
    int connections = 0;
    int stops = 0;
};

TEST_F(Rails, PushedHomeTheRailEngagesForGoodAndItsFollowersTrackTheWay) {
    holdAt(1.5f);
    EXPECT_FALSE(rail->activated);
    // The follower keeps its offset and gains the slider's way from the start: z goes from 0 to
    // 1.5, x and y stay.
    EXPECT_TRUE(isNear(slider->parent()->find("Follower")->localPosition(), {1, 2, 1.5f}));
    // 0.03 m short of the final point counts as home, whereas 0.5 m short did not.
    holdAt(1.97f);
    EXPECT_TRUE(rail->activated);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(slider->tag(), "Untagged");

    // Letting go would normally start the slide to the start point; 3 s at 1 m/s would be ample to
    // notice it.
    rail->setUsingRailState(false);
    stepSeconds(3);
    EXPECT_TRUE(isNear(slider->position(), {0, 0, 1.97f})) << "engaged: no slide back";
}

TEST_F(Rails, PushedPastTheFinalPointTowardTheOneBeyondItStillEngages) {
    rail->usePositionToMoveOnFinal = true;
    // 0.2 m past the final point, as after a push that jumped over it between two frames, so being
    // close to the point cannot be the sole test.
    holdAt(2.2f);
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(stepUntil([&] { return isNear(slider->position(), {0, 0, 2.5f}, 0.011f); }, 2)) << "moved on beyond";
}

TEST_F(Rails, AtTheStopPointItIsParkedEachTime) {
    // The grab's release comes before the park in the game; here it comes after, so it must not send it home.
    rail->resetToInitialPositionOndrop = false;
    // The second round shows that the stop point is not used up by the first, unlike the final
    // point, which engages for good.
    for (int time = 1; time <= 2; ++time) {
        holdAt(-0.98f);
        EXPECT_EQ(stops, time);
        EXPECT_FALSE(rail->activated);
        rail->setUsingRailState(false);
        EXPECT_TRUE(stepUntil([&] { return isNear(slider->position(), {0, 0, -1.5f}, 0.011f); }, 2));
    }
}

TEST_F(Rails, LetGoElsewhereItSlidesBackFasterAndFasterAtItsPace) {
    // Half the multiplier makes the share grow by 1/120 a frame. That takes 32 frames and not 44,
    // because the shares compound: with multiplier 1 the first three frames leave 59/60, then
    // 58/60 of that, then 57/60 of that, about 0.90 m.
    struct Case {
        float multiplier;
        float secondsToArrive;
    };
    // From 1 m at 1 m/s: the share grows by 1/60 a frame and closes what is left of the way, 22 frames in all.
    for (const auto& [multiplier, seconds] : {Case{1, 22 / 60.0f}, Case{0.5f, 32 / 60.0f}}) {
        rail->multiplierValue = multiplier;
        holdAt(1);
        rail->setUsingRailState(false);
        // Six frames before the expected arrival about 0.08 m is still left with multiplier 1,
        // well above the centimetre that counts as arrived.
        stepSeconds(seconds - 0.1f);
        EXPECT_GT(slider->position().z, 0.01f) << multiplier;
        EXPECT_TRUE(stepUntil([&] { return slider->position().z < 0.01f; }, 0.15f)) << multiplier;
    }
}

TEST_F(Rails, AMoveOfNoLengthOrNoSpeedArrivesAtOnce) {
    // Speed 1 is paired with a way of 0 m, and speed 0 with a way of 1 m. Dividing by either zero
    // could give a position that is not finite, and no frame runs before the checks.
    for (const float speed : {1.0f, 0.0f}) {
        rail->resetToInitialPositionSpeed = speed;
        slider->setPosition({0, 0, speed > 0 ? 0.0f : 1.0f});
        rail->setReducedVelocity(1);
        EXPECT_TRUE(slider->position().isFinite());
        EXPECT_TRUE(isNear(slider->position(), {}, 0.01f)) << speed;
        step();
    }
}

TEST_F(Rails, EngagingByListLetsGoMovesHomeAndEngagesAtTheEnd) {
    rail->engageRailAutomatically();
    // The call just starts the move; engaging comes when the final point is reached.
    EXPECT_FALSE(rail->activated);
    EXPECT_TRUE(stepUntil([&] { return rail->activated; }, 2));
    EXPECT_TRUE(isNear(slider->position(), {0, 0, 2}, 0.011f));
    EXPECT_EQ(connections, 1);
}

} // namespace
} // namespace game
