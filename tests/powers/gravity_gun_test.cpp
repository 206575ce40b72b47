#include "platform/physics/rigid_body.h"
#include "powers/grab/gravity_gun.h"
#include "powers/grab/launched_objects.h"
#include "support/game_test.h"

namespace game {
namespace {

/// Counts the firings of an event list wired to it.
class gunEventCounter : public Component {
public:
    int count = 0;
    void fired() { ++count; }
};
COMPONENT(gunEventCounter, METHODS(fired), CODE_ONLY(count));

/// Notes whether the character may get up, as its ragdoll is told.
class getUpSpy : public Component {
public:
    bool paused = true;
    void setCheckGetUpPausedState(bool state) { paused = state; }
};
COMPONENT(getUpSpy, METHODS(setCheckGetUpPausedState), CODE_ONLY(paused));

class GravityGun : public GameTest {
protected:
    /// A drawn gun whose camera looks along +z from 1.6 m up, with a crate 3 m ahead under its ray.
    void SetUp() override {
        gunObject = make(R"({"name": "Gun", "components": {"gravityGun": {"ableToGrabTags": ["box"],
            "layer": ["*"], "useThrowObjectsLayer": false, "powerForceMode": "velocityChange",
            "useEventOnObjectGrabbedDropped": true}},
            "children": [{"name": "Camera", "position": [0, 1.6, 0]}]})");
        gun = gunObject->get<gravityGun>();
        gun->mainCameraTransform = gunObject->find("Camera");
        box = make(R"({"name": "Crate", "tag": "box", "position": [0, 1.6, 3], "components": {
            "BoxCollider": {"size": [0.5, 0.5, 0.5]}, "RigidBody": {}}})");
        step();
        gun->setWeaponActiveState(true);
        step();
    }
    void holdCrate() {
        ASSERT_TRUE(gun->objectFocus);
        gun->inputGrabObject();
        ASSERT_EQ(gun->objectHeld, box);
        ASSERT_TRUE(stepUntil([&] { return gun->grabbed; }, 1));
    }

    Ref<SceneObject> gunObject;
    Ref<gravityGun> gun;
    Ref<SceneObject> box;
};

TEST_F(GravityGun, AReleaseDuringThePullOnlyTellsThatSomethingWasCaught) {
    const auto counter = make(R"({"name": "Counter"})")->add<gunEventCounter>();
    gun->eventOnObjectGrabbed.wire(counter, "fired");
    gun->inputGrabObject();
    gun->holdTimer = 1000;
    gun->inputReleaseToLaunchObject();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(gun->objectHeld, box) << "nothing thrown";
    EXPECT_FALSE(box->get<launchedObjects>());
}

TEST_F(GravityGun, AChargedThrowCreditsTheGunAndTheHoldLastsToTwoMetresPastTheLimit) {
    holdCrate();
    gun->holdTimer = 301;
    gun->inputReleaseToLaunchObject();
    ASSERT_TRUE(box->get<launchedObjects>());
    EXPECT_EQ(box->get<launchedObjects>()->currentPlayer, gunObject);
    step();
    EXPECT_NEAR(box->get<RigidBody>()->velocity().length(), 311, 1);

    destroyNow(box->get<launchedObjects>());
    box->get<RigidBody>()->setVelocity({});
    box->setPosition({0, 1.6f, 3});
    step();
    holdCrate();
    gun->holdSpeed = 0; // left where it is put
    box->setPosition({0, 1.6f, gun->currentMaxDistanceHeld + 1.5f});
    step();
    EXPECT_TRUE(gun->grabbed) << "within the limit and 2 m";
    box->setPosition({0, 1.6f, gun->currentMaxDistanceHeld + 2.5f});
    step();
    EXPECT_FALSE(gun->grabbed);
}

TEST_F(GravityGun, TheHeldCharacterIsLetGoOfWithItsOwnHoldOnly) {
    const auto character = make(R"({"name": "Guard"})");
    holdCrate();
    gun->holdingCharacter = true; // as a grab of a living character leaves it
    gun->characterGrabbed = character;
    gun->dropObject();
    EXPECT_FALSE(gun->holdingCharacter);
    EXPECT_FALSE(gun->characterGrabbed) << "a later drop of another object leaves the character alone";
}

// A held character is held by its hips. Hips destroyed in the hold once ended it without telling the character that
// it may get up again.
TEST_F(GravityGun, ACharacterWhoseHeldHipsAreDestroyedMayGetUpAgain) {
    const auto character = make(R"({"name": "Guard", "components": {"getUpSpy": {}}})");
    holdCrate(); // the crate stands in for the hips
    gun->holdingCharacter = true;
    gun->characterGrabbed = character;
    destroyNow(box);
    step();
    EXPECT_FALSE(character->get<getUpSpy>()->paused);
    EXPECT_FALSE(gun->holdingCharacter);
}

} // namespace
} // namespace game
