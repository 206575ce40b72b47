/*
 * Poses a person through goals, hints and look targets, and compares the bones with where they
 * should end up. Each test first reads the bones at rest, then hands stepWith a callback that runs
 * in the IK pass of one step, and reads the bones again afterwards. Weights last for that one
 * step, so a step that wants a goal has to set it anew.
 */
#include "animation_test.h"

namespace platform {
namespace {

class IK : public AnimationTest {
protected:
    IK() {
        makePerson(R"("states": {"Stand": "stand"})");
        step();
    }

    // Replaces the pass set before; an empty function leaves the step without goals. The callbacks
    // capture locals by reference, so they have to run within this step.
    void stepWith(std::function<void()> pass) {
        listener->inIKPass = std::move(pass);
        step();
    }
    Vec3 place(HumanBone which) { return bone(which)->position(); }
};

TEST_F(IK, AHandGoesAsFarAsItsWeightAndItsReachAllow) {
    const Vec3 shoulder = place(HumanBone::RightUpperArm);
    const Vec3 rest = place(HumanBone::RightHand);
    const Vec3 near = shoulder + Vec3{0, -0.1f, 0.35f};
    // The third goal lies 5 above the shoulder, out of reach, so the hand is expected on the line
    // towards it, as far out as it was at rest. That takes the arm to be straight at rest.
    const struct {
        Vec3 goal;
        float weight;
        Vec3 expected;
    } cases[] = {{near, 1, near},
                 {near, 0.5f, lerp(rest, near, 0.5f)},
                 {shoulder + Vec3::up * 5, 1, shoulder + Vec3::up * distance(shoulder, rest)}};
    for (const auto& [goal, weight, expected] : cases) {
        stepWith([&] { animator->setIKGoal(IKGoal::RightHand, goal, Quat::identity, weight); });
        EXPECT_TRUE(isNear(place(HumanBone::RightHand), expected, 0.005f));
    }
    stepWith({});
    EXPECT_TRUE(isNear(place(HumanBone::RightHand), rest)) << "weights last a frame";
}

TEST_F(IK, AStraightKneeBendsForwardOrTowardItsHint) {
    const Vec3 raised = place(HumanBone::LeftFoot) + Vec3::up * 0.3f;
    const Vec3 knee = place(HumanBone::LeftLowerLeg);
    for (const float hintWeight : {0.f, 1.f}) {
        stepWith([&] {
            animator->setIKGoal(IKGoal::LeftFoot, raised, Quat::identity, 1);
            animator->setIKHint(IKHint::LeftKnee, knee + Vec3::left * 3, hintWeight);
        });
        // Only the horizontal direction of the bend counts, since the knee also changes height
        // when the foot is raised.
        const Vec3 bend = (place(HumanBone::LeftLowerLeg) - knee).withY(0).normalized();
        EXPECT_TRUE(isNear(bend, hintWeight > 0 ? Vec3::left : Vec3::forward, 0.1f));
        EXPECT_TRUE(isNear(place(HumanBone::LeftFoot), raised));
    }
}

TEST_F(IK, GoalRotationsMeanTheSameForBothHandsAndUnsetOnesReadThePose) {
    Vec3 fingersAtRest;
    Vec3 ankle;
    // The reads come before the writes, so they show the animated pose. The right foot gets a
    // weight but no position, and must therefore stay where its ankle was.
    stepWith([&] {
        fingersAtRest = animator->ikRotation(IKGoal::LeftHand) * Vec3::forward;
        ankle = animator->ikPosition(IKGoal::RightFoot);
        animator->setIKPositionWeight(IKGoal::RightFoot, 1);
        for (IKGoal hand : {IKGoal::LeftHand, IKGoal::RightHand}) {
            animator->setIKRotation(hand, Quat::identity);
            animator->setIKRotationWeight(hand, 1);
        }
    });
    EXPECT_TRUE(isNear(fingersAtRest, Vec3::left));
    EXPECT_TRUE(isNear(place(HumanBone::RightFoot), ankle));
    // The fingers lie along +right on the right hand and along -right on the left, hence the sign
    // in the next check.
    EXPECT_TRUE(isNear(bone(HumanBone::RightHand)->right(), Vec3::forward));
    EXPECT_TRUE(isNear(-bone(HumanBone::LeftHand)->right(), Vec3::forward));
}

TEST_F(IK, LookingIsSharedBetweenBodyAndHeadWithinTheClamp) {
    // The target is 80 degrees to the side. Half the weight gives 40, a body share of 0.5 turns
    // the chest 40 and leaves the head to reach 80, and a clamp of 0.75 leaves a quarter of 180,
    // which is 45.
    const struct {
        float weight, body, head, clamp, chestYaw, headYaw;
    } cases[] = {{1, 0, 1, 0, 0, 80}, {0.5f, 0, 1, 0, 0, 40}, {1, 0.5f, 1, 0, 40, 80}, {1, 0, 1, 0.75f, 0, 45}};
    // The target is 50 away, so a small movement of the head hardly changes the angle to it.
    const Vec3 target = place(HumanBone::Head) + Quat::euler(0, 80, 0) * Vec3::forward * 50;
    for (const auto& test : cases) {
        stepWith([&] {
            animator->setLookAtPosition(target);
            animator->setLookAtWeights(test.weight, test.body, test.head, 0, test.clamp);
        });
        EXPECT_NEAR(bone(HumanBone::Chest)->eulerAngles().y, test.chestYaw, 0.5f);
        EXPECT_NEAR(bone(HumanBone::Head)->eulerAngles().y, test.headYaw, 0.5f);
    }
}

TEST_F(IK, AGoalThatIsNotFiniteIsAFaultAndLeavesNoTrace) {
    const Vec3 rest = place(HumanBone::LeftHand);
    // One bad component is enough to have the whole goal refused.
    stepWith([&] { animator->setIKGoal(IKGoal::LeftHand, {NAN, 0, 0}, Quat::identity, 1); });
    expectFault("finite");
    EXPECT_TRUE(isNear(place(HumanBone::LeftHand), rest));
}

} // namespace
} // namespace platform
