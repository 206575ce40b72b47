/*
 * Checks how a controller's JSON turns into behaviour: blends, fades, actions, transitions,
 * layers, parameters and extensions. Most tests write a small controller, set parameters or
 * triggers, run some frames and compare the state's name or the hips' height, which differs for
 * each basic clip. The last two load controllers without an animator and look only at the error
 * text.
 */
#include "animation_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Controller = AnimationTest;

TEST_F(Controller, BlendsAlongALineAndKeepsItsClipsInStep) {
    makePerson(R"("parameters": {"Speed": 0},
        "states": {"Move": {"blend": "Speed", "points": [["high", 4], ["low", 0], ["stand", 2]]}})");
    // The points are listed out of order and must be sorted. Values beyond the ends are held at
    // them, so -1 gives 0 and 9 gives 3. Between them the heights blend: 3.5 is three quarters of
    // the way from 1 to 3, which is 2.5.
    for (const auto& [speed, height] : {std::pair{-1.f, 0.f}, {1, 0.5f}, {2, 1}, {3.5f, 2.5f}, {9, 3}}) {
        animator->setFloat("Speed", speed);
        step();
        EXPECT_NEAR(hipsHeight(), height, 1e-4) << speed;
    }

    animator->setFloat("Speed", 3);
    const float before = animator->normalizedTime();
    step(240);
    EXPECT_NEAR(animator->normalizedTime() - before, 2, 1e-3) << "half of 1 s and half of 3 s make a pass of 2 s";
    // "low" has no weight at this speed and so is not listed. The normalized time above counts
    // whole passes and does not wrap at 1.
    EXPECT_EQ(animator->currentClips().size(), 2);
}

TEST_F(Controller, BlendsOverAPlaneWithBlendsInsideIt) {
    makePerson(R"("parameters": {"X": 0, "Y": 0, "Inner": 1},
        "states": {"Move": {"blend": ["X", "Y"], "points": [["low", 0, 0], ["stand", 1, 0],
                   [{"blend": "Inner", "points": [["low", 0], ["high", 1]]}, 0, 1]]}})");
    // (0.5, 0.5) is equally far from all three points, so each weighs a third: (0 + 1 + 3) / 3.
    // Positions outside the triangle still give a pose, as (0, 7) takes that of (0, 1). "Inner"
    // stays at 1, which makes the nested blend "high".
    for (const auto& [at, height] : {std::pair{Vec2{0, 0}, 0.f},
                                     {{1, 0}, 1},
                                     {{0, 1}, 3},
                                     {{0.5f, -1}, 0.5f},
                                     {{0.5f, 0.5f}, 4 / 3.f},
                                     {{0, 7}, 3}}) {
        animator->setFloat("X", at.x);
        animator->setFloat("Y", at.y);
        step();
        EXPECT_NEAR(hipsHeight(), height, 1e-4) << at.x << ", " << at.y;
    }
}

TEST_F(Controller, FadesWithoutAJumpEvenWhenInterrupted) {
    makePerson(R"("states": {"Low": "low", "High": "high", "Stand": "stand"})");
    animator->crossFade("High", 1);
    step(30);
    EXPECT_NEAR(hipsHeight(), 1.5f, 1e-3);

    for (int frame = 0; frame < 20; ++frame) {
        const float before = hipsHeight();
        animator->crossFade(frame % 2 ? "Stand" : "Low", 1);
        step();
        // Heights differ by 3 at most, so one frame of a one-second fade may move the hips by 3 /
        // 60 = 0.05. A larger step would mean that an interrupted fade had jumped to one of its
        // clips.
        EXPECT_NEAR(hipsHeight(), before, 0.06f);
    }
    step(60);
    EXPECT_FLOAT_EQ(hipsHeight(), 1);

    animator->crossFade("Nowhere", 1);
    EXPECT_TRUE(warned("no state \"Nowhere\""));
}

TEST_F(Controller, AnActionStartsOverWhenTriggeredAndReturnsAtItsEnd) {
    makePerson(R"("states": {"Stand": "stand"}, "actions": {"Rise": {"clip": "rise", "onLeave": "left"}})");
    animator->setTrigger("Rise");
    // 28 frames are 0.47 s, just short of the event at 0.5 s. The trigger has been used up by
    // then.
    step(28);
    EXPECT_FALSE(animator->getBool("Rise"));

    animator->setTrigger("Rise");
    step(59);
    EXPECT_TRUE(animator->isInState("Rise"));
    step(4);
    EXPECT_TRUE(animator->isInState("Stand"));
    // Starting over counts as leaving, so "left" comes between the two runs.
    EXPECT_THAT(listener->heard, ElementsAre("begin", "left", "begin", "2", "end", "left"))
        << "the first run was cut off just before its middle event";
}

TEST_F(Controller, ATriggerWaitsUntilItCanBeUsed) {
    makePerson(R"("parameters": {"Dead": false},
        "states": {"Stand": "stand", "Dead": {"clip": "low", "while": "Dead", "locked": true}},
        "actions": {"Rise": "rise", "Idle": {"clip": "high", "from": "Stand"}})");
    animator->setTrigger("Rise");
    // "Idle" may only start from "Stand", so it has to wait until the 60 frames of "Rise" are
    // over.
    animator->setTrigger("Idle");
    step(50);
    EXPECT_EQ(animator->stateName(), "Rise");
    step(15);
    EXPECT_EQ(animator->stateName(), "Idle");

    const float time = animator->normalizedTime();
    animator->setTrigger("Idle");
    step();
    EXPECT_GT(animator->normalizedTime(), time) << "a loop does not start over";
    // The trigger is used up all the same, or it would start the action again later.
    EXPECT_FALSE(animator->getBool("Idle"));

    animator->setBool("Dead", true);
    step();
    animator->setTrigger("Rise");
    // The locked state holds the trigger back for all these frames without losing it.
    step(100);
    EXPECT_EQ(animator->stateName(), "Dead");
    animator->setBool("Dead", false);
    step(2);
    EXPECT_EQ(animator->stateName(), "Rise");
}

TEST_F(Controller, ATransitionNeedsAllItsConditionsAndWaitsForItsExitTime) {
    makePerson(R"("parameters": {"Punch ID": 0, "Crouch": true}, "states": {"Stand": "stand", "Low": "low"},
        "transitions": [{"from": "Stand", "to": "Low", "when": "Punch ID >= 2 && !Crouch", "exit": 0.5}])");
    animator->setInt("Punch ID", 2);
    // Passes the exit time at 0.5 while the crouch still blocks the transition.
    step(45);
    animator->setBool("Crouch", false);
    // The exit time is a moment in each pass, not a threshold that stays met. Missed at frame 30,
    // it comes again at frame 90, so frame 88 is still in "Stand" and frame 92 is in "Low".
    step(43);
    EXPECT_EQ(animator->stateName(), "Stand");
    step(4);
    EXPECT_EQ(animator->stateName(), "Low");
}

TEST_F(Controller, ALayerCoversOnlyItsMaskAndOnlyWhileItHasAClip) {
    makePerson(R"("states": {"Stand": "stand"},
        "layers": [{}, {"mask": "Chest", "weight": 0.5, "states": {"None": {}}, "actions": {"Wave": "wave"}}])");
    step();
    // The top-level states are layer 0 and the "layers" entries count from 1, so the masked one is
    // layer 2. Its state "None" has no clip.
    EXPECT_TRUE(animator->currentClips(2).empty());

    animator->setTrigger("Wave");
    step(30);
    EXPECT_FLOAT_EQ(hipsHeight(), 1);
    // Half the weight gives half of the clip's 80 degrees. The hips lie outside the mask and
    // ignore the 9 that "wave" has for them.
    EXPECT_EQ(bone(HumanBone::RightUpperArm)->localRotation(), Quat::euler(0, 0, 40));
    EXPECT_EQ(animator->currentClips(2)[0]->length, 1);

    step(60);
    EXPECT_EQ(bone(HumanBone::RightUpperArm)->localRotation(), Quat::identity);
}

TEST_F(Controller, ParametersDampAndUnknownOnesAreIgnored) {
    makePerson(R"("parameters": {"Forward": 0}, "states": {"Stand": "stand"})");
    animator->setFloat("Missing", 3);
    EXPECT_EQ(animator->getFloat("Missing"), 0);

    for (int i = 0; i < 5; ++i)
        animator->setFloat("Forward", 1, 0.1f, 0.02f);
    // Five steps of 0.02 s add up to the damping time of 0.1 s, after which an exponential
    // approach has covered 1 - 1/e, about 0.63.
    EXPECT_NEAR(animator->getFloat("Forward"), 0.6f, 0.05f);
    // The fault must leave the old value in place, since a stored NaN would keep the value from
    // ever reaching 1 below.
    EXPECT_THROW(animator->setFloat("Forward", NAN, 0.1f, 0.02f), Fault);
    for (int i = 0; i < 100; ++i)
        animator->setFloat("Forward", 1, 0.1f, 0.02f);
    EXPECT_EQ(animator->getFloat("Forward"), 1);
}

TEST_F(Controller, ASwapStartsAfreshButKeepsATriggerSetAfterIt) {
    makePerson(R"("parameters": {"Speed": 1}, "states": {"Stand": "stand"})");
    const auto thrower = controllerOf("thrower", R"("extends": "person", "fade": 0, "actions": {"Throw": "high"})");
    animator->setFloat("Speed", 5);
    step(30);
    // Setting the controller already in use changes nothing: neither parameters nor time start
    // over.
    animator->setController(animator->controller());
    EXPECT_EQ(animator->getFloat("Speed"), 5);
    EXPECT_GT(animator->normalizedTime(), 0.4f);

    animator->setController(thrower);
    // Set between the swap and the next frame, so the reset belonging to the swap must not wipe
    // it.
    animator->setTrigger("Throw");
    step();
    // Back to the default that "thrower" inherits from "person", not the 5 set before the swap.
    EXPECT_EQ(animator->getFloat("Speed"), 1);
    EXPECT_EQ(animator->stateName(), "Throw");
    EXPECT_LT(hipsHeight(), 1.5f) << "the pose eases over";
    step(15);
    EXPECT_FLOAT_EQ(hipsHeight(), 3);
}

TEST_F(Controller, AnExtensionReplacesClipsByNameAndItsTransitionsComeFirst) {
    controllerOf("base", R"("parameters": {"Go": false}, "states": {"Stand": "stand", "Low": "low", "High": "high"},
        "transitions": [{"from": "Stand", "to": "Low", "when": "Go"}])");
    writeContent("animation/clips/other.json", R"({"stand": {"tracks": {"**/Hips:position": [[0, [0, 7, 0]]]}}})");
    // Written by hand because controllerOf would always add the set "test", and this controller
    // must name only "other".
    writeContent("animation/derived.json", R"({"extends": "base", "clipSets": ["other"],
        "transitions": [{"from": "Stand", "to": "High", "when": "Go"}]})");
    // The person's own set is "test", so "stand" is found there at height 1 before the 7 in
    // "other".
    makePerson(R"("extends": "derived")");
    step();
    EXPECT_FLOAT_EQ(hipsHeight(), 1) << "the last extension's set is searched first";

    animator->setController(Asset<AnimationController>::load("derived"));
    step(15);
    EXPECT_FLOAT_EQ(hipsHeight(), 7);
    animator->setBool("Go", true);
    step();
    // Both transitions from "Stand" are now open, and the one of the extension wins.
    EXPECT_EQ(animator->stateName(), "High");
}

TEST_F(Controller, MistakesNameTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("states": {"Idle": "nap"})", "Idle: none of the \"clipSets\" has a clip \"nap\""},
        {R"("states": {"Idle": "test/nap"})", "no clip \"test/nap\""},
        {R"("states": {"Idle": {"clp": "low"}})", "Idle: unknown key \"clp\""},
        {R"("actions": {"Hit": {"next": "Idel"}})", "Hit: unknown state \"Idel\""},
        {R"("states": {"A": {}}, "transitions": [{"to": "A", "when": "Sped > 1"}])", "unknown parameter \"Sped\""},
        {R"("parameters": {"X": 0}, "states": {"A": {"blend": "X", "points": [["low", 1], ["high", 1]]}})",
         "two points"},
        {R"("layers": [{"mask": "Tail"}])", "layer 1: unknown bone \"Tail\""},
        {R"("states": {"A": {"onLeave": "Raedy"}})", "A: no component lists a method that takes the event \"Raedy\""},
        {R"("extends": "bad")", "circle"},
        {R"("states": )", "parse error"}};
    for (const auto& [keys, reason] : cases) {
        // Each round writes the same file name again, so it starts from a relaunch.
        relaunch();
        const std::string error = contentErrorOf([&] { controllerOf("bad", keys); });
        EXPECT_THAT(error, HasSubstr("animation/bad.json"));
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

TEST_F(Controller, AllOfTheGamesOwnLoad) {
    for (const std::string& name : listContent("animation", ".json")) {
        // These hold clip sets, which are not controllers.
        if (name.starts_with("clips/")) continue;
        EXPECT_EQ(contentErrorOf([&] { Asset<AnimationController>::load(name); }), "");
    }
}

} // namespace
} // namespace platform
