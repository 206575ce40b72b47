/*
 * Lets the character pick up a tagged crate, checks what that changes on the crate (tag,
 * collisions, breakability, socket state) and then what a release puts back. The fixture's
 * constructor sets which tags may be grabbed and where the crate floats; the tests call pickUp,
 * and those that let go with releaseWithCharge choose between a drop and a throw by the charge.
 * Both helpers run the simulation for a while after the input, so the checks see where the crate
 * ends up and not its first frame.
 */
#include "devices/sockets/object_to_place_system.h"
#include "inventory/chests/crate.h"
#include "platform/physics/collider.h"
#include "powers_fixture.h"

namespace game {
namespace {

/// A crate with a lid, both tagged, within reach; it floats to a point above the character's head.
class Carry : public PowersOnFloor {
protected:
    Carry() {
        powers->settings.grabObjectsEnabled = true;
        powers->settings.ableToGrabTags = {"box"};
        powers->carryObjectsTransform = character;
        powers->carryObjectsTransformList = {make(R"({"name": "Carry Point", "position": [0, 3, 0]})")};
        crate = make(R"({"name": "Crate", "tag": "box", "layer": "Default", "position": [0, 0.5, 3],
            "components": {"RigidBody": {"mass": 2}, "BoxCollider": {"size": [0.6, 0.6, 0.6]}},
            "children": [{"name": "Lid", "tag": "box", "position": [0, 0.35, 0],
                          "components": {"BoxCollider": {"size": [0.6, 0.1, 0.6]}}}]})");
        step();
    }
    void pickUp() {
        powers->inputGrabObjects();
        stepSeconds(2);
    }
    // The charge is written straight into its field instead of being built up by input, so a test
    // can hit an exact value such as 300. The wait gives a dropped crate time to reach the floor.
    void releaseWithCharge(float charge) {
        powers->currentForceToLaunchObjects = charge;
        powers->inputReleaseToLaunchObjects();
        stepSeconds(1.5f);
    }

    Ref<SceneObject> crate;
};

TEST_F(Carry, AnObjectWithTwoTaggedCollidersIsCarriedOnceAndGetsItsOwnTagBack) {
    pickUp();
    ASSERT_EQ(powers->grabbedObjectList.size(), 1);
    EXPECT_EQ(powers->grabbedObjectList[0]->colliders.size(), 2);
    EXPECT_EQ(crate->tag(), "Untagged");
    EXPECT_GT(crate->position().y, 2) << "floating at its point";
    releaseWithCharge(0);
    EXPECT_EQ(crate->tag(), "box");
    EXPECT_EQ(crate->layer(), layerNamed("Default"));
    EXPECT_FALSE(powers->carryingObjects);
}

TEST_F(Carry, ADropAtOrBelowTheThrowsChargeGivesTheCharacterItsCollisionsBack) {
    const Ref<Collider> own = powers->playerCollider;
    for (const float charge : {0.0f, 300.0f}) {
        pickUp();
        // Taken before the release, so that the same two colliders can be asked again afterwards
        // without going through grabbedObjectList.
        const List<Ref<Collider>> carried = powers->grabbedObjectList[0]->colliders;
        for (const Ref<Collider>& collider : carried)
            EXPECT_TRUE(collider->isIgnoring(own));
        releaseWithCharge(charge);
        for (const Ref<Collider>& collider : carried)
            EXPECT_FALSE(collider->isIgnoring(own)) << collider->object->name() << ", a charge of " << charge;
        EXPECT_LT(crate->position().y, 1) << "dropped, not thrown";
        // Back to the starting place, so that the pass with 300 finds the crate within reach as
        // the first pass did.
        crate->setPosition({0, 0.5f, 3});
        step();
    }
}

TEST_F(Carry, AChargeAboveTheThresholdThrowsAlongTheAim) {
    pickUp();
    // Read while the crate floats at its point, so the distance checked below comes from the throw
    // and not from the pick-up.
    const float start = crate->position().z;
    releaseWithCharge(360);
    EXPECT_GT(crate->position().z, start + 2);
}

TEST_F(Carry, AnObjectDestroyedWhileCarriedIsLeftOutOfTheRelease) {
    pickUp();
    destroy(crate);
    // A charge that would throw a living crate: the release has to end the carry and empty the
    // list although its only object is gone.
    powers->currentForceToLaunchObjects = 500;
    powers->inputReleaseToLaunchObjects();
    step(2);
    EXPECT_FALSE(powers->carryingObjects);
    EXPECT_TRUE(powers->grabbedObjectList.empty());
}

TEST_F(Carry, ACarriedCrateCannotBreakAndIsInItsSocketsGrabbedStateUntilItIsDropped) {
    const auto box = crate->add<game::crate>();
    box->minVelocityToBreak = 1000;
    const Ref<objectToPlaceSystem> placeable = crate->add<objectToPlaceSystem>();
    pickUp();
    EXPECT_FALSE(box->canBeBroken);
    EXPECT_TRUE(placeable->objectInGrabbedState);
    releaseWithCharge(0);
    EXPECT_TRUE(box->canBeBroken);
    EXPECT_FALSE(placeable->objectInGrabbedState);
}

TEST_F(Carry, NothingTaggedInReachCarriesNothing) {
    // The crate keeps the tag "box" and stays in reach; only the list of accepted tags differs
    // from the other tests.
    powers->settings.ableToGrabTags = {"moving"};
    pickUp();
    EXPECT_FALSE(powers->carryingObjects);
}

} // namespace
} // namespace game
