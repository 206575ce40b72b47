/*
 * Measures how far the camera sways while the player walks, jumps and is shaken, and checks that
 * each movement dies away. A shake is set directly, by the name of a preset, or through a source
 * in the scene that weakens it with distance. Events at the start and end of a shake are logged as
 * brackets, so a balanced string shows that each start had its end.
 */
#include "foundation/feedback/external_camera_shake_system.h"
#include "foundation/feedback/head_bob.h"
#include "support/camera_sway.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class HeadBob : public PlayerOnFloor {
protected:
    float swayOver(float length) {
        return cameraSway(camera, length, [this] { step(); });
    }
    // The bob gets one event for the start and one for the end. The log grows with each shake, so
    // repeats show up as further pairs.
    void countShakeEvents() {
        EventList atStart, atEnd;
        atStart.subscribe(bob, [this] { events += "("; });
        atEnd.subscribe(bob, [this] { events += ")"; });
        bob->setCurrentExternalCameraShakeSystemEvents(atStart, atEnd);
    }

    Ref<headBob> bob = camera->get<headBob>();
    std::string events;
};

TEST_F(HeadBob, OnlyFirstPersonSwaysAndTiltsAndItComesToRest) {
    drive("key W down");
    // The walk begins in third person, where the sway has to be exactly zero.
    EXPECT_EQ(swayOver(1), 0);
    press("V");
    EXPECT_GT(swayOver(1), 0.2f);
    drive("key W up");
    stepSeconds(1.5f);
    EXPECT_TRUE(isNear(camera->localPosition(), {}));

    press("Space");
    // The first 0.3 s hold the push-off alone. The landing falls within the next two seconds and
    // adds its own, larger swing before the camera comes to rest.
    EXPECT_NEAR(swayOver(0.3f), bob->jumpStartMaxIncrease.x, 0.5f);
    EXPECT_GT(swayOver(2), 4);
    EXPECT_EQ(swayOver(0.2f), 0);
}

TEST_F(HeadBob, AShakeHoldsTheStateAndRepeatsWithItsEvents) {
    countShakeEvents();
    bob->setExternalShakeState({.shakeRotation = {5, 0, 0},
                                .shakeRotationSpeed = {20, 0, 0},
                                .shakeRotationSmooth = 30,
                                .shakeDuration = 0.4f,
                                .repeatShake = true,
                                .numberOfRepeats = 2,
                                .delayBetweenRepeats = 0.2f});
    EXPECT_GT(swayOver(0.3f), 3);
    EXPECT_EQ(bob->currentState, "External Shake");
    stepSeconds(3);
    // Two repeats come on top of the first shake, which makes three pairs. They need 3 × 0.4 + 2 ×
    // 0.2 = 1.6 s, well within the time waited.
    EXPECT_EQ(events, "()()()");
    EXPECT_EQ(bob->currentState, "Static Idle");
    EXPECT_EQ(swayOver(0.2f), 0);
}

TEST_F(HeadBob, StoppingAllMovementsEndsAShake) {
    countShakeEvents();
    bob->setExternalShakeStateByName("Earthquake", 1);
    step(10);
    bob->stopAllHeadbobMovements();
    step(3);
    EXPECT_EQ(bob->currentState, "Static Idle");
    // Stopping from outside must still fire the end event, and just once, or a listener would wait
    // for it forever.
    EXPECT_EQ(events, "()");
}

TEST_F(HeadBob, TheFadeOfAnEarlierShakeDoesNotCutANewOneShort) {
    bob->setExternalShakeStateByName("Explosion", 1);
    stepSeconds(0.5f);
    bob->setExternalShakeState({.shakeRotationSmooth = 1, .shakeDuration = 2});
    // The second shake starts at 0.5 s and lasts 2 s, so it ends at 2.5 s. The look at 2.4 s would
    // find it gone if the first one's fading had stopped it.
    stepSeconds(1.9f);
    EXPECT_TRUE(bob->externalShakingActive);
}

TEST_F(HeadBob, AShakeWeakensWithDistanceAndLeavesItsPresetAlone) {
    const auto source = spawn("devices/quake_switch", {0, 0, 50})->get<externalCameraShakeSystem>();
    source->setCurrentPlayer(character);
    // Strength falls in a line from 1 at the source to 0 at the range: 5 of 10 gives 0.5, and 7.5
    // of 10 gives 0.25. A range of zero with the player at the source must give full strength and
    // no division by zero.
    const struct { float range, away, strength; } cases[] = {{10, 5, 0.5f}, {10, 7.5f, 0.25f}, {0, 0, 1}};
    for (const auto& [range, away, strength] : cases) {
        source->minDistanceToShake = range;
        source->object->setPosition(character->position() + Vec3::right * away);
        source->setCameraShake();
        // The amounts are compared with the same full values in each round. If the scaling were
        // written into the preset, the second round would give 0.5 × 0.25 instead of 0.25.
        EXPECT_TRUE(isNear(bob->playerBobState->eulAmount, Vec3{1.8f, 1.2f, 2.4f} * strength)) << away;
    }

    bob->stopAllHeadbobMovements();
    // The range is still 0 from the last case, so one unit away is already too far and no shake
    // may start. The unknown name is then tried with distance turned off, so that distance cannot
    // be what stops it.
    source->object->moveBy(Vec3::right);
    source->setCameraShake();
    source->shakeUsingDistance = false;
    source->setCameraShakeByName("Sneeze");
    EXPECT_FALSE(bob->externalShakingActive);
    EXPECT_TRUE(warned("Sneeze wasn't found"));
}

} // namespace
} // namespace game
