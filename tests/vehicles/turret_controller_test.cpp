#include "vehicles/turret/turret_controller.h"
#include "vehicles/vehicle_rig.h"

namespace game {
namespace {

/// A turret whose head turns 2 degrees a frame at full input, after the rig's camera when a state steers by it.
class TurretController : public VehicleRigTest {
protected:
    void openTurret(const std::string& settings = "") {
        openVehicle("", fmt::format(R"({{"name": "Turret", "components": {{"turretController": {{
            "vehicleParts": {{"chassis": "Head"}}, "actionManager": "/Car", "vCamera": "/Rig",
            "settings": {{"turretCanRotate": true, "rotationSpeed": 2 {}}}}}}}, "children": [{{"name": "Head"}}]}})",
                                    settings));
        turret = at("Turret")->get<turretController>();
        head = at("Turret/Head");
        driveWithCamera();
        turret->changeVehicleState();
    }
    float headYaw() const { return deltaAngle(0, head->localEulerAngles().y); }

    Ref<turretController> turret;
    Ref<SceneObject> head;
};

TEST_F(TurretController, FullInputTurnsItsRateEveryFrameToTheRightWithinTheLimits) {
    openTurret(R"(, "rotationLimited": true, "clampTiltXTurret": [90, 45])");
    look(0, 0);
    input->manualHorizontalInput = 1;
    step(30);
    EXPECT_NEAR(headYaw(), 60, 0.01f) << "right input grows the local yaw, 2 degrees a frame";
    step(30);
    EXPECT_NEAR(headYaw(), 90, 0.01f) << "no further right than 90";
    input->manualHorizontalInput = -1;
    step(120);
    EXPECT_NEAR(headYaw(), -45, 0.01f) << "nor further left than 45";

    turret->changeVehicleState();
    EXPECT_EQ(turret->lookAngle, 0);
    stepSeconds(0.5f);
    EXPECT_NEAR(headYaw(), 0, 0.01f) << "back at rest once the driver left";
}

TEST_F(TurretController, WithoutInputItTurnsAfterACameraThatSteersIt) {
    openTurret();
    camera->currentState.useCameraSteer = true;
    const auto view = camera->object;
    // 30 degrees to the right of the head's front: half the full rate.
    view->setRotation(Quat::euler(0, 30, 0));
    turret->onFrame();
    EXPECT_NEAR(turret->steering, 0.5f, 0.01f);
    EXPECT_NEAR(turret->lookAngle, -1, 0.01f);
    // Straight back: the full rate, to the right.
    head->setLocalRotation(Quat::identity);
    view->setRotation(Quat::euler(0, 180, 0));
    turret->onFrame();
    EXPECT_EQ(turret->steering, 1);
    // Any input, however small, wins.
    input->manualHorizontalInput = -0.01f;
    turret->onFrame();
    EXPECT_NEAR(turret->horizontalAxis, -0.01f, 1e-6f);
}

} // namespace
} // namespace game
