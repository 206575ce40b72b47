/*
 * Exercises grabObjects from finding an object under the camera's ray to holding, zooming,
 * dropping and throwing it. SetUp leaves the grabber aiming at a crate; inputGrabObject then sets
 * objectHeld at once, while grabbed turns true only after about half a second of pulling. Throwing
 * needs that second state, so tests that go further start with holdCrate, which waits for it.
 * Other tests swap the crate for a sign without a body, a vehicle or bodies linked by joints, or
 * destroy the held object.
 */
#include "platform/physics/joint.h"
#include "platform/physics/rigid_body.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/launched_objects.h"
#include "support/game_test.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

class GrabObjects : public GameTest {
protected:
    /// A grabber whose camera looks along +z from 1.6 m up, aiming, with a crate 3 m ahead under its ray.
    void SetUp() override {
        grabber = make(R"({"name": "Grabber", "components": {"grabObjects": {"grabObjectsEnabled": true,
            "ableToGrabTags": ["box"], "grabbedObjectTag": "grabbed", "layer": ["*"], "useThrowObjectsLayer": false,
            "powerForceMode": "velocityChange"}},
            "children": [{"name": "Camera", "position": [0, 1.6, 0]}]})");
        grab = grabber->get<grabObjects>();
        grab->mainCameraTransform = grabber->find("Camera");
        box = makeCrate("Crate", {0, 1.6f, 3});
        step();
        // The step after this lets the grabber find the crate under its ray; inputGrabObject takes
        // what was found by then.
        grab->setAimingState(true);
        step();
    }
    Ref<SceneObject> makeCrate(const std::string& name, Vec3 position) {
        const auto made = make(R"({"name": ")" + name + R"(", "tag": "box", "components": {
            "BoxCollider": {"size": [0.5, 0.5, 0.5]}, "RigidBody": {}}})");
        made->setPosition(position);
        return made;
    }
    /// Grabs the crate under the ray and waits until the hold is established.
    void holdCrate() {
        // The object is taken in this very call, but a release is ignored until grabbed is true,
        // hence the wait. A failed ASSERT here leaves only this helper, not the test that called
        // it.
        grab->inputGrabObject();
        ASSERT_EQ(grab->objectHeld, box);
        ASSERT_TRUE(stepUntil([&] { return grab->grabbed; }, 1));
    }
    float speedOf(Ref<SceneObject> thrown) const { return thrown->get<RigidBody>()->velocity().length(); }

    Ref<SceneObject> grabber;
    Ref<grabObjects> grab;
    Ref<SceneObject> box;
};

TEST_F(GrabObjects, AGrabTakesTheFoundObjectAndTheHoldCountsOnlyAfterHalfASecond) {
    EXPECT_TRUE(grab->objectFocus);
    grab->inputGrabObject();
    EXPECT_EQ(grab->objectHeld, box);
    EXPECT_EQ(box->tag(), "grabbed");
    EXPECT_FALSE(box->get<RigidBody>()->usesGravity());
    EXPECT_TRUE(grab->regularObject);
    EXPECT_EQ(box->get<grabbedObjectState>()->getCurrentHolder(), grabber);

    grab->inputReleaseToLaunchObject(); // before the hold is established: nothing
    EXPECT_EQ(grab->objectHeld, box);
    // 0.4 s and then 0.2 s more put one check on either side of the half second.
    stepSeconds(0.4f);
    EXPECT_FALSE(grab->grabbed);
    stepSeconds(0.2f);
    EXPECT_TRUE(grab->grabbed);
    // Held at `holdDistance` plus the crate's x scale ahead of the camera.
    EXPECT_NEAR(box->position().z, grab->holdDistance + box->localScale().x, 0.2f);

    grab->dropObject();
    EXPECT_FALSE(grab->objectHeld);
    EXPECT_EQ(box->tag(), "box");
    EXPECT_TRUE(box->get<RigidBody>()->usesGravity());
    EXPECT_FALSE(box->get<RigidBody>()->isRotationFrozen());
    step();
    EXPECT_FALSE(box->get<grabbedObjectState>()) << "outside a gravity room the state goes";
}

TEST_F(GrabObjects, AReleaseAboveThreeHundredThrowsWithTheChargeAndTenAndAtOrBelowItDrops) {
    struct Case {
        float charge;
        bool thrown;
    };
    // 300 is the highest charge that still drops. 301 throws at 311 and 2000 at 2010, as the force
    // mode set in SetUp turns the force into a change of velocity.
    for (const Case row : {Case{300, false}, Case{301, true}, Case{2000, true}}) {
        box->setPosition({0, 1.6f, 3});
        box->get<RigidBody>()->setVelocity({});
        step();
        holdCrate();
        // Despite its name, holdTimer is the charge of the throw and not a time in seconds.
        // Setting it directly gives the exact values around the limit.
        grab->holdTimer = row.charge;
        grab->inputReleaseToLaunchObject();
        EXPECT_FALSE(grab->objectHeld) << row.charge;
        EXPECT_EQ(bool(box->get<launchedObjects>()), row.thrown) << row.charge;
        step();
        if (row.thrown) {
            EXPECT_NEAR(speedOf(box), row.charge + 10, 1) << "a velocity change of mass x force";
        } else {
            EXPECT_LT(speedOf(box), 5) << "a plain drop";
        }
        // The crate is reused, so the component left by one throw must go before the next row
        // checks whether there is one.
        destroyNow(box->get<launchedObjects>());
    }
}

TEST_F(GrabObjects, TheChargeStopsGrowingOnceItReachesTheMaximum) {
    holdCrate();
    // One below the maximum, the first call still adds its full increment and ends above it. The
    // second call finds the maximum reached and adds nothing; the overshoot is kept, not cut back.
    grab->holdTimer = grab->maxThrowForce - 1;
    grab->inputHoldToLaunchObject();
    const float reached = grab->holdTimer;
    EXPECT_GT(reached, grab->maxThrowForce) << "the last increment may pass it";
    grab->inputHoldToLaunchObject();
    EXPECT_EQ(grab->holdTimer, reached);
}

TEST_F(GrabObjects, ARagdollIsThrownFromTheEndOfItsChainOfJointsEvenWhenTheChainIsBroken) {
    const auto limb = makeCrate("Limb", {0, 1.6f, 3});
    const auto root = makeCrate("Root", {0, 1.6f, 4});
    const auto loose = makeCrate("Loose", {2, 1.6f, 3});
    const auto gone = makeCrate("Gone", {2, 1.6f, 4});
    // The joints only name the chain here: off, they leave each body to move alone, which shows the one pushed.
    const auto tie = [](Ref<SceneObject> part, Ref<SceneObject> to) {
        // The joint sits on the part and points to the next body, so a chain is followed from the
        // grabbed part towards its end.
        const auto joint = part->add<SwingTwistJoint>();
        joint->connect(to->get<RigidBody>());
        joint->setEnabled(false);
    };
    tie(limb, root);
    tie(loose, gone);
    // The joint on Loose stays but now leads to no body, which is the broken chain of the test's
    // name.
    destroyNow(gone);
    struct Case {
        Ref<SceneObject> grabbedPart, pushed, still;
    };
    const auto throwFrom = [&](const Case& row) {
        // Speeds from the previous throw are cleared, so that only the body pushed this time moves
        // at about 5. The limit of 1 for the other body leaves room for one step of gravity.
        for (const auto part : {limb, root, loose})
            part->get<RigidBody>()->setVelocity({});
        grab->checkJointsInObject(row.grabbedPart, 5);
        step();
        EXPECT_NEAR(speedOf(row.pushed), 5, 0.5f) << row.pushed->name();
        EXPECT_LT(speedOf(row.still), 1) << row.still->name();
    };
    // Limb leads to Root, and Root has no joint yet, so Root is the end and gets the push.
    throwFrom({limb, root, limb});
    throwFrom({loose, loose, root}); // a joint whose body is gone
    // A chain that leads back on itself stops where it would repeat.
    tie(root, limb);
    // Limb leads to Root and Root back to Limb, which was already visited, so Root is still the
    // one pushed.
    throwFrom({limb, root, limb});
}

TEST_F(GrabObjects, ResettingTheFixedHoldWithoutAZoomSpeedPutsThePointBackAtOnce) {
    // The mode is chosen before the grab; the hold then has a fixedGrabedTransform for the reset
    // to move.
    grab->grabInFixedPosition = true;
    grab->canUseZoomWhileGrabbed = true;
    holdCrate();
    ASSERT_TRUE(grab->fixedGrabedTransform);
    for (const float speed : {0.f, 2.f}) {
        grab->zoomSpeed = speed;
        // Moves the point away from orignalHoldDistance, so that the reset has a way to go. At
        // speed 0 the result is checked without a step in between; at speed 2 the point must still
        // be short of 1.5 right after the call.
        grab->fixedGrabedTransform->setLocalPosition({0, 0, 1});
        grab->inputResetFixedGrabedTransformPosition();
        if (speed > 0) {
            EXPECT_LT(grab->fixedGrabedTransform->localPosition().z, 1.5f) << "a reset at speed takes frames";
            ASSERT_TRUE(stepUntil([&] { return !grab->setFixedGrabbedTransformRoutine.isRunning(); }, 3));
        }
        EXPECT_NEAR(grab->fixedGrabedTransform->localPosition().z, grab->orignalHoldDistance, 0.05f) << speed;
    }
}

TEST_F(GrabObjects, ZoomKeepsTheHoldDistanceWithinItsBounds) {
    grab->canUseZoomWhileGrabbed = true;
    grab->zoomSpeed = 1000; // one frame reaches either bound
    struct Case {
        float minimum, maximum;
        bool zoomIn;
        float expected;
    };
    // Zooming in from the hold ends at 5 and zooming out at 1. In the last row the minimum of 4
    // lies above the maximum of 2, and the minimum wins.
    for (const Case row : {Case{1, 5, true, 5}, Case{1, 5, false, 1}, Case{4, 2, true, 4}}) {
        holdCrate();
        grab->minZoomDistance = row.minimum;
        grab->maxZoomDistance = row.maximum;
        grab->inputZoomObject(row.zoomIn);
        EXPECT_EQ(grab->holdDistance, row.expected) << row.minimum << " " << row.maximum << " " << row.zoomIn;
        grab->dropObject();
        box->setPosition({0, 1.6f, 3});
        step();
    }
}

TEST_F(GrabObjects, ADestroyedObjectIsLetGoOfOnceTheHoldIsEstablishedButNotWhilePulled) {
    grab->inputGrabObject();
    // Destroyed within the half second of pulling, so no drop runs for the crate. The next grab,
    // of the sign, therefore has to set regularObject afresh and not keep the crate's value.
    destroyNow(box);
    step();
    EXPECT_FALSE(grab->grabbed) << "no hold is established on nothing";
    const auto sign = make(R"({"name": "Sign", "tag": "box", "position": [0, 1.6, 3],
        "components": {"BoxCollider": {"size": [0.5, 0.5, 0.5]}}})");
    step();
    grab->inputGrabObject();
    ASSERT_EQ(grab->objectHeld, sign);
    EXPECT_FALSE(grab->regularObject) << "a body-less object is no free body, whatever was pulled before";
    grab->dropObject();
    destroyNow(sign);

    // Assigned to box because holdCrate compares the held object with it. The steps let the
    // grabber find the new crate first.
    box = makeCrate("Crate", {0, 1.6f, 3});
    step(2);
    holdCrate();
    // This time the hold is established, so the next step notices the loss and runs the drop.
    destroyNow(box);
    step();
    EXPECT_FALSE(grab->grabbed);
    EXPECT_FALSE(grab->regularObject) << "the drop ran";
}

TEST_F(GrabObjects, AVehicleIsHeldFartherByItsExtraGrabDistance) {
    // The car takes the crate's place under the ray, so the crate must be gone first.
    destroyNow(box);
    const auto car = make(R"({"name": "Car", "tag": "box", "position": [0, 1.6, 3], "components": {
        "BoxCollider": {"size": [0.5, 0.5, 0.5]}, "RigidBody": {"useGravity": false},
        "vehicleHUDManager": {"extraGrabDistance": 2}}})");
    step();
    // Read before the grab, since inputGrabObject itself adds the vehicle's extra 2 to
    // holdDistance.
    const float before = grab->holdDistance;
    grab->inputGrabObject();
    EXPECT_EQ(grab->objectHeld, car);
    EXPECT_EQ(grab->holdDistance, before + 2);
}

} // namespace
} // namespace game
