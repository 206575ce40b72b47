/*
 * Fires three powers that are built on objects of their own instead of being taken from the
 * character's list: a push, a swap of places and the use of a device from afar. Each test wires
 * the power by hand to an aim and to those parts of the fixture's character it needs, sets a
 * target in front, activates once or twice and reads the target's state. The wiring has to be done
 * before the activation, which takes its aim and its player from it.
 */
#include "devices/switches/simple_switch.h"
#include "foundation/devices/using_devices_system.h"
#include "platform/physics/rigid_body.h"
#include "powers/modules/power_modules.h"
#include "powers_fixture.h"

namespace game {
namespace {

class PowerModules : public PowersOnFloor {
protected:
    /// With a second collider on the same object when `twoColliders`.
    Ref<SceneObject> crate(Vec3 position, bool twoColliders) {
        // Both colliders belong to one body, so a search by collider finds the same crate twice.
        const char* second = twoColliders ? R"(, "SphereCollider": {"radius": 0.2})" : "";
        return make(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"RigidBody": {{"mass": 2}},
            "BoxCollider": {{"size": [0.5, 0.5, 0.5]}}{}}}}})",
                                position.x, position.y, position.z, second));
    }
};

TEST_F(PowerModules, APushMovesEachBodyOnceForEveryColliderInTheSphere) {
    const auto push = make(R"({"components": {"pushObjectsPower": {"useCustomPushCenterDistance": true,
        "pushCenterDistance": 3, "layer": ["Default"], "forceMode": "impulse", "forceToApply": 1}}})")
                          ->get<pushObjectsPower>();
    push->pushObjectsCenter = make(R"({"position": [0, 0.5, 4]})");
    push->mainCameraTransform = make(R"({"name": "Aim"})");
    push->playerSceneObject = character;
    // Both crates are about 1 m from the push centre, well inside its 3 m. They have a mass of 2,
    // so a bare impulse of 1 would give only 0.5 m/s, and the 1 m/s expected below takes an
    // impulse of 2 for each collider.
    const auto one = crate({-1, 0.3f, 4}, false);
    const auto two = crate({1, 0.3f, 4}, true);
    step();
    push->activatePower();
    step();
    // 1 m/s for each collider found, along the aim's forward.
    EXPECT_NEAR(one->get<RigidBody>()->velocity().z, 1, 0.05f);
    // The second collider brings a second push to the same body, and the speeds add up to 2 m/s.
    EXPECT_NEAR(two->get<RigidBody>()->velocity().z, 2, 0.05f);
}

TEST_F(PowerModules, ASwapOverAPitPutsThePlayerWhereTheObjectWas) {
    const auto swap = make(R"({"components": {"changeObjectsPositionPower": {"layer": ["Default"],
        "groundLayer": ["Default"]}}})")
                          ->get<changeObjectsPositionPower>();
    swap->mainCameraTransform = make(R"({"name": "Aim", "position": [0, 1, 0]})");
    swap->playerTransform = character;
    swap->playerCameraTransform = make(R"({"name": "Rig"})");
    swap->gravityManager = powers->gravityManager;
    // Beyond the floor's edge, nothing is under the crate.
    const Vec3 overPit{0, 1, 150};
    const auto target = crate(overPit, false);
    // Kinematic, because with no floor below the crate would otherwise fall away from the place
    // that is compared.
    target->get<RigidBody>()->setKinematic(true);
    const Vec3 playerWas = character->position();
    swap->activatePower();
    EXPECT_EQ(character->position(), overPit);
    // The player must arrive at exactly the crate's old position. For the crate only x and z are
    // compared, and its height is left open.
    EXPECT_NEAR(target->position().x, playerWas.x, 0.01f);
    EXPECT_NEAR(target->position().z, playerWas.z, 0.01f);
}

TEST_F(PowerModules, UseAtADistanceThrowsAnAimedLeverOnlyByItsTrigger) {
    const auto remote = make(R"({"components": {"useDevicesAtDistancePower": {"powerEnabled": true,
        "layer": ["Default"], "tagToCheck": ["device"]}}})")
                            ->get<useDevicesAtDistancePower>();
    remote->mainCameraTransform = make(R"({"name": "Aim", "position": [0, 1, 0]})");
    remote->usingDevicesManager = character->getInChildren<usingDevicesSystem>(Search::includeHidden);
    remote->playerCollider = powers->playerCollider;
    ASSERT_TRUE(remote->usingDevicesManager);
    // Each lever stands 6 m straight ahead of the aim and at its height, so the two differ only in
    // whether the collider is a trigger.
    const auto lever = [&](bool trigger) {
        return make(fmt::format(R"({{"tag": "device", "position": [0, 1, 6], "components": {{
            "BoxCollider": {{"trigger": {}, "size": [1, 1, 0.2]}}, "simpleSwitch": {{"useSingleSwitch": false}}}}}})",
                                trigger))
            ->get<simpleSwitch>();
    };
    const auto solid = lever(false);
    step();
    remote->activatePower();
    EXPECT_FALSE(solid->switchTurnedOn) << "a collider that is no trigger";
    // The solid lever stands where the next one will be, so it is removed, and the step after the
    // new one is made lets both changes settle before the power is used again.
    destroy(solid->object);
    const auto aimed = lever(true);
    step();
    remote->activatePower();
    EXPECT_TRUE(aimed->switchTurnedOn);
    EXPECT_EQ(aimed->currentPlayer, remote->usingDevicesManager->object) << "used as by the player";
}

} // namespace
} // namespace game
