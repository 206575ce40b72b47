#include "damage/health/health.h"
#include "platform/render/line_renderer.h"
#include "vehicles/vehicle_rig.h"
#include "vehicles/weapons/vehicle_laser.h"

namespace game {
namespace {

/// A beam on the rig's car, which the camera aims 16 m ahead at a target with 100 health points.
class VehicleLaser : public VehicleRigTest {
protected:
    void openBeam(bool withTarget = true) {
        const std::string target = withTarget ? R"({"name": "Target", "position": [0, 2, 26], "components": {
            "BoxCollider": {"size": [4, 4, 1]}, "health": {}}},)"
                                              : "";
        openVehicle("", target + R"({"name": "Emitter", "position": [0, 1.5, 11], "components": {
            "LineRenderer": {}, "vehicleLaser": {"vehicle": "/Car", "vehicleCamera": "/Rig", "layer": ["Default"],
                "hitSparks": "Sparks", "hitParticles": "Glow"}},
            "children": [{"name": "Sparks"}, {"name": "Glow"}]})");
        driveWithCamera();
        beam = at("Emitter")->get<vehicleLaser>();
    }

    bool effectsShown() const { return at("Emitter/Sparks")->isActiveSelf() || at("Emitter/Glow")->isActiveSelf(); }

    Ref<vehicleLaser> beam;
};

TEST_F(VehicleLaser, TheBeamBurnsWhatTheCameraLooksAtEveryFrame) {
    openBeam();
    EXPECT_FALSE(effectsShown()) << "off at the start";
    beam->changeLaserState(true);
    step(60);
    // 0.3 a frame: 18 in a second at 60 frames a second.
    EXPECT_NEAR(at("Target")->get<health>()->getCurrentHealthAmount(), 100 - 60 * beam->laserDamage, 0.01f);
    EXPECT_TRUE(effectsShown());
    EXPECT_NEAR(beam->laserPosition.z, 25.5f, 0.01f) << "the target's face";
    EXPECT_TRUE(isNear(at("Emitter/Sparks")->position(), beam->laserPosition, 0.01f)) << "the sparks fly there";
    EXPECT_TRUE(isNear(at("Emitter/Sparks")->forward(), Vec3::back, 0.01f)) << "along the face's normal";
    const float fromCamera = 25.5f - camera->getCurrentCameraTransform()->position().z;
    EXPECT_NEAR(beam->laserDistance, fromCamera, 0.01f) << "measured from the camera";

    beam->changeLaserState(false);
    EXPECT_FALSE(effectsShown());
}

TEST_F(VehicleLaser, TheBeamPassesThroughItsOwnVehicleWhoeverRidesInItAndTriggers) {
    openBeam();
    // A trigger of the vehicle, a rider on it and the boarding sphere of another vehicle round the target stand
    // between the camera and the target; a boarding sphere lies on the layer that shots pass, as the vehicles' own do.
    make(R"({"name": "Boarding", "position": [0, 2, 26], "components": {"SphereCollider": {"trigger": true,
        "radius": 3, "layer": "Ignore Raycast"}}})");
    const Ref<SceneObject> reach = make(R"({"name": "Reach", "components": {"SphereCollider": {"trigger": true,
        "radius": 1}}})");
    reach->setParent(car);
    reach->setLocalPosition({0, 1.5f, 4});
    const Ref<SceneObject> rider = make(R"({"name": "Rider", "components": {"BoxCollider": {}}})");
    rider->setParent(car);
    rider->setLocalPosition({0, 1.5f, 8});
    beam->changeLaserState(true);
    step(10);
    EXPECT_NEAR(beam->laserPosition.z, 25.5f, 0.01f) << "the target's face, beyond its own vehicle and the sphere";
    EXPECT_NEAR(at("Target")->get<health>()->getCurrentHealthAmount(), 100 - 10 * beam->laserDamage, 0.01f);
}

TEST_F(VehicleLaser, ABeamThatMeetsNothingReachesAThousandMetresAlongTheView) {
    openBeam(false);
    beam->changeLaserState(true);
    step();
    EXPECT_EQ(beam->laserDistance, 1000);
    EXPECT_TRUE(isNear(beam->laserPosition, at("Emitter")->position() + Vec3::forward * 1000, 0.01f));
    EXPECT_FALSE(effectsShown());
    EXPECT_EQ(beam->lRenderer->points.size(), 2);
}

} // namespace
} // namespace game
