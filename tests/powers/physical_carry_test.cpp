/*
 * Covers a box carried in the hands from offer to drop. The fixture offers the box to the carrier,
 * a grab takes it, a short pause passes before it reaches the hands, and a drop sets it loose
 * again. Collisions between carrier and box stay off during the carry and for a while after it, so
 * many of the waits here are chosen to fall just before or after one of those delays.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "powers/grab/grab_objects.h"
#include "powers/grab/grab_physical_object_system.h"
#include "support/game_test.h"

namespace game {
namespace {

class PhysicalCarry : public GameTest {
protected:
    /// A character that stands fast, with a carry place inside its own capsule and a box offered to it.
    void SetUp() override {
        carrier = make(R"({"name": "Carrier", "components": {"CapsuleCollider": {"radius": 0.4, "height": 1.8},
            "grabObjects": {"grabObjectsEnabled": true, "ableToGrabTags": ["box"]}},
            "children": [{"name": "Camera", "position": [0, 1.6, 0]}, {"name": "Hands", "position": [0, 0.2, 0.1]}]})");
        grab = carrier->get<grabObjects>();
        grab->mainCameraTransform = carrier->find("Camera");
        grab->placeToCarryPhysicalObjectsThirdPerson = carrier->find("Hands");
        box = make(R"({"name": "Box", "tag": "box", "position": [0, 0, 1.2], "components": {
            "BoxCollider": {"size": [0.4, 0.4, 0.4]}, "RigidBody": {"useGravity": false},
            "grabPhysicalObjectSystem": {}}})");
        step();
        grab->addCurrentPhysicalObjectToGrabFound(box);
        step();
    }
    // The box must have been offered first, because a grab takes whatever the carrier has on
    // offer.
    void pickUp() {
        ASSERT_EQ(grab->currentPhysicalObjectToGrabFound, box);
        grab->inputGrabObject();
        ASSERT_TRUE(grab->carryingPhysicalObject);
        stepSeconds(0.3f); // past the third-person pause and the refusal of a drop
    }
    /// Whether the box, sent through the carrier at 10 m/s, comes out behind it within a quarter of a second.
    bool boxPassesThrough() {
        // From 1.2 m ahead, a quarter of a second at 10 m/s covers 2.5 m and would bring the box
        // to about z = -1.3. The capsule's radius is 0.4, so anything beyond -0.5 has gone right
        // through, while a blocked box stays in front.
        box->setPosition({0, 0.2f, 1.2f});
        box->get<RigidBody>()->setVelocity({0, 0, -10});
        stepSeconds(0.25f);
        const bool through = box->position().z < -0.5f;

        // Stopped here, so that it does not drift on during a later wait.
        box->get<RigidBody>()->setVelocity({});
        return through;
    }

    Ref<SceneObject> carrier;
    Ref<grabObjects> grab;
    Ref<SceneObject> box;
};

TEST_F(PhysicalCarry, TheBoxReachesTheHandsAfterThePauseAndADropReturnsIt) {
    grab->inputGrabObject();
    stepSeconds(0.1f);
    EXPECT_NE(box->parent(), carrier->find("Hands")) << "the third-person pause";
    grab->dropObject();
    EXPECT_TRUE(grab->carryingPhysicalObject) << "a drop in the first 0.2 s does nothing";
    // Together with the 0.1 s before, this makes 0.3 s since the grab, past both the pause and the
    // time in which a drop is refused.
    stepSeconds(0.2f);
    EXPECT_EQ(box->parent(), carrier->find("Hands"));
    EXPECT_TRUE(box->get<RigidBody>()->isKinematic());
    EXPECT_EQ(box->localPosition(), Vec3{});
    EXPECT_FALSE(grab->physicalObjectToGrabFound()) << "no longer offered while carried";

    grab->dropObject();
    EXPECT_FALSE(grab->carryingPhysicalObject);
    EXPECT_FALSE(box->parent());
    EXPECT_FALSE(box->get<RigidBody>()->isKinematic());
    EXPECT_FALSE(box->get<grabPhysicalObjectSystem>()->objectGrabed);
}

TEST_F(PhysicalCarry, ACarriedBoxDestroyedEndsTheCarry) {
    pickUp();
    // The box goes without a drop, so the carrier has to notice by itself and clear its carrying
    // state, or it would keep its hands full of nothing.
    destroyNow(box);
    step();
    EXPECT_FALSE(grab->carryingPhysicalObject);
    EXPECT_FALSE(grab->grabbed);
    EXPECT_FALSE(grab->objectHeld);
}

TEST_F(PhysicalCarry, TheCarrierMeetsTheDroppedBoxAgainHalfASecondLater) {
    pickUp();
    grab->dropObject();
    EXPECT_TRUE(boxPassesThrough()) << "still apart";
    // The first crossing took 0.25 s, so the second begins 0.55 s after the drop, just past the
    // half second.
    stepSeconds(0.3f);
    EXPECT_FALSE(boxPassesThrough());
}

TEST_F(PhysicalCarry, ABoxCarriedAgainSoonAfterADropKeepsApartFromTheCarrier) {
    pickUp();
    grab->dropObject();
    // The first grab took the offer away, so the box has to be offered again before it can be
    // picked up.
    grab->addCurrentPhysicalObjectToGrabFound(box);
    step();
    pickUp();
    // With the 0.3 s inside the pick-up, over 0.6 s have gone since the first drop. Had its delay
    // switched collisions back on, the box would now strike the carrier after the second drop.
    stepSeconds(0.3f); // the first drop's delay passes during the second carry
    grab->dropObject();
    EXPECT_TRUE(boxPassesThrough());
}

TEST_F(PhysicalCarry, WithoutASpeedTheSettleMoveIsDoneAtOnce) {
    pickUp();
    // A move paced by a speed of zero would never arrive, so the box, put 1 m off, must be set in
    // place by the call itself.
    grab->translatePhysicalObjectSpeed = 0;
    box->setLocalPosition({0, 0, 1});
    grab->translatePhysicalObject(carrier->find("Hands")->position());
    EXPECT_EQ(box->localPosition(), Vec3{});
}

} // namespace
} // namespace game
