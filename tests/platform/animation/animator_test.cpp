/*
 * Plays the shared clips on a person and checks what the animator does to the world in each frame:
 * events sent, root motion applied or handed over, bones written and a hand matched to a target.
 * Frames last 1/60 s, and a high animator speed squeezes whole passes into one of them. Expected
 * values follow from the clips' keys and the number of frames.
 */
#include "animation_test.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using Animating = AnimationTest;

TEST_F(Animating, EventsComeOncePerPassHoweverLongTheFrame) {
    makePerson(R"("states": {"Walk": "walk", "Rise": "rise", "Sink": {"clip": "rise", "speed": -1}})");
    step(120);
    // "walk" lasts 0.5 s and has one event, so the two seconds of 120 frames hold four passes.
    EXPECT_EQ(listener->heard.size(), 4u);
    // One frame now covers 90 / 60 = 1.5 s, which is three passes of "walk" and three more events.
    animator->speed = 90;
    step();
    EXPECT_EQ(listener->heard.size(), 7u);

    listener->heard.clear();
    animator->play("Rise");
    step(3);
    animator->play("Sink");
    step(3);
    // Each clip is passed whole within a frame, yet its events keep their order, and a negative
    // speed reverses it.
    EXPECT_THAT(listener->heard, ElementsAre("begin", "2", "end", "end", "2", "begin"));
}

TEST_F(Animating, AnEventMaySwapHideOrDestroyItsAnimator) {
    const auto other = controllerOf("other", R"("states": {"Low": "low"})");
    // All three events of "rise" fall due in one frame. A swap of controller still lets the rest
    // through, while hiding or destroying the person stops after the first. The lambdas read the
    // fixture's members when called, so they act on the person made in the current round.
    const std::pair<std::function<void()>, std::size_t> cases[] = {{[&] { animator->setController(other); }, 3},
                                                                   {[&] { person->setActive(false); }, 1},
                                                                   {[&] { destroyNow(person); }, 1}};
    for (const auto& [react, expectedEvents] : cases) {
        makePerson(R"("states": {"Rise": "rise"})");
        animator->speed = 100;
        animator->applyRootMotion = true;
        std::size_t events = 0;
        listener->whenHeard = [&] {
            ++events;
            react();
        };
        step(2);
        EXPECT_EQ(events, expectedEvents);
    }
}

TEST_F(Animating, RootMotionMovesTheObjectAtItsSizeAndHeading) {
    makePerson(R"("states": {"Walk": "walk", "Spin": "spin"})");
    step(10);
    // Without root motion the clip plays but the object stays where it is.
    EXPECT_EQ(person->position(), Vec3::zero);

    animator->applyRootMotion = true;
    person->setEulerAngles({0, 90, 0});
    person->find("Body")->setLocalScale(Vec3::one * 2);
    step(75);
    // 75 frames are 1.25 s at 2 m/s, so 2.5 m, doubled by the body's scale to 5. The heading of 90
    // degrees turns forward into x.
    EXPECT_TRUE(isNear(person->position(), {5, 0, 0}));
    EXPECT_EQ(person->find("Body/Root")->localPosition(), Vec3::zero);

    animator->play("Spin");
    step(90);
    // 1.5 s of "spin" adds 135 degrees to the heading of 90.
    EXPECT_EQ(person->rotation(), Quat::euler(0, 225, 0));
}

TEST_F(Animating, AComponentCanTakeTheRootMotion) {
    makePerson(
        R"("parameters": {"Turn": 0.5}, "states": {"Go": {"blend": "Turn", "points": [["walk", 0], ["spin", 1]]}})");
    const Ref<RootMotionTaker> taker = person->add<RootMotionTaker>();
    person->setEulerAngles({0, 180, 0});
    animator->applyRootMotion = true;
    // The blend's pass is the mean of 0.5 s and 1 s, and 45 / 60 is that same 0.75 s.
    animator->speed = 45; // A pass in each frame.
    step();
    // Half of the walk's 1 m, turned by the heading of 180 degrees. The rotation handed over is
    // the resulting heading, 180 plus half of 90, and not the change alone.
    EXPECT_TRUE(isNear(taker->last.displacement, {0, 0, -0.5f}));
    EXPECT_EQ(taker->last.rotation, Quat::euler(0, 225, 0));
    EXPECT_EQ(person->position(), Vec3::zero);

    animator->applyRootMotion = false;
    step();
    // The taker is still called with root motion off, and gets no displacement and the present
    // rotation.
    EXPECT_EQ(taker->last.displacement, Vec3::zero);
    EXPECT_EQ(taker->last.rotation, person->rotation());

    // Once it is gone the clips move the object again, and one that comes later takes the motion in its first frame.
    animator->applyRootMotion = true;
    destroyNow(taker);
    step();
    const Vec3 moved = person->position();
    EXPECT_NE(moved, Vec3::zero);
    const Ref<RootMotionTaker> newcomer = person->add<RootMotionTaker>();
    step();
    EXPECT_EQ(person->position(), moved);
    EXPECT_NE(newcomer->last.displacement, Vec3::zero);
}

TEST_F(Animating, BonesAreRewrittenUnlessDisabledAndKeepTheirScale) {
    makePerson(R"("states": {"Rise": "rise"})");
    const Ref<Transform> head = bone(HumanBone::Head);
    head->setLocalScale(Vec3::zero);
    Clock::setScale(0);
    step(2);
    head->turnLocally({0, 30, 0});
    step();
    // "rise" has no track for the head, and no time passes, yet the bone is put back. Only the
    // scale set from outside is kept.
    EXPECT_EQ(head->localRotation(), Quat::identity);
    EXPECT_EQ(head->localScale(), Vec3::zero);
    EXPECT_EQ(animator->normalizedTime(), 0);

    // As for a ragdoll: the body is taken out and thrown about.
    Clock::setScale(1);
    step(15);
    animator->setEnabled(false);
    person->find("Body")->setParent(nullptr);
    bone(HumanBone::Hips)->setLocalPosition({0, -4, 0});
    step(15);
    animator->setEnabled(true);
    // Enabling alone writes no pose; that waits for the next frame.
    EXPECT_EQ(hipsHeight(), -4);
    step(15);
    // Two runs of 15 frames make 0.5 s of "rise", so a height of 1. The disabled frames between
    // them do not count.
    EXPECT_NEAR(hipsHeight(), 1, 0.04f);
}

TEST_F(Animating, HidingResetsTheMachine) {
    makePerson(R"("parameters": {"Speed": 0}, "states": {"Stand": "stand"}, "actions": {"High": "high"})");
    // The reset must also happen when the animator is already disabled at the moment of hiding.
    for (const bool enabled : {true, false}) {
        animator->setTrigger("High");
        animator->setFloat("Speed", 2);
        step(20);
        animator->setEnabled(enabled);
        person->setActive(false);
        step();
        person->setActive(true);
        animator->setEnabled(true);
        step();
        EXPECT_EQ(animator->getFloat("Speed"), 0);
        EXPECT_FLOAT_EQ(hipsHeight(), 1);
        EXPECT_NEAR(animator->normalizedTime(), 1 / 60.f, 1e-4);
    }
}

TEST_F(Animating, NobodyIsDrawnInTheRestPoseAfterAChangeOfScene) {
    controllerOf("tall", R"("states": {"High": "high"})");
    writeContent(
        "scenes/next.json",
        R"({"objects": [{"name": "Tall", "model": "hero_1", "components": {"Animator": {"controller": "tall"}}}]})");
    Scenes::load("next");
    step();
    EXPECT_FLOAT_EQ(at("Tall/Root/Hips")->localPosition().y, 3);
}

TEST_F(Animating, MatchingPutsTheHandOnTheTargetAtTheEndTime) {
    makePerson(R"("states": {"Climb": "climb", "Stand": "stand"})");
    animator->applyRootMotion = true;
    const Vec3 ledge{1, 3, 2};
    const Quat facing = Quat::euler(0, 40, 0);
    const auto matchFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            animator->matchTarget(ledge, facing, IKGoal::RightHand, Vec3::one, 1, 0.2f, 0.5f);
            step();
        }
    };
    // 12 frames end at 0.2, where the matching window opens, so until then the clip alone moves
    // the person.
    matchFor(12);
    EXPECT_TRUE(isNear(person->position(), {0, 0.2f, 0.1f}));
    matchFor(18);
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand)->position(), ledge, 0.01f));
    // The rotation is matched for the person as a whole and not for the hand, which the clip has
    // turned further.
    EXPECT_EQ(person->rotation(), facing);

    const Vec3 matched = person->position();
    matchFor(30);
    animator->play("Stand");
    matchFor(40);
    // The second half of the climb adds its own 0.5 up and 0.25 forward along the new heading. The
    // calls made during "Stand" must not pull the person back to the ledge.
    EXPECT_TRUE(isNear(person->position(), matched + facing * Vec3{0, 0.5f, 0.25f}, 0.01f));
}

TEST_F(Animating, MatchingLeavesAxesWithoutWeightToTheClip) {
    makePerson(R"("states": {"Climb": "climb"})");
    animator->applyRootMotion = true;
    animator->matchTarget({5, 4, 5}, Quat::euler(0, 90, 0), IKGoal::RightHand, Vec3::up, 0, 0, 1);
    step(70);
    // Only y has weight, so x and z come from the clip alone, which ends 0.5 forward.
    EXPECT_TRUE(isNear(person->position().withY(0), {0, 0, 0.5f}));
    EXPECT_NEAR(bone(HumanBone::RightHand)->position().y, 4, 1e-3);
}

} // namespace
} // namespace platform
