/*
 * Tests a vehicle that carries its own gravity: it falls along its current normal, can fly to
 * another surface and take that surface's normal as its up, and can return to regular gravity. The
 * fixture builds a floor, a wall and a car whose rigid body has the engine's gravity off, so the
 * control component supplies the pull. Two event subscriptions record, in order, each start or end
 * of a search and each normal announced, and the tests compare these lists with the component's
 * flags and the car's pose.
 */
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {
namespace {

/// A 1,500 kg car under its own gravity over a floor, with a wall ahead at z 10 whose face looks back along -z.
class VehicleGravity : public GameTest {
protected:
    // Both texts go straight into the JSON. The gravity fields sit before "settings", so unless
    // empty they must end in a comma; the extra objects come last in the array after a comma, so
    // they can't be empty, which is why the default is a plain object.
    void open(const std::string& gravityFields = "", const std::string& more = R"({"name": "Nothing"})",
              Vec3 start = {0, 1, 0}) {
        openObjects(fmt::format(R"([
            {{"name": "Floor", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"size": [100, 1, 100]}}}}}},
            {{"name": "Wall", "position": [0, 10, 10.5], "components": {{"BoxCollider": {{"size": [100, 20, 1]}}}}}},
            {{"name": "Rig", "components": {{"vehicleCameraController": {{"vehicle": "/Car"}}}}}},
            {{"name": "Car", "position": [{}, {}, {}], "components": {{
                "BoxCollider": {{"size": [2, 1, 4]}}, "RigidBody": {{"mass": 1500, "useGravity": false}},
                "vehicleHUDManager": {{"mainRigidbody": "."}},
                "vehicleGravityControl": {{"mainRigidbody": ".", "vehicleCameraManager": "/Rig", "HUDManager": ".",
                    "gravityCenterCollider": "Centre", "vehicleCamera": "/Rig", {}
                    "settings": {{"centerOfMass": ".", "layer": ["Default"], "rayDistance": 0.8, "vehicleRadius": 3,
                        "canUseGravityControl": true}}}}}},
              "children": [{{"name": "Centre", "components": {{"SphereCollider": {{"radius": 0.2, "enabled": false}}}}}},
                           {{"name": "Pivot"}}]}},
            {}])",
                                start.x, start.y, start.z, gravityFields, more));
        car = at("Car");
        body = car->get<RigidBody>();
        gravity = car->get<vehicleGravityControl>();
        gravity->pivot = at("Car/Pivot");
        // Subscribing before the first step matters: the normal announced at the component's start
        // is then in the list, and a later test counts on finding exactly that one.
        gravity->setGravityControlEnabledEvent.subscribe(gravity,
                                                         [this](bool state) { searchEvents.push_back(state); });
        gravity->setGravityNormalEvent.subscribe(gravity, [this](Vec3 normal) { normals.push_back(normal); });
    }

    Ref<SceneObject> car;
    Ref<RigidBody> body;
    Ref<vehicleGravityControl> gravity;
    std::vector<bool> searchEvents;
    std::vector<Vec3> normals;
};

TEST_F(VehicleGravity, TheVehicleFallsAlongItsOwnNormalAndLands) {
    open();
    stepSeconds(1);
    EXPECT_TRUE(gravity->OnGround);
    EXPECT_EQ(gravity->currentObjectBelowVehicle, at("Floor"));
    // The floor's top is at y 0 and the car's box is 1 m high, so at rest its centre stands at
    // 0.5, half a metre below where it started.
    EXPECT_NEAR(car->position().y, 0.5f, 0.05f);
}

TEST_F(VehicleGravity, ThePowerFliesAlongTheViewAndTheWallMetBecomesTheGround) {
    open();
    stepSeconds(0.5f);
    gravity->changeGravityControlState(true);
    gravity->inputEnableOrDisableGravityControl(true);
    EXPECT_TRUE(gravity->gravityPowerActive && gravity->powerActivated && gravity->searchingSurface);
    // The search ends when the wall is found, before the car has landed on it. The normal
    // therefore changes first and contact comes later, which is why there are two waits.
    ASSERT_TRUE(stepUntil([&] { return !gravity->searchingSurface; }, 5));
    EXPECT_EQ(searchEvents, (std::vector<bool>{true, false}));
    EXPECT_EQ(gravity->currentNormal, Vec3::back) << "the wall's face";
    ASSERT_TRUE(stepUntil([&] { return gravity->OnGround; }, 3)) << "it falls onto the wall";
    EXPECT_FALSE(gravity->rotating);
    // Standing on the wall means the car's own up points along -z, out of the face, so the body
    // must have turned as well as the normal.
    EXPECT_TRUE(isNear(car->up(), Vec3::back, 0.01f));
    EXPECT_EQ(gravity->currentObjectBelowVehicle, at("Wall"));

    // Ending the power brings it back to regular gravity.
    gravity->deactivateGravityPower();
    stepSeconds(2);
    EXPECT_EQ(gravity->currentNormal, Vec3::up);
    EXPECT_TRUE(isNear(car->up(), Vec3::up, 0.01f));
}

TEST_F(VehicleGravity, OnASphereTheNormalFollowsTheSurfaceRound) {
    const Vec3 centre{30, 6, 0};
    // The globe's top is at y 11 and the car's centre starts at 13, so with half its height taken
    // off it has 1.5 m to fall.
    open("", R"({"name": "Globe", "tag": "sphere", "position": [30, 6, 0], "components": {
                 "SphereCollider": {"radius": 5}}})",
         centre + Vec3::up * 7);
    step();
    gravity->changeGravityControlState(true);
    gravity->activateGravityPower(Vec3::down, Vec3::right);
    ASSERT_TRUE(stepUntil([&] { return gravity->OnGround; }, 3));
    EXPECT_TRUE(gravity->circumnavigableSurfaceFound && gravity->recalculatingSurface);

    // Set rolling round it, it keeps to the surface: its normal is the sphere's under it all the way.
    body->setVelocity(Vec3::right * 5);
    // Each pass lasts half a second, 1.5 s in all. The car's centre should stay 5.5 m from the
    // globe's centre, the radius of 5 plus half the car's height. At that distance the 25 degrees
    // asked for below are an arc of about 2.4 m, far less than the 7.5 m that an undiminished 5
    // m/s would cover.
    for (int second = 0; second < 3; ++second) {
        stepSeconds(0.5f);
        const Vec3 radial = (car->position() - centre).normalized();
        EXPECT_TRUE(isNear(gravity->currentNormal, radial, 0.1f)) << second;
        EXPECT_NEAR(distance(car->position(), centre), 5.5f, 0.3f) << "pulled toward the centre";
    }
    EXPECT_GT(angleBetween(car->position() - centre, Vec3::up), 25) << "it went round, well down the side";
}

TEST_F(VehicleGravity, EndingThePowerOnRegularGroundDoesNothing) {
    open();
    // The component's start must have run before the power is ended, or its normal would not yet
    // be in the list.
    step();
    gravity->deactivateGravityPower();
    EXPECT_TRUE(searchEvents.empty() && normals.size() == 1) << "only the start's normal";
    EXPECT_FALSE(gravity->conservateSpeed);
}

TEST_F(VehicleGravity, AFastFallSearchesBelowOnlyUnderAChangedNormal) {
    open("", R"({"name": "Nothing"})", {0, 30, 0});
    body->setVelocity({0, -20, 0});
    step();
    EXPECT_FALSE(gravity->searchingNewSurfaceBelow) << "regular gravity: a fall is only a fall";

    // With +x as the normal, down is -x, so the next velocity is the same 20 m/s fall as before,
    // only under a changed normal. The earlier fall left no event, so the list holds a single
    // true.
    gravity->setCustomNormal(Vec3::right);
    body->setVelocity({-20, 0, 0});
    step();
    EXPECT_TRUE(gravity->searchingNewSurfaceBelow && gravity->searchingSurface);
    EXPECT_EQ(searchEvents, std::vector<bool>{true});
}

TEST_F(VehicleGravity, AVehicleStartingOnItsSideTakesItsOwnUpAsTheNormal) {
    open(R"("startWithNewGravity": true, "useVehicleRotation": true,)");
    // The car stands upright here; turned on its side before the start, it keeps that side as its up.
    EXPECT_EQ(gravity->currentNormal, Vec3::up);
    // A turn of 90 degrees about z takes the up axis from +y to -x, which is why the expected
    // normal is left; right would mean the sign was lost.
    const auto turned = make(R"({"name": "Turned", "rotation": [0, 0, 90], "components": {
        "RigidBody": {"useGravity": false}, "vehicleHUDManager": {},
        "vehicleGravityControl": {"mainRigidbody": ".", "HUDManager": ".", "startWithNewGravity": true,
            "useVehicleRotation": true, "settings": {"centerOfMass": "."}}}})");
    const auto turnedGravity = turned->get<vehicleGravityControl>();
    // The camera links are not in this object's JSON, so they are set by hand before the step that
    // starts it.
    turnedGravity->vehicleCameraManager = at("Rig")->get<vehicleCameraController>();
    turnedGravity->vehicleCamera = at("Rig");
    step();
    EXPECT_TRUE(isNear(turnedGravity->currentNormal, turned->up(), 1e-4f));
    EXPECT_TRUE(isNear(turnedGravity->currentNormal, Vec3::left, 1e-4f)) << "its up, not its down";
}

TEST_F(VehicleGravity, AMovingPlatformCarriesTheVehicleAndLetsGoHalfASecondAfterTakingIt) {
    open(R"("checkSurfaceBelowOnRegularState": true,)",
         R"({"name": "Lift", "tag": "moving", "position": [0, 0.25, 0], "components": {
             "BoxCollider": {"size": [4, 0.5, 6]}}})");
    const auto rig = at("Rig");
    stepSeconds(0.5f);
    EXPECT_EQ(car->parent(), at("Lift"));
    EXPECT_EQ(rig->parent(), at("Lift")) << "the camera rig rides along";
    // The lift has to move first. The car is still its child and would be carried along, so the
    // car's own position is set afterwards. At z 30 it is clear of the lift, which now ends at z
    // 23.
    at("Lift")->setPosition({0, 0.25, 20});
    car->setPosition({0, 3, 20 + 10});
    stepSeconds(0.1f);
    EXPECT_EQ(car->parent(), nullptr) << "over the floor, which is no part of the platform";
}

} // namespace
} // namespace game
