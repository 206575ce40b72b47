/*
 * Builds a jointed human figure from a table of bones and checks that its joints hold and keep to
 * their limits. Bones are added parent first, each as a capsule whose object sits at the joint,
 * and start kinematic. Two steps let the joints hold in the rest pose before bodies are moved or
 * set free. The tests then let the figure fall, shake it or bend a single knee, and compare local
 * positions and rotations with those at rest.
 */
#include "physics_fixture.h"

#include "platform/physics/joint.h"

namespace platform {
namespace {

struct Bone {
    std::string name;
    std::string parent;
    // In world space at rest: where the bone meets its parent, and where its object is put.
    Vec3 start;
    // From the start to the bone's far end. It runs along x or y only, as the capsule is laid
    // along one of those two.
    Vec3 reach;
    float radius;
    float mass;
    // The twist turns about this axis; swing tilts the axis itself.
    Vec3 axis;
    // In degrees. The hips leave these and the axis out, as they have no joint.
    float lowTwist, highTwist, swing;
};

// A parent must stand before its children, since addBone looks it up by name. Tests also rely on
// the hips being first and the chest second.
std::vector<Bone> humanBones() {
    std::vector<Bone> bones = {{"Hips", "", {0, 0.9f, 0}, {0, 0.3f, 0}, 0.14f, 14},
                               {"Chest", "Hips", {0, 1.2f, 0}, {0, 0.33f, 0}, 0.15f, 7, Vec3::right, -20, 20, 10},
                               {"Head", "Chest", {0, 1.56f, 0}, {0, 0.22f, 0}, 0.1f, 7, Vec3::right, -40, 25, 25}};
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        const Vec3 down{0, -0.44f, 0};
        const Vec3 out{0.3f * side, 0, 0};
        bones.insert(bones.end(),
                     {{s + "Thigh", "Hips", {0.1f * side, 0.9f, 0}, down, 0.09f, 6.3f, Vec3::right, -20, 70, 30},
                      {s + "Shin", s + "Thigh", {0.1f * side, 0.46f, 0}, down, 0.09f, 5.6f, Vec3::right, -80, 0, 0},
                      {s + "Arm", "Chest", {0.2f * side, 1.45f, 0}, out, 0.07f, 4.9f, Vec3::up, -70, 10, 50},
                      {s + "Forearm", s + "Arm", {0.5f * side, 1.45f, 0}, out, 0.06f, 4.2f, Vec3::forward, -90, 0, 0}});
    }
    return bones;
}

class RagdollTest : public PhysicsTest {
protected:
    static Ref<RigidBody> addBone(const Bone& bone) {
        const Ref<SceneObject> object = createObject(bone.name, findObject(bone.parent));
        // Set after the parent is given, so that the start counts in world space and not from the
        // parent.
        object->setPosition(bone.start);
        const auto capsule = object->add<CapsuleCollider>();
        capsule->setAxis(bone.reach.x != 0 ? 0 : 1);
        // Puts the capsule's middle halfway along the bone, which leaves the object at the joint:
        // a thigh's centre is 0.22 below it.
        capsule->setCenter(bone.reach / 2);
        capsule->setHeight(bone.reach.length());
        capsule->setRadius(bone.radius);
        const Ref<RigidBody> body = bodyOn(capsule);
        body->setMass(bone.mass);
        body->setKinematic(true);
        if (bone.parent.empty()) return body;

        const auto joint = object->add<SwingTwistJoint>();
        joint->connect(object->parent()->get<RigidBody>());
        joint->axis = bone.axis;
        // The swing axis has to differ from the twist axis, so a bone that twists about forward
        // takes up instead.
        joint->swingAxis = bone.axis == Vec3::forward ? Vec3::up : Vec3::forward;
        joint->lowTwist = bone.lowTwist;
        joint->highTwist = bone.highTwist;
        joint->swing1 = bone.swing;
        joint->swing2 = 0;
        return body;
    }

    /// Each bone's offset from its parent at rest goes to `restOffsets`.
    static List<Ref<RigidBody>> addBones(const std::vector<Bone>& bones, List<Vec3>& restOffsets) {
        List<Ref<RigidBody>> bodies;
        for (const Bone& bone : bones) {
            bodies.add(addBone(bone));
            restOffsets.add(bodies.last()->object->localPosition());
        }
        return bodies;
    }

    // Half the turn comes from the quaternion's part along the axis over w, which is the same for
    // both signs of the quaternion. The minus fits the joint's sense: a shin with local Euler
    // angles of 60 about x has a twist of -60, within its -80 to 0.
    static float twistOf(const Bone& bone) {
        const Quat turn = findObject(bone.name)->localRotation();
        const float half = std::atan(dot({turn.x, turn.y, turn.z}, bone.axis) / turn.w);
        return half * -2 * 57.29578f;
    }

    static void expectWithinLimits(const Bone& bone, Vec3 restOffset) {
        SCOPED_TRACE(bone.name);
        const Ref<SceneObject> object = findObject(bone.name);
        EXPECT_TRUE(isNear(object->localPosition(), restOffset, 0.02f));
        EXPECT_GT(twistOf(bone), bone.lowTwist - 5);
        EXPECT_LT(twistOf(bone), bone.highTwist + 5);
        // A pure twist leaves its own axis where it was, so any tilt of the axis is swing.
        EXPECT_LT(angleBetween(object->localRotation() * bone.axis, bone.axis), bone.swing + 5);
    }
};

class FallingRagdollTest : public RagdollTest, public testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(FallingRagdollTest, ComesToRestWithinItsLimits) {
    const auto [stepTime, push] = GetParam();
    Clock::setStepTime(stepTime);
    ground();
    const std::vector<Bone> bones = humanBones();
    List<Vec3> restOffsets;
    const List<Ref<RigidBody>> bodies = addBones(bones, restOffsets);
    physicsSteps(2);
    // Posed while the bodies are still kinematic. The bent shin makes the figure start away from
    // rest but within its limits.
    findObject("LeftShin")->setLocalEulerAngles({60, 0, 0});
    findObject("Hips")->setPose({3, 2, 0}, Quat::euler(0, 50, 0));
    for (Ref<RigidBody> body : bodies)
        body->setKinematic(false);
    bodies[1]->setVelocity({push / 3, 0, push});

    // Stops once the hips sleep, or after 10 s of simulated time: 50 steps are 1 s at the long
    // step and 0.1 s at the short one.
    for (float time = 0; time < 10 && !bodies[0]->isSleeping(); time += 50 * stepTime)
        physicsSteps(50);
    EXPECT_TRUE(bodies[0]->isSleeping());
    EXPECT_NEAR(bodies[0]->object->position().y, 0.25f, 0.25f);
    // Starts at 1 because the hips have no parent joint.
    for (int i = 1; i < bodies.size(); ++i)
        expectWithinLimits(bones[i], restOffsets[i]);
}

INSTANTIATE_TEST_SUITE_P(StepsAndPushes, FallingRagdollTest,
                         testing::Combine(testing::Values(0.02f, 0.002f), testing::Values(-8.0f, 3.0f, 40.0f)));

// Its joints are solved with all the iterations that a ragdoll needs, even where the simulation gives bodies that only
// touch far fewer.
TEST_F(RagdollTest, ShakenByItsHipsItKeepsEveryJointWithinACentimetre) {
    const std::vector<Bone> bones = humanBones();
    List<Vec3> restOffsets;
    const List<Ref<RigidBody>> bodies = addBones(bones, restOffsets);
    physicsSteps(2);
    // The hips stay kinematic, so they follow the positions set below and drag the rest along.
    for (int i = 1; i < bodies.size(); ++i)
        bodies[i]->setKinematic(false);
    float widest = 0; // m, the farthest that a bone's joint has come apart
    for (int step = 0; step < 200; ++step) {
        // Up and down by 0.3 m, about twice a second, as a carried body is.
        bodies[0]->object->setPosition({0, 0.9f + 0.3f * std::sin(step * 0.3f), 0});
        physicsSteps(1);
        for (int i = 1; i < bodies.size(); ++i)
            widest = std::max(widest, distance(bodies[i]->object->localPosition(), restOffsets[i]));
    }
    EXPECT_LT(widest, 0.01f);
}

TEST_F(RagdollTest, AKneeBendsOnlyBackwardAndLetsGoWhenItsThighIsDestroyed) {
    const Ref<RigidBody> thigh = addBone({"Thigh", "", {0, 1, 0}, {0, -0.5f, 0}, 0.1f, 5});
    const Bone knee{"Shin", "Thigh", {0, 0.5f, 0}, {0, -0.5f, 0}, 0.1f, 5, Vec3::right, -80, 0, 0};
    const Ref<RigidBody> shin = addBone(knee);
    shin->setKinematic(false);
    Physics::setGravity({0, 0, 10});
    physicsSteps(100);
    // The pull toward +z would bend the knee forward, which the upper limit of 0 forbids.
    EXPECT_NEAR(twistOf(knee), 0, 1);
    Physics::setGravity({0, 0, -10});
    physicsSteps(100);
    // Left free, the shin would turn the full 90 degrees to hang along the new pull, so -80 shows
    // the limit at work.
    EXPECT_NEAR(twistOf(knee), -80, 1);

    // Destroys only the body. The thigh's object stays, and the shin remains its child.
    destroyNow(thigh);
    physicsSteps(50);
    // 1 s of free fall at 10 m/s² covers about 5 m. A shin still held would stay within its own
    // length of the knee.
    EXPECT_LT(shin->object->position().z, -4);
}

} // namespace
} // namespace platform
