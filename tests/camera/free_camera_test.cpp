/*
 * Drives the player's camera rig through mouse, stick, tilt and direct calls, then checks where
 * the eye ends up, what it leaves out of the picture and how its states and field of view change.
 * Nearly every test opens a small scene, sets the rig's fields and steps the frames, since most
 * changes are blended over time. Checks soon after a change show that it glides, and later ones
 * show where it settles. Some tests depend on how drawn frames and fixed steps interleave, so
 * their frame counts are chosen with care.
 */
#include "foundation/input/player_input_manager.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/input/input_event.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "support/rig_test.h"

namespace game {
namespace {

using FreeCameraTest = RigTest;

TEST_F(FreeCameraTest, MouseMotionCountsOnceInWhicheverFrameItComes) {
    open();
    const auto turnOf = [&](int frames) {
        const float before = yaw();
        // The division is between integers, so the frames must divide 120: twelve give 10 a frame,
        // one gives all 120 at once.
        moveMouse(120 / frames, 0, frames);
        step(36); // With a single frame of motion, this moves on by one place in the cycle of frames and steps.
        return deltaAngle(before, yaw());
    };
    const float spread = turnOf(12);
    EXPECT_GT(spread, 10);
    // One frame of motion and 36 more make 37, which is six rounds of six and one over. Six calls
    // therefore begin at each place in the cycle once.
    for (int phase = 0; phase < 6; ++phase)
        EXPECT_NEAR(turnOf(1), spread, 0.05f) << phase;
}

TEST_F(FreeCameraTest, TheRunnerIsDrawnSteadilyWhileTheViewTurnsEvenly) {
    open();
    drive("key W down");
    moveMouse(4, 0, 90);
    float lastYaw = yaw();
    // The temporary DrawnPoses lives until the end of this statement, so the eye is read while it
    // exists, as it is in the loop below.
    Vec3 lastEye = (DrawnPoses(), eye->position());
    const Vec3 place = eye->pointToLocal(hero->position());
    std::vector<float> turns, strides;
    for (int frame = 0; frame < 12; ++frame) {
        moveMouse(4, 0);
        // Declared after the mouse has moved and gone at the end of the pass, so the game never
        // steps while it exists.
        const DrawnPoses drawn;
        EXPECT_TRUE(isNear(eye->pointToLocal(hero->position()), place, 0.02f));
        // exchange hands back the previous frame's value and stores the new one for the next pass.
        turns.push_back(deltaAngle(std::exchange(lastYaw, yaw()), yaw()));
        strides.push_back(distance(std::exchange(lastEye, eye->position()), eye->position()));
    }
    EXPECT_LT(std::ranges::max(turns) - std::ranges::min(turns), 0.02f);
    // Strides may vary a little: if the longest is 0.1 m, the shortest must be over 0.085 m.
    EXPECT_GT(std::ranges::min(strides), 0.85f * std::ranges::max(strides));
}

TEST_F(FreeCameraTest, StaysOutOfWallsAndIgnoresTriggers) {
    // The faces toward the player are at z -0.4 and x 0.4, which leaves the camera a narrow
    // corner.
    open(R"({"name": "Wall", "components": {"BoxCollider": {"center": [0, 5, -0.9], "size": [40, 10, 1]}}},
            {"name": "Side", "components": {"BoxCollider": {"center": [0.9, 5, 0], "size": [1, 10, 40]}}})");
    for (int frame = 0; frame < 240; ++frame) {
        // The sideways motion never stops while the pitch reverses every 40 frames, which sweeps
        // the eye over both walls.
        moveMouse(37, frame % 80 < 40 ? 25 : -25);
        if (frame % 50 == 0) rig->moveAwayCamera();
        ASSERT_FALSE(Physics::checkSphere(eye->position(), 0.2f, LayerMask::only(defaultLayer))) << frame;
        // The sphere alone would miss an eye that had gone right through the wall to open space
        // behind it.
        ASSERT_GT(eye->position().z, -0.4f) << frame;
    }

    rig->setCameraState("Third Person");
    rig->setLookAngleValue({});
    rig->object->setRotation(Quat::identity);
    step(30);
    EXPECT_LT(eyeDistance(), 0.5f);
    for (const char* wall : {"Wall", "Side"})
        at(wall)->get<Collider>()->setTrigger(true);
    // Once the walls are triggers the camera must move out gradually: still under 2 m after three
    // steps, and at its state's full distance after 90 more.
    step(3);
    EXPECT_LT(eyeDistance(), 2);
    step(90);
    EXPECT_NEAR(eyeDistance(), rig->lerpState.camPositionOffset.length(), 0.02f);
}

// A wall at the character's back holds the camera close behind him: his back, and the gun slung there, would fill
// the picture, and nearer still the inside of his head would, with whatever he holds.
TEST_F(FreeCameraTest, PressedCloseItLeavesOutWhatIsCarriedNearItAndThenTheCharacter) {
    open(R"({"name": "Wall", "components": {"BoxCollider": {"center": [0, 5, -1.6], "size": [40, 10, 1]}}})");
    const auto carry = [&](const char* name, Vec3 at) {
        const Ref<SceneObject> part =
            make(fmt::format(R"({{"name": "{}", "components": {{"MeshRenderer": {{}}}}}})", name));
        part->setParent(hero->find("Model"));
        part->setLocalPosition(at);
        return part->get<Renderer>();
    };
    const Ref<Renderer> slung = carry("Slung", {0.1f, 1.5f, -0.5f}), held = carry("Held", {0, 1.3f, 0.9f});
    const Ref<Renderer> body = hero->find("Model/Body Mesh")->get<Renderer>();
    const Camera& camera = *rig->mainCamera;
    // A part can be hidden in two ways, by its layer or by the camera's list, so both have to be
    // asked.
    const auto seen = [&](Ref<Renderer> part) {
        return camera.layers.contains(part->object->layer()) && !camera.leftOut.contains(part);
    };
    step(30);
    // The threshold is read from the running component, so a change to its value needs no change
    // here.
    const float nearest = drive("find HideUpClose")["objects"][0]["fields"]["nearest"];
    ASSERT_GT(eyeDistance(), nearest);
    EXPECT_FALSE(seen(slung));
    EXPECT_TRUE(seen(held) && seen(body));

    // This brings the face of the wall from z -1.1 to -0.5, and the camera in past the nearest
    // distance.
    at("Wall")->setPosition({0, 0, 0.6f});
    step(30);
    ASSERT_LT(eyeDistance(), nearest);
    EXPECT_FALSE(seen(body));
    const float carriedNearest = drive("find HideUpClose")["objects"][0]["fields"]["carriedNearest"];
    const Vec3 eye = camera.object->position();
    // Makes sure that what he holds is too far away to be left out for its own nearness, so that
    // the next check can only pass because he himself is hidden.
    ASSERT_GT(distance(held->bounds().closestPoint(eye), eye), carriedNearest);
    EXPECT_FALSE(seen(held)) << "what he holds goes with him, however far from the camera";

    destroyNow(at("Wall"));
    step(90);
    EXPECT_TRUE(seen(body) && seen(slung));
}

// Pressed close, the camera leaves out all that the character carries, and it keeps his renderers as it found them
// until one comes, goes or moves there: sparks elsewhere, however many, leave them be.
TEST_F(FreeCameraTest, PressedCloseItLeavesOutWhatHeTakesUpLaterAndShowsWhatHeLetsGo) {
    open(R"({"name": "Wall", "components": {"BoxCollider": {"center": [0, 5, -1], "size": [40, 10, 1]}}})");
    const auto renderer = [&](const char* name) {
        return make(fmt::format(R"({{"name": "{}", "components": {{"MeshRenderer": {{}}}}}})", name));
    };
    // Each spark is a renderer that comes and goes at once without ever belonging to the
    // character.
    const auto sparks = [&](int count) {
        for (int spark = 0; spark < count; ++spark)
            destroyNow(renderer("Spark"));
    };
    const Ref<SceneObject> held = renderer("Held"), taken = renderer("Taken");
    held->setParent(hero->find("Model"));
    held->setLocalPosition({0, 1.3f, 0.9f});
    // Three metres to the side and without a parent, this one is not carried yet.
    taken->setPosition(hero->position() + Vec3{3, 1, 0});
    const Camera& camera = *rig->mainCamera;
    const auto leftOut = [&](Ref<SceneObject> part) { return camera.leftOut.contains(part->get<Renderer>()); };
    step(30);
    ASSERT_LT(eyeDistance(), drive("find HideUpClose")["objects"][0]["fields"]["nearest"].get<float>());
    EXPECT_TRUE(leftOut(held));
    EXPECT_FALSE(leftOut(taken));

    sparks(3);
    // The change of parent comes after sparks in the same step and must still be noticed among
    // them, within a single step.
    taken->setParent(hero->find("Model"));
    step(1);
    EXPECT_TRUE(leftOut(taken));
    sparks(100);
    step(1);
    sparks(3);
    // Letting go is noticed just as fast, and what he still carries stays left out.
    held->setParent(nullptr);
    step(1);
    EXPECT_FALSE(leftOut(held));
    EXPECT_TRUE(leftOut(taken));
}

TEST_F(FreeCameraTest, StaysUnderACeilingThatTheHeadNearlyTouches) {
    // The underside of the ceiling is at 2.35 - 0.5 = 1.85 m, so the eye has to stay 5 cm clear of
    // it.
    open(R"({"components": {"BoxCollider": {"center": [0, 2.35, 0], "size": [40, 1, 40]}}})");
    moveMouse(0, -20, 30);
    EXPECT_LT(eye->position().y, 1.8f);
}

TEST_F(FreeCameraTest, PitchIsLimitedByWhereTheCharacterIs) {
    struct Case {
        bool onGround, limited, justLanded;
        float pitch, expected;
    };
    open();
    rig->currentState.yLimits = {-40, 60};
    // On the ground the state's limit turns 100 into 60, without it -100 stops at -85, and just
    // after landing 100 may still be 75. In the air the limit gives -40 whether he has landed or
    // not. Unlimited there, 200 stays as it is, while 361 is past a full turn and starts again at
    // 0.
    for (const Case& c : {Case{true, true, false, 100, 60},
                          {true, false, false, -100, -85},
                          {true, true, true, 100, 75},
                          {false, true, true, -100, -40},
                          {false, false, true, 200, 200},
                          {false, false, true, 361, 0}}) {
        rig->onGround = c.onGround;
        rig->horizontalCameraLimitActiveOnGround = rig->horizontalCameraLimitActiveOnAir = c.limited;
        rig->adjustPivotAngle = c.justLanded;
        rig->setLookAngleValue({0, c.pitch});
        rig->clampLookAngle(0.1f);
        EXPECT_FLOAT_EQ(rig->lookAngle.y, c.expected) << c.pitch;
    }
}

TEST_F(FreeCameraTest, PausedItOnlyFollowsAndRecoilKicksOnce) {
    open();
    // While paused the rig still follows the character's position, but the mouse no longer turns
    // it.
    rig->pauseOrPlayCamera(false);
    hero->moveBy({5, 0, 0});
    moveMouse(50, 0, 5);
    EXPECT_EQ(yaw(), 0);
    EXPECT_TRUE(isNear(rig->object->position(), hero->position()));

    rig->pauseOrPlayCamera(true);
    // Without smoothing the kick arrives whole, so the yaw can be compared with a plain product. A
    // kick repeated over the 20 steps would come out far larger.
    rig->useSmoothCameraRotation = false;
    rig->setShotCameraNoise({2, 0});
    step(20);
    EXPECT_NEAR(yaw(), 2 * rig->thirdPersonHorizontalRotationSpeed, 0.01f);
}

TEST_F(FreeCameraTest, GlidesToADeadBodyAndBack) {
    open();
    rig->hips = make(R"({"position": [3, 1, 0]})");
    rig->death(true, true);
    step(30);
    // Half a second in, the rig is still on its way to x 3, so it glides and does not jump.
    EXPECT_LT(rig->object->position().x, 2);
    stepSeconds(3);
    // The hips are 1 m up and the rig comes to rest at a third of that height.
    EXPECT_TRUE(isNear(rig->object->position(), {3, 1.f / 3, 0}));
    rig->death(false, true);
    stepSeconds(3);
    EXPECT_TRUE(isNear(rig->object->position(), hero->position()));
}

TEST_F(FreeCameraTest, TheLastStateOfANameIsBlendedToAndEndsAZoom) {
    open();
    // Added at the end of the list, so this is the entry that has to win when the name is looked
    // up.
    rig->playerCameraStates.add({.Name = "Aim Right", .camPositionOffset = {0, 0, -9}, .initialFovValue = 40});
    rig->setZoom(true);
    step(30);
    rig->activateAiming(otherPowers::sideToAim::Right);
    // An unknown name must leave the chosen state in force.
    rig->setCameraState("No Such State");
    stepSeconds(4);
    EXPECT_EQ(rig->currentStateName, "Aim Right");
    EXPECT_NEAR(eyeDistance(), 9, 0.01f);
    EXPECT_FALSE(rig->isUsingZoom());
    EXPECT_EQ(fov(), 40);
}

TEST_F(FreeCameraTest, AStateChosenWhileZoomedChangesTheFieldOfViewOnceTowardItsOwn) {
    open();
    rig->playerCameraStates.add({.Name = "Aim Right", .initialFovValue = 40, .fovTransitionSpeed = 1000});
    rig->setZoom(true);
    stepSeconds(2);
    const float zoomed = fov();
    // The first step is taken at zoomSpeed, although the new state asks for a transition speed of
    // 1000.
    rig->setCameraState("Aim Right");
    // A change takes its first step at once: two changes in one call would take two.
    EXPECT_NEAR(fov(), zoomed + rig->zoomSpeed * rig->getCurrentDeltaTime(), 1e-3f);
    stepSeconds(2);
    EXPECT_EQ(fov(), 40);
    EXPECT_FALSE(rig->isUsingZoom());
}

TEST_F(FreeCameraTest, ScrollBandsHandOverOnlyToANeighbourThatExists) {
    open();
    rig->useCameraMouseWheelStates = true;
    rig->moveCameraPositionBackwardWithMouseWheelSpeed = 1;
    rig->lerpState.camPositionOffset.z = -3;
    rig->cameraMouseWheelStatesList = {{.Name = "Third Person",
                                        .cameraDistanceRange = {0, 5},
                                        .changeCameraIfDistanceChanged = true,
                                        .minCameraDistanceToChange = 4.5f,
                                        .isCurrentCameraState = true},
                                       {.Name = "Move Away",
                                        .cameraDistanceRange = {6, 20},
                                        .changeCameraIfDistanceChanged = true,
                                        .changeCameraFromAboveStateWithName = true}};
    // The distance starts at 3 and the mark for handing over is 4.5, so the first notch stays in
    // Third Person and the second passes to Move Away. The third finds no band beyond the last and
    // must leave the index at 1.
    for (const char* state : {"Third Person", "Move Away", "Move Away"}) {
        rig->inputMoveCameraCloserOrFartherFromPlayer(true);
        EXPECT_EQ(rig->currentStateName, state);
    }
    EXPECT_EQ(rig->currentMouseWheelStateIndex, 1);
}

TEST_F(FreeCameraTest, TheFieldOfViewChangesInRealTimeDuringBulletTime) {
    open();
    Clock::setScale(0.25f);
    step();
    rig->quickChangeFovValue(90);
    // From 90 to 60 at 120 degrees a second takes a quarter of a second, or 15 frames: still
    // changing after 12 and done after 17. On the slowed clock it would take 60.
    rig->setMainCameraFov(60, 120);
    step(12);
    EXPECT_TRUE(rig->isFOVChanging());
    step(5);
    EXPECT_EQ(fov(), 60);
    EXPECT_FALSE(rig->isFOVChanging());
}

TEST_F(FreeCameraTest, AStickTurnsFiftyTimesASecondAndSlowsInBulletTimeOnlyIfAsked) {
    open();
    rig->useSmoothCameraRotation = false;
    rig->playerInput->manualControlActive = true;
    rig->playerInput->manualMouseHorizontalInput = 0.5f;
    const float perSecond = 0.5f * rig->thirdPersonHorizontalRotationSpeed * 50;
    const std::tuple<float, bool, float> cases[] = {{1, true, 1}, {0.25f, true, 1}, {0.25f, false, 0.25f}};
    for (const auto& [timeScale, regular, share] : cases) {
        Clock::setScale(timeScale);
        // The step shrinks with the time scale, to 0.005 s at a quarter speed, which keeps fifty
        // steps in each real second. The turn rate then depends on the switch alone.
        Clock::setStepTime(0.02f * timeScale);
        rig->regularMovementOnBulletTime = regular;
        step(2);
        const float before = yaw();
        step(60);
        EXPECT_NEAR(deltaAngle(before, yaw()), perSecond * share, 0.1f) << timeScale << " " << regular;
    }
}

TEST_F(FreeCameraTest, FloatingItPitchesAndRollsTheWholeRig) {
    open();
    hero->setPosition({0, 30, 0});
    rig->gravityManager->setZeroGravityModeOnState(true);
    step(60);
    moveMouse(0, 20, 20);
    step(20);
    EXPECT_GT(rig->object->forward().y, 0.3f);
    // While he floats, looking up turns the whole rig and the pivot under it keeps its neutral
    // rotation.
    EXPECT_LT(angleBetween(rig->pivotCameraTransform->localRotation(), Quat::identity), 0.5f);

    const Quat before = rig->object->rotation();
    press("Comma", 20);
    step(90);
    const Quat rolled = rig->object->rotation();
    // A roll keeps the view's direction and leans its up toward the former left, by more than 11
    // degrees.
    EXPECT_LT(angleBetween(rolled * Vec3::forward, before * Vec3::forward), 1);
    EXPECT_LT(dot(rolled * Vec3::up, before * Vec3::right), -0.2f);
    // The roll must stay after the key is let go, without drifting back.
    step(30);
    EXPECT_LT(angleBetween(rig->object->rotation(), rolled), 1);
}

TEST_F(FreeCameraTest, TiltSteersOnlyWhileAimingAndPitchesFromTheCalibratedRest) {
    // The touch setting is made before the relaunch, so that the game starts with it.
    settings.touch = true;
    relaunch();
    open();
    rig->setUseAcelerometerState(true);
    postInput(Tilt{{0, 0, -1}});
    step(30);
    const float restPitch = pitch();
    rig->powersManager->inputAimPower();
    step(30);
    ASSERT_TRUE(rig->playerAiming);
    // With the phone still at the rest it was calibrated to, aiming alone must not move the view.
    EXPECT_NEAR(pitch(), restPitch, 0.1f);

    const Vec3 tilt{0.3f, 0, -0.95f};
    postInput(Tilt{tilt});
    step(10);
    EXPECT_GT(yaw(), 2);
    EXPECT_GT(std::abs(pitch() - restPitch), 2);
    // Sideways as the phone gives it, forward from the calibrated rest; the filter follows at once by default.
    EXPECT_NEAR(rig->acelerationAxis.x, tilt.x, 1e-5f);
    EXPECT_NEAR(rig->acelerationAxis.y, rig->getAccelerometer(tilt).z, 1e-5f);
    // The second call ends the aiming, and the input falls to zero although the phone is still
    // tilted.
    rig->powersManager->inputAimPower();
    step(30);
    EXPECT_EQ(rig->getHorizontalInput(), 0);
}

// Settings that nothing reads, which scenes may still carry.
TEST_F(FreeCameraTest, AScenePicksTheTurnAxesByNameAndMaySetTheLockedAssistSwitch) {
    open();
    const Json found = drive("find playerCamera")["objects"][0];
    EXPECT_EQ(found["fields"]["cameraRotationMode"], "vertical");
    const std::string path = found["path"];
    drive("set \"{}\" playerCamera cameraRotationMode \"free\"", path);
    EXPECT_EQ(rig->cameraRotationMode, playerCamera::cameraRotationType::free);
    // A name outside the enumeration is refused, and tryLine hands back that answer for the test
    // to read.
    EXPECT_FALSE(tryLine(fmt::format("set \"{}\" playerCamera cameraRotationMode \"sideways\"", path))["ok"]);
    drive("set \"{}\" playerCamera canActiveLookAtTargetOnLockedCamera true", path);
    EXPECT_TRUE(rig->canActiveLookAtTargetOnLockedCamera);
}

TEST_F(FreeCameraTest, GivenBackToItsCharacterItSeeksADirectionAndIgnoresTheMouse) {
    open();
    const Vec3 designed = rig->lerpState.camPositionOffset;
    rig->setOverrideCameraPosition(false);
    EXPECT_NE(rig->lerpState.camPositionOffset, designed);
    // The designed offset is back at once, with no step in between.
    rig->stopOverride();
    EXPECT_EQ(rig->mainCameraTransform->localPosition(), designed);

    // Facing right is a yaw of 90, which must be reached although the mouse pulls left for 240
    // frames.
    rig->Rotate(Vec3::right);
    moveMouse(-50, 0, 240);
    EXPECT_NEAR(yaw(), 90, 2);
    // Once the override begins, the same motion counts again and takes the yaw below 80.
    rig->startOverride();
    moveMouse(-50, 0, 10);
    EXPECT_LT(yaw(), 80);
}

TEST_F(FreeCameraTest, LeftAloneItSwingsBehindThePlayer) {
    open();
    rig->resetCameraRotationAfterTime = true;
    rig->timeToResetCameraRotation = 1;
    moveMouse(30, 0, 10);
    // The mouse has rested for 0.8 s of the one second allowed, so the view must not have swung
    // back yet. At 2 s in all it is behind him again.
    stepSeconds(0.8f);
    EXPECT_GT(yaw(), 30);
    stepSeconds(1.2f);
    EXPECT_NEAR(yaw(), 0, 1);
}

} // namespace
} // namespace game
