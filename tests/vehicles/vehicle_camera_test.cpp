#include "vehicles/vehicle_rig.h"

namespace game {
namespace {

using VehicleCamera = VehicleRigTest;

TEST_F(VehicleCamera, TheLookInputTurnsTheViewFromTheFirstFrame) {
    openVehicle();
    driveWithCamera();
    // The turn rate set in the scene survives the start, so a frame of full input turns the rig by it.
    look(1, 0);
    step();
    EXPECT_NEAR(rigYaw(), camera->rotationSpeed, 0.01f);
    EXPECT_EQ(camera->rotationSpeed, 10);
    // A third-person yaw is a step of each frame: without input the rig stays where it is.
    look(0, 0);
    step(5);
    EXPECT_NEAR(rigYaw(), 10, 0.01f);
    EXPECT_EQ(camera->lookAngle.x, 0);
}

TEST_F(VehicleCamera, PitchAndFirstPersonYawStayWithinTheStateLimits) {
    openVehicle();
    driveWithCamera();
    look(0, -1);
    step(10);
    EXPECT_EQ(camera->lookAngle.y, 60) << "the third-person pitch stops at xLimits.y";
    look(0, 1);
    step(20);
    EXPECT_EQ(camera->lookAngle.y, -30);

    camera->changeCameraPosition();
    ASSERT_EQ(camera->currentStateName, "First Person");
    EXPECT_TRUE(camera->isFirstPerson || (step(), camera->isFirstPerson));
    look(1, 0);
    step(3);
    EXPECT_EQ(camera->lookAngle.x, 30) << "first-person yaw adds up";
    step(10);
    EXPECT_EQ(camera->lookAngle.x, 90);
    EXPECT_NEAR(deltaAngle(0, camera->currentState.pivotTransform->localEulerAngles().y), 90, 0.01f);
}

// The driver's eyes ride in the vehicle: as it turns they stay at the seat, looking along its heading, and the look
// turns the view from there.
TEST_F(VehicleCamera, AFirstPersonViewTurnsWithTheVehicle) {
    openVehicle();
    driveWithCamera(true);
    ASSERT_TRUE(camera->currentState.firstPersonCamera);
    const Vec3 seat = at("Rig/First")->localPosition();
    const Ref<SceneObject> view = at("Rig/First/Camera");
    car->setRotation(Quat::euler(0, 90, 0));
    step();
    EXPECT_TRUE(isNear(view->position(), car->pointToWorld(seat), 1e-3f)) << "at the seat";
    EXPECT_TRUE(isNear(view->forward(), car->forward(), 1e-3f)) << "along the heading";
    look(1, 0);
    step(3);
    EXPECT_NEAR(angleBetween(view->forward(), car->forward()), 3 * camera->rotationSpeed, 0.01f) << "and the look";
}

TEST_F(VehicleCamera, TheChangeCycleSkipsStatesThatAreNotEnabled) {
    openVehicle();
    driveWithCamera();
    const std::vector<std::string> expected{"First Person", "Third Person", "First Person"};
    for (const std::string& name : expected) {
        camera->inputChangeCamera();
        EXPECT_EQ(camera->currentStateName, name);
        EXPECT_EQ(eye->parent(), camera->getCurrentCameraTransform()) << "the player's camera follows";
    }
}

TEST_F(VehicleCamera, AnObstacleBehindPullsTheCameraInAtOnceAndItGoesBackSmoothly) {
    openVehicle("", R"({"name": "Wall", "active": false, "position": [0, 2, 6.1],
                        "components": {"BoxCollider": {"size": [10, 4, 0.2]}}},
                       {"name": "Mist", "position": [0, 2, 5.1],
                        "components": {"BoxCollider": {"size": [10, 4, 0.2], "trigger": true}}})");
    driveWithCamera();
    stepSeconds(3);
    EXPECT_NEAR(camera->currentCameraDistance, thirdPersonDistance, 0.01f) << "the trigger does not count";

    // The wall's face stands 3.8 m behind the pivot, past the trigger at 2.8 m.
    at("Wall")->setActive(true);
    step();
    EXPECT_NEAR(camera->currentCameraDistance, 3.8f, 0.01f);
    EXPECT_NEAR(-camera->getCurrentCameraTransform()->localPosition().z, 3.8f, 1e-4f);

    at("Wall")->setActive(false);
    step();
    EXPECT_GT(camera->currentCameraDistance, 3.8f);
    EXPECT_LT(camera->currentCameraDistance, 4.5f) << "out again over backClipSpeed";
    stepSeconds(3);
    EXPECT_NEAR(camera->currentCameraDistance, thirdPersonDistance, 0.01f);
}

TEST_F(VehicleCamera, ABoostMovesTheCameraBackAndReturnsItExactly) {
    openVehicle();
    driveWithCamera();
    camera->setCheckCameraShakeActiveState(false);
    camera->usingBoost(true, "Boost");
    EXPECT_FALSE(camera->boosting) << "no boost before the seats allow shakes";

    camera->setCheckCameraShakeActiveState(true);
    camera->usingBoost(true, "Boost");
    EXPECT_TRUE(shake->shakingActive);
    stepSeconds(1);
    EXPECT_EQ(camera->originalCameraDistance, thirdPersonDistance + 2) << "held at the maximum";
    camera->usingBoost(false, "Boost");
    EXPECT_FALSE(shake->shakingActive);
    stepSeconds(1);
    EXPECT_EQ(camera->originalCameraDistance, thirdPersonDistance);
    EXPECT_FALSE(camera->boosting);
}

TEST_F(VehicleCamera, AFixedStateFollowsTheHeadingAndBackingUpReversesIt) {
    openVehicle();
    driveWithCamera();
    camera->vehicleCameraStates[2].enabled = true;
    camera->changeCameraPosition();
    camera->changeCameraPosition();
    ASSERT_EQ(camera->currentStateName, "Fixed");
    car->setRotation(Quat::euler(0, 30, 0));
    step();
    const float forward = camera->fixedRotationAmount;
    EXPECT_GT(forward, 0) << "it turns after the vehicle";

    const auto body = car->get<RigidBody>();
    body->setKinematic(false);
    body->setVelocity(car->forward() * -1);
    step();
    EXPECT_EQ(camera->forwadDirection, -1) << "3 x -1 m/s is below -2";
    EXPECT_LT(camera->fixedRotationAmount, 0);
}

// A fixed state sets no view of its own each frame: the flag says what the state is from the change on, or a view
// behind taken from the driver's seat would still count as the first person to whoever reads it.
TEST_F(VehicleCamera, AViewTakenFromTheFirstPersonIsNotTheFirstPerson) {
    openVehicle();
    driveWithCamera(true);
    step();
    ASSERT_TRUE(camera->isFirstPerson);
    camera->vehicleCameraStates[2].enabled = true;
    camera->changeCameraPosition();
    ASSERT_EQ(camera->currentStateName, "Fixed");
    EXPECT_FALSE(camera->isFirstPerson);
    step(3);
    EXPECT_FALSE(camera->isFirstPerson);
}

TEST_F(VehicleCamera, GettingOffEndsZoomAndTheBoost) {
    openVehicle();
    driveWithCamera();
    camera->inputZoom();
    EXPECT_TRUE(camera->usingZoomOn);
    EXPECT_EQ(camera->rotationSpeed, 2.5f);
    camera->usingBoost(true, "Boost");
    camera->changeCameraDrivingState(false, false);
    EXPECT_FALSE(camera->usingZoomOn || camera->boosting || camera->releaseCamera);
    EXPECT_EQ(camera->rotationSpeed, 10);
}

} // namespace
} // namespace game
