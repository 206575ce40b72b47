/*
 * Checks gravitySystem on a complete player in a running physics scene: the normal it starts with,
 * the search for a new surface, and its work with free floating, zero gravity, the global power, a
 * gravity room and sphere mode. Each test opens a scene of ground, wall and player, with its own
 * components added to the character. It then turns modes on and off and steps the simulation,
 * since landings and delayed changes take time.
 */
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/gravity/room/zero_gravity_room_system.h"
#include "movement/gravity/zones/change_global_gravity_power.h"
#include "movement/sphere/player_sphere_mode_system.h"
#include "platform/physics/physics.h"
#include "support/play_test.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

// A test has to call open before it uses the three references, and a later call points them at the
// new scene.
class CharacterGravity : public PlayTest {
protected:
    /// The player faces a tall wall 30 m away. `components` are added to, or changed on, its character.
    void open(const std::string& components = "", const std::string& rotation = "[0, 0, 0]") {
        // The ground box is 2 m thick around y = -1, so its top is at 0. The wall is 2 m thick
        // around z = 31, so its near face is at 30 and its normal is Vec3::back.
        openObjects(fmt::format(R"([{{"template": "managers"}},
            {{"position": [0, -1, 0], "components": {{"BoxCollider": {{"size": [200, 2, 200]}}}}}},
            {{"position": [0, 0, 31], "components": {{"BoxCollider": {{"size": [200, 200, 2]}}}}}},
            {{"template": "player/player", "rotation": {}, "overrides": {{"Character": {{"components": {{{}}}}}}}}}])",
                                rotation, components));
        character = at("Player/Character");
        gravity = character->get<gravitySystem>();
        motor = character->get<playerController>();
        step(2);
    }

    // Both conditions are needed: the character may turn to the new normal while still in the air,
    // or still be standing on the old surface.
    bool comesToStandOn(Vec3 normal) {
        return stepUntil([&] { return motor->isPlayerOnGround() && isNear(character->up(), normal, 0.01f); });
    }

    Ref<SceneObject> character;
    Ref<gravitySystem> gravity;
    Ref<playerController> motor;
};

TEST_F(CharacterGravity, TheFirstNormalIsTheGivenOneOrTheSurfacesOrTheCharactersOwnUp) {
    // The given normal is taken as it is. Turned by -100 degrees, the character's own up is about
    // (0, -0.17, -0.98), 10 degrees off the wall's normal. The third start keeps that direction,
    // while the second trades it for the exact normal of the wall found below the feet.
    const struct {
        std::string options;
        Vec3 normal;
    } starts[] = {{R"("newGravityToStart": [1, 0, 0])", Vec3::right},
                  {R"("usePlayerRotation": true, "adjustRotationToSurfaceFound": true)", Vec3::back},
                  {R"("usePlayerRotation": true)", Quat::euler(-100, 0, 0) * Vec3::up}};
    for (const auto& start : starts) {
        open(R"("gravitySystem": {"startWithNewGravity": true, )" + start.options + "}", "[-100, 0, 0]");
        EXPECT_TRUE(isNear(gravity->getCurrentNormal(), start.normal)) << start.options;
        EXPECT_TRUE(isNear(character->up(), start.normal, 0.01f)) << start.options;
    }
}

TEST_F(CharacterGravity, AFastFallTowardAWallSearchesForItAndLandsThere) {
    open(R"("gravitySystem": {"searchNewSurfaceOnHighFallSpeed": true})");
    // Well clear of the ground, so that the character falls toward the wall once its normal is
    // changed.
    character->setPosition({0, 10, 0});
    // With this normal down is along +z, so the speed of the fall shows in the z velocity.
    gravity->setNormal(Vec3::back);
    ASSERT_TRUE(stepUntil([&] { return gravity->searchingNewSurfaceBelow; }));
    // The search is expected to begin at a fall speed of about 15.
    EXPECT_NEAR(motor->mainRigidbody->velocity().z, 15, 1);
    ASSERT_TRUE(comesToStandOn(Vec3::back));
    step(30);
    EXPECT_FALSE(gravity->isSearchingSurface());
}

TEST_F(CharacterGravity, FreeFloatingHoldsTheCharacterUpAndGivesWayToZeroGravity) {
    open(R"("gravitySystem": {"canActivateFreeFloatingMode": true})");
    character->setPosition({0, 10, 0});
    step(3);
    // The second request has to replace the first. If both were carried out, the mode would go on
    // after 0.1 s and off again at 0.5 s, and the character would drop during the 1.5 s below.
    gravity->setfreeFloatingModeOnStateWithDelay(0.5f, false);
    gravity->setfreeFloatingModeOnStateWithDelay(0.1f, true);
    stepSeconds(1.5f);
    press("W", 60);
    EXPECT_GT(character->position().y, 6);
    EXPECT_GT(character->position().z, 1);

    // While zero gravity is on, the toggle must not leave free floating on.
    gravity->setZeroGravityModeOnState(true);
    gravity->changeFreeFloatingModeOnState();
    EXPECT_FALSE(gravity->freeFloatingModeOn);
    gravity->setZeroGravityModeOnState(false);
    // With both modes off, regular gravity has to take the character down to the ground again.
    EXPECT_TRUE(comesToStandOn(Vec3::up));
}

TEST_F(CharacterGravity, TheGlobalPowerMakesTheWallAimedAtTheFloorAndItsSecondUseTurnsThePlayer) {
    open(R"("changeGlobalGravityPower": {"powersManager": ".", "gravityManager": ".", "layer": ["Default"],
        "mainCameraTransform": "../Camera Rig/**/Main Camera", "changeGravityOnCharacter": true})");
    step(30);
    drive("mouse by 0 40");
    step(30);
    const auto power = character->get<changeGlobalGravityPower>();
    power->activatePower();
    // The world's gravity now pulls along +z into the wall, at its usual strength.
    EXPECT_TRUE(isNear(Physics::gravity(), {0, 0, 9.8f}));
    step(40);
    // The first use changes the world only. The character keeps its regular gravity until the
    // second use turns it toward the wall.
    EXPECT_TRUE(gravity->isUsingRegularGravity());

    power->activateSecondaryPower();
    EXPECT_TRUE(comesToStandOn(Vec3::back));
}

TEST_F(CharacterGravity, ARoomGivesRegularGravityBackToACharacterThatIsNotThePlayer) {
    open();
    // The tag stands both among the characters and among the objects not affected, and the list of
    // characters has to win.
    character->setTag("friend");
    const auto room = make(R"({"components": {"zeroGravityRoomSystem": {"roomHasZeroGravity": true,
        "gravityDirectionTransform": ".", "lowestPointPosition": ".", "highestPointPoisition": ".",
        "playerTag": "Player", "charactersTagList": ["friend"], "nonAffectedObjectsTagList": ["friend"]}}})")
                          ->get<zeroGravityRoomSystem>();
    // The room is called directly, so the test does not depend on a collider noticing the
    // character.
    room->checkObjectToAdd(character);
    EXPECT_TRUE(gravity->zeroGravityModeOn);
    room->checkObjectToRemove(character);
    EXPECT_FALSE(gravity->zeroGravityModeOn);
}

TEST_F(CharacterGravity, SphereModeUsesItsVehicleOnceHoweverOftenItIsAsked) {
    writeContent("templates/ball.json", R"({"name": "Ball",
        "components": {"IKDrivingSystem": {"vehicle": "Body", "HUDManager": "Body"}},
        "children": [{"name": "View", "components": {"vehicleCameraController": {"vehicle": "../Body"}}},
            {"name": "Body", "components": {"SphereCollider": {}, "RigidBody": {"kinematic": true}, "deviceStringAction": {},
            "vehicleGravityControl": {"mainRigidbody": ".", "vehicleCameraManager": "../View", "HUDManager": ".",
                "settings": {"centerOfMass": "."}},
            "vehicleHUDManager": {"vehicleCameraManager": "../View", "IKDrivingManager": ".."}}}]})");
    open(R"("playerSphereModeSystem": {"sphereModeEnabled": true, "newVehicleTemplate": "@ball", "playerManager": ".",
        "gravityManager": ".", "usingDevicesManager": ".", "playerCollider": "."})");
    step(30);
    const auto mode = character->get<playerSphereModeSystem>();
    mode->setSphereModeActiveState(false);
    // The second round has to use the vehicle made in the first, so there is still just one in the
    // scene.
    for (int use = 0; use < 2; ++use) {
        mode->setSphereModeActiveState(true);
        // Asked twice in a row on purpose: the repeat must not make another vehicle.
        mode->setSphereModeActiveState(true);
        step(6);
        ASSERT_EQ(findAllComponents<vehicleHUDManager>().size(), 1);
        const auto ball = findComponent<vehicleHUDManager>();
        EXPECT_TRUE(motor->sphereModeActive);
        EXPECT_TRUE(isNear(ball->object->position(), character->position() + Vec3::up, 0.05f));
        // Reads the passenger and clears it in one step. If the request below seated the character
        // again, the passenger would no longer be null.
        EXPECT_EQ(std::exchange(ball->currentPassenger, nullptr), character);

        mode->setSphereModeActiveState(true);
        step(6);
        EXPECT_FALSE(ball->currentPassenger);
        mode->setSphereModeActiveState(false);
        // Leaving the mode switches the ball off but keeps it, ready for the next use.
        EXPECT_FALSE(motor->sphereModeActive || ball->object->isActive());
    }
}

} // namespace
} // namespace game
