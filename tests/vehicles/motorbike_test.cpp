#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/motorbike/motor_bike_controller.h"
#include "vehicles/wheeled_on_floor.h"

namespace platform {
namespace {

using game::motorBikeController;

/// The garage's motorbike on a bare floor.
class Motorbike : public WheeledOnFloor {
protected:
    void SetUp() override {
        bike = openOnFloor<motorBikeController>("vehicles/motorbike", "Bike");
        bike->setNormal(Vec3::up);
        stepSeconds(0.5f);
    }

    float roll() const { return signedAngle(Vec3::up, bike->object->up(), bike->object->forward()); }

    Ref<motorBikeController> bike;
};

TEST_F(Motorbike, ItsUprightTorqueStandsItBackUpFromATilt) {
    bike->object->setRotation(Quat::euler(0, 0, 12));
    stepSeconds(3);
    EXPECT_LT(std::abs(roll()), 2);
    EXPECT_TRUE(bike->anyOnGround);
}

TEST_F(Motorbike, AtWalkingPaceTheRiderPutsTheFootDownOnTheLowSideAndTakesItBackWhenFaster) {
    bike->changeVehicleState();
    // Leaning to its right, the bike's up is turned from the gravity's up the other way: the right foot goes down.
    bike->object->setRotation(Quat::euler(0, 0, -3));
    stepSeconds(3);
    ASSERT_TRUE(bike->lowSpeedDetected);
    EXPECT_TRUE(bike->useRightFootForGround);
    EXPECT_FALSE(bike->adjustChassisLean);
    EXPECT_NEAR(deltaAngle(0, bike->otherCarParts.chassis->localEulerAngles().z), -20, 1);
    const Transform& foot = *bike->rightFootTransform;
    EXPECT_LT(foot.position().y, 0.15f) << "on the ground";

    bike->mainRigidbody->setVelocity(bike->object->forward() * 4);
    step(3);
    EXPECT_FALSE(bike->lowSpeedDetected);
    stepSeconds(2.5f);
    EXPECT_TRUE(isNear(foot.localPosition(), bike->originalRightFootPosition->localPosition(), 0.02f));
    EXPECT_TRUE(bike->adjustChassisLean) << "upright again, the chassis is the leans' once more";
}

TEST_F(Motorbike, AFootWithNoSpeedToMoveSnapsToItsPlace) {
    bike->adjustFeetToGroundSpeed = 0;
    bike->changeVehicleState();
    stepSeconds(1);
    ASSERT_TRUE(bike->lowSpeedDetected);
    const Transform& foot = bike->useRightFootForGround ? *bike->rightFootTransform : *bike->lefFootTransform;
    EXPECT_LT(foot.position().y, 0.15f) << "on the ground at once";
    EXPECT_FALSE(bike->adjustFeetRoutine.isRunning());
}

// Braking holds the front wheel with five times the brake and the rear with twenty-five; with neither brake nor
// throttle both hold with a twenty-fifth, rider or not, and throttle either way lets them go.
TEST_F(Motorbike, ItsBrakesFollowTheBrakeAndTheThrottle) {
    struct Case {
        bool braking;
        float motorInput;
        float front, rear; ///< Of `brake`.
    };
    const float brake = bike->settings.brake;
    for (const Case& c : {Case{true, 0, 5, 25}, Case{true, 1, 5, 25}, Case{false, 0, 0.04f, 0.04f},
                          Case{false, 0.05f, 0.04f, 0.04f}, Case{false, 0.5f, 0, 0}, Case{false, -0.5f, 0, 0}}) {
        bike->braking = c.braking;
        bike->motorInput = c.motorInput;
        bike->onStep();
        EXPECT_FLOAT_EQ(bike->frontWheel->wheelCollider->brakeTorque(), c.front * brake) << c.braking << c.motorInput;
        EXPECT_FLOAT_EQ(bike->rearWheel->wheelCollider->brakeTorque(), c.rear * brake) << c.braking << c.motorInput;
    }
}

TEST_F(Motorbike, AWheelWithoutItsEffectStillSkids) {
    bike->wheelsList[0]->wheelParticleSystem = nullptr;
    bike->changeVehicleState();
    bike->mainRigidbody->setVelocity(bike->object->forward() * 12);
    bike->inputHoldOrReleaseBrake(true);
    stepSeconds(0.5f);
    EXPECT_GT(skidMarks(), 0);
}

} // namespace
} // namespace platform
