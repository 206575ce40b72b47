/*
 * Drives the attraction power directly, by its press, hold and release calls, and checks how it
 * gathers tagged boxes, charges, and then throws or drops them. A press gathers the boxes within
 * reach and changes their tag and layer; a release within the first half second is taken for the
 * tap that began the carry and ignored, and a later one lets go and puts back what was changed.
 * Hence the waits of 0.6 s before most releases. Boxes are made before the press, since that is
 * when they are gathered.
 */
#include "devices/sockets/object_to_place_system.h"
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "platform/physics/physics.h"
#include "powers/abilities/attrack_objects_system.h"
#include "powers/grab/grabbed_object_state.h"
#include "powers/grab/launched_objects.h"
#include "support/game_test.h"

namespace game {
namespace {

/// A player whose attraction point floats 3 m over its capsule, with the camera beside it looking along +z.
class Attraction : public GameTest {
protected:
    // The body runs after the members below have been made, so the player and its component are
    // there to be wired up.
    Attraction() {
        attraction->playerCollider = player->get<Collider>();
        attraction->playerSceneObject = player;
        attraction->attractionPosition = player->find("Point");
        attraction->mainCameraTransform = player->find("Eye");
        attraction->layerToSearch = attraction->layerToDamage = LayerMask::castable;
    }
    // The tag is the one that the power's tagToLocate lists; without it the box would not be
    // gathered.
    Ref<SceneObject> makeBox(Vec3 at) {
        const auto box = make(R"({"name": "Box", "tag": "box", "components": {"BoxCollider": {"size": [0.6, 0.6, 0.6]},
            "RigidBody": {}}})");
        box->setPosition(at);
        return box;
    }
    /// Presses, holds for `seconds` and releases.
    void pressHoldRelease(float seconds) {
        attraction->inputGrabObjects();
        for (float held = 0; held < seconds; held += Clock::frameTime()) {
            step();
            attraction->inputHoldToLaunchObject();
        }
        attraction->inputReleaseToLaunchObject();
    }

    // Has to stay declared ahead of `attraction`, which is taken from it. With the player at y 1
    // the point hangs at world y 4, and the capsule reaches from 0 to 2.
    Ref<SceneObject> player = make(R"({"name": "Player", "position": [0, 1, 0],
        "components": {"CapsuleCollider": {"height": 2, "radius": 0.4}, "attrackObjectsSystem": {
            "attractionEnabled": true, "attractionRadius": 5, "tagToLocate": ["box"]}},
        "children": [{"name": "Point", "position": [0, 3, 0]}, {"name": "Eye", "position": [3, 1, 0]}]})");
    Ref<attrackObjectsSystem> attraction = player->get<attrackObjectsSystem>();
};

TEST_F(Attraction, TheChargeGrowsOnlyAfterTheTapAndStopsAtItsTop) {
    makeBox({2, 0.3f, 0});
    attraction->inputGrabObjects();
    ASSERT_TRUE(attraction->carryingObjects);
    // 1500 a second for the 2 s after the first half second.
    for (float held = 0; held < 2.5f; held += Clock::frameTime()) {
        step();
        attraction->inputHoldToLaunchObject();
    }
    EXPECT_NEAR(attraction->currentForceToLaunchObjects, 3000, 30);
    // At 60 frames a second each hold adds 25, so sixty more would lead to 4500 if nothing stopped
    // the charge at 3500. The tolerance is one frame's growth.
    for (int i = 0; i < 60; ++i) {
        step();
        attraction->inputHoldToLaunchObject();
    }
    EXPECT_NEAR(attraction->currentForceToLaunchObjects, 3500, 1500 / 60.0f);
}

TEST_F(Attraction, GatheredBoxesArePulledOrLedToThePointAndATapLeavesThemThere) {
    const auto pulled = makeBox({2, 0.3f, 1});
    attraction->inputGrabObjects();
    step(2);
    const Vec3 toPoint = (attraction->attractionPosition->position() - pulled->position()).normalized();
    // A cosine above 0.95 keeps the box's way within about 18 degrees of the line to the point.
    EXPECT_GT(dot(pulled->get<RigidBody>()->velocity().normalized(), toPoint), 0.95f) << "pulled by force";
    attraction->inputReleaseToLaunchObject();
    EXPECT_TRUE(attraction->carryingObjects) << "a release within the tap is ignored";
    // While carried, the box has lost its tag and gone to the layer that raycasts ignore; the tag
    // must be back after the real release below.
    EXPECT_EQ(pulled->tag(), "Untagged");
    EXPECT_EQ(pulled->layer(), ignoreRaycastLayer);
    stepSeconds(0.5f);
    attraction->inputReleaseToLaunchObject();
    EXPECT_FALSE(attraction->carryingObjects);
    EXPECT_EQ(pulled->tag(), "box");
    // Removed so that the next press gathers the second box alone.
    destroyNow(pulled);

    // Led by velocity, a box settles 1 m ahead of the point.
    attraction->attractionApplyForce = false;
    const auto led = makeBox({2, 0.3f, 1});
    attraction->inputGrabObjects();
    stepSeconds(2);
    const Ref<Transform> point = attraction->attractionPosition;
    EXPECT_TRUE(isNear(led->position(), point->position() + point->forward(), 0.05f));
}

TEST_F(Attraction, OnlyACutAboveThreeHundredThrowsElseThePlayerMeetsTheObjectAgain) {
    struct Case {
        float charge;
        bool thrown;
    };
    // 300 itself is in the table because the limit is strict: a charge of exactly 300 still drops
    // the box.
    for (const Case row : {Case{200, false}, {300, false}, {1000, true}}) {
        const auto box = makeBox({0, 3.5f, 0});
        attraction->inputGrabObjects();
        stepSeconds(0.6f);
        // Set by hand in place of holding, so that the row's charge is exact.
        attraction->currentForceToLaunchObjects = row.charge;
        attraction->inputReleaseToLaunchObject();
        EXPECT_EQ(bool(box->get<launchedObjects>()), row.thrown) << row.charge;
        // Passes whether the release removed the state or left it on the box with the grab ended.
        EXPECT_FALSE(box->get<grabbedObjectState>() && box->get<grabbedObjectState>()->isGrabbed());
        stepSeconds(1);
        // The capsule's top at 2 m and half the box's 0.6 m make 2.3 m. With nothing in its way
        // the box would be far lower after a second of falling.
        if (!row.thrown) {
            // Gravity is back, and the box lands on the player's capsule rather than falling through it.
            EXPECT_NEAR(box->position().y, 2.3f, 0.15f) << row.charge;
        }
        destroyNow(box);
    }
}

TEST_F(Attraction, ASocketedObjectIsToldOfTheGatherAndOfTheDrop) {
    const auto box = makeBox({1, 0.3f, 0});
    const auto placeable = box->add<objectToPlaceSystem>();
    attraction->inputGrabObjects();
    EXPECT_TRUE(placeable->objectInGrabbedState) << "or its socket could take it from the point";
    stepSeconds(0.6f);
    attraction->inputReleaseToLaunchObject();
    EXPECT_FALSE(placeable->objectInGrabbedState);
}

TEST_F(Attraction, WithNothingAimedAtTheThrowFollowsTheCamera) {
    // Off to the camera's side, at x 1 against its x 3, so the throw has to take its direction
    // from the camera's +z and not from where the box lies.
    const auto box = makeBox({1, 3, 0});
    attraction->inputGrabObjects();
    stepSeconds(0.6f);
    attraction->currentForceToLaunchObjects = 1000;
    attraction->inputReleaseToLaunchObject();
    step(3);
    EXPECT_GT(dot(box->get<RigidBody>()->velocity().normalized(), Vec3::forward), 0.95f);
}

TEST_F(Attraction, AnObjectWithTwoCollidersIsOneRecordThatKeepsItsTag) {
    const auto box = makeBox({0, 3.5f, 0});
    const auto extra = box->add<SphereCollider>();
    extra->setCenter({0, 0, 0.4f});
    attraction->inputGrabObjects();
    // The search can meet the object once for each collider. A second record made after the first
    // would find the tag already changed and give "Untagged" back at the release.
    ASSERT_EQ(attraction->grabbedObjectList.size(), 1);
    EXPECT_EQ(attraction->grabbedObjectList[0]->colliders.size(), 2);
    stepSeconds(0.6f);
    attraction->inputReleaseToLaunchObject();
    EXPECT_EQ(box->tag(), "box");
    stepSeconds(1);
    EXPECT_GT(box->position().y, 1.5f) << "both colliders meet the player again";
}

TEST_F(Attraction, AGoneObjectIsPassedOverAtTheRelease) {
    const auto gone = makeBox({1, 0.3f, 0});
    const auto kept = makeBox({-1, 0.3f, 0});
    attraction->inputGrabObjects();
    stepSeconds(0.6f);
    // The power still has the box on its list, so the release meets an empty reference there and
    // must go on to restore the other one.
    destroyNow(gone);
    attraction->inputReleaseToLaunchObject();
    EXPECT_EQ(kept->tag(), "box");
    EXPECT_TRUE(kept->get<RigidBody>()->usesGravity());
}

TEST_F(Attraction, InsideAZeroGravityRoomTheObjectStaysHeldByTheRoom) {
    const auto room = make(R"({"name": "Room", "components": {"zeroGravityRoomSystem": {
        "objectsAffectedByGravity": true, "roomHasZeroGravity": true, "gravityDirectionTransform": "."}}})");
    const auto box = makeBox({1, 0.3f, 0});
    step();
    // The state is on the box before the press, as it would be for an object already floating in
    // the room. The release must therefore end the grab but keep the state, and leave gravity off,
    // where an ordinary drop turns it back on.
    const auto state = box->add<grabbedObjectState>();
    state->setInsideZeroGravityRoomState(true);
    state->setCurrentZeroGravityRoom(room->get<zeroGravityRoomSystem>());
    attraction->inputGrabObjects();
    stepSeconds(0.6f);
    attraction->inputReleaseToLaunchObject();
    step();
    EXPECT_TRUE(box->get<grabbedObjectState>());
    EXPECT_FALSE(box->get<grabbedObjectState>()->isGrabbed());
    EXPECT_FALSE(box->get<RigidBody>()->usesGravity());
}

} // namespace
} // namespace game
