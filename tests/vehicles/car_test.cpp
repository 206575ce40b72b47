/*
 * Runs a car on a bare floor and checks its wheel torques, engine rate, skid marks, jump,
 * self-righting and computer driver, along with rates and dividers of zero. SetUp opens the car,
 * gives it an up normal and lets it settle for a second. It is then still parked, so the tests
 * that drive call changeVehicleState first, set inputs or fields and step the game. They rely on
 * the wheel order: 0 steers, 2 and 3 are powered.
 */
#include "common/angles.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/ai_driver/vehicle_ai_nav_mesh.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/wheeled_on_floor.h"

namespace platform {
namespace {

using game::carController;
using game::vehicleAINavMesh;

/// The garage's car on a bare floor.
class Car : public WheeledOnFloor {
protected:
    void SetUp() override {
        car = openOnFloor<carController>("vehicles/car", "Car");
        // The normal is handed over before the first of these steps, so the car settles with a
        // known up direction.
        car->setNormal(Vec3::up);
        stepSeconds(1);
    }

    const carController::Wheels& wheel(int index) const { return car->wheelsList[index]; }
    WheelCollider& collider(int index) const { return *wheel(index).wheelCollider; }
    RigidBody& body() const { return *car->mainRigidbody; }

    Ref<carController> car;
};

TEST_F(Car, AParkedCarHoldsEveryWheelWithAtenthOfItsBrake) {
    EXPECT_FALSE(car->driving);
    car->braking = true; // Whatever the brake rule set, the parked hold has the last word.
    step(3);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(collider(index).motorTorque(), 0) << index;
        EXPECT_FLOAT_EQ(collider(index).brakeTorque(), car->settings.brake / 10) << index;
    }
    EXPECT_TRUE(car->anyOnGround);
}

TEST_F(Car, BrakingLocksThePoweredWheelsButAWheelThatAlsoSteersTakesTheSteeringShare) {
    car->changeVehicleState();
    // Wheel 2 now falls under both brake rules. The steering share must win: brake / 10 instead of
    // brake * 15.
    car->wheelsList[2].steerable = true;
    car->inputHoldOrReleaseBrake(true);
    step(3);
    const float brake = car->settings.brake;
    EXPECT_FLOAT_EQ(collider(0).brakeTorque(), brake / 10) << "steered";
    EXPECT_FLOAT_EQ(collider(2).brakeTorque(), brake / 10) << "powered and steered";
    EXPECT_FLOAT_EQ(collider(3).brakeTorque(), brake * 15) << "powered";
}

// The engine runs at the powered wheels' rate through the gear, within its bounds, and the motor gives nothing once
// those wheels pass 6000 turns a minute.
TEST_F(Car, TheEngineRateFollowsTheGearAndTheMotorStopsPastSixThousand) {
    car->changeVehicleState();
    struct Case {
        float rearRPM;
        int gear;
        float rpm;
        bool drives;
    };
    // At 300 turns gear 0 multiplies by about 13.3 to give 4000, and gear 1 gives half of that. At
    // 6000 turns the product would be 80000, so the 6000 expected is the upper bound. The last two
    // rows share that engine rate, so it is the wheels' own rate, 6000 against 6001, that cuts the
    // motor.
    for (const Case& c : {Case{300, 0, 4000, true}, Case{300, 1, 2000, true}, Case{300, 3, 1000, true},
                          Case{6000, 0, 6000, true}, Case{6001, 0, 6000, false}}) {
        car->currentRearRPM = c.rearRPM;
        car->currentGear = c.gear;
        car->motorInput = 1;
        // Calling the step directly leaves no frame between setting the fields and using them, in
        // which the wheels' real rate could replace the one set here.
        car->onStep();
        EXPECT_FLOAT_EQ(car->currentRPM, c.rpm) << c.rearRPM << " in gear " << c.gear;
        EXPECT_EQ(collider(3).motorTorque() != 0, c.drives) << c.rearRPM;
    }
}

TEST_F(Car, AHardStopFromSpeedLeavesTrailsOfSkidMarks) {
    car->changeVehicleState();
    body().setVelocity(car->object->forward() * 15);
    car->inputHoldOrReleaseBrake(true);
    step(20);
    EXPECT_GT(skidMarks(), 8);
    // An index of -1 means that the wheel has no mark to join the next one to.
    EXPECT_NE(wheel(3).lastSkidmark, -1) << "a locked rear wheel's trail goes on";
    stepSeconds(3);
    EXPECT_EQ(wheel(3).lastSkidmark, -1) << "at rest the trail is broken";
}

TEST_F(Car, AJumpAskedForInTheAirWaitsForThePoweredWheelsToLand) {
    car->changeVehicleState();
    car->isTurnedOn = true;
    car->object->setPosition({0, 3, 0});
    step(3);
    // The request is held in the jump flag while the wheels are off the ground, and the flag
    // clears when the jump is made.
    car->inputJump();
    const float asked = Clock::now();
    step(2);
    EXPECT_TRUE(car->jump);
    ASSERT_TRUE(stepUntil([&] { return !car->jump; }, 3));
    // At earth gravity a fall of 2 m takes sqrt(4 / 9.81) = 0.64 s, which leaves some margin over
    // the half second.
    EXPECT_GT(car->lastTimeJump - asked, 0.5f) << "a fall of about 2 m first";
    stepSeconds(1);
    car->inputJump();
    stepSeconds(0.1f);
    EXPECT_GT(body().velocity().y, 3) << "from the ground it leaves at once";
}

TEST_F(Car, AnUpturnedSlowCarIsSetUprightAfterItsTime) {
    car->object->setRotation(Quat::euler(0, 0, 180));
    car->object->setPosition({0, 2, 0});
    // Both changes are awaited in turn. Waiting for the end alone would succeed at once, before
    // the turn had begun.
    ASSERT_TRUE(stepUntil([&] { return car->rotating; }, 4));
    ASSERT_TRUE(stepUntil([&] { return !car->rotating; }, 1));
    EXPECT_LT(angleBetween(car->object->up(), Vec3::up), 1);
}

// Until the computer's driver has sent its first move there is nothing to drive by, and the car stands.
TEST_F(Car, TheComputersDriverTakesTheAxesOnceItHasSentAMove) {
    car->hudManager->usedByAI = true;
    step();
    EXPECT_EQ(car->verticalAxis, 0);
    const auto move = Shared<vehicleAINavMesh::movementInfo>::make({0.3f, 0.7f, 0.7f, 0});
    car->object->send("Move", move);
    step();
    EXPECT_FLOAT_EQ(car->horizontalAxis, 0.3f);
    EXPECT_FLOAT_EQ(car->verticalAxis, 0.7f);
    move->accel = -0.2f;
    step();
    EXPECT_FLOAT_EQ(car->verticalAxis, -0.2f) << "it keeps the record, which the driver goes on writing";
}

TEST_F(Car, ABounceAtARateOfZeroEndsAndLeavesTheChassisAlone) {
    car->settings.leanPassengerSpeed = 0;
    const Quat before = car->otherCarParts.chassis->localRotation();
    car->passengerGettingOnOff();
    step(2);
    EXPECT_FALSE(car->bouncingVehicle);
    EXPECT_LT(angleBetween(car->otherCarParts.chassis->localRotation(), before), 5);
}

// The sine of an angle worked out from unit vectors can round just past 1.
TEST(Arcsine, ASineRoundedPastOneStillGivesItsAngle) {
    // The standard arcsine gives NaN for an argument beyond 1, so the value has to be brought back
    // into range first.
    EXPECT_FLOAT_EQ(game::asinDegrees(1.0000002f), 90);
    EXPECT_FLOAT_EQ(game::asinDegrees(-1.0000002f), -90);
}

TEST_F(Car, ASteeringDividerOfZeroCountsAsOne) {
    car->settings.steeringAssistanceDivider = 0;
    car->driftAngle = 4;
    step(3);
    const Vec3 wheelAngles = car->otherCarParts.SteeringWheel->localEulerAngles();
    EXPECT_TRUE(std::isfinite(wheelAngles.z));
    // Euler angles may run from 0 to 360, where a turn of -4 reads 356. The shortest difference
    // from 0 makes both directions comparable.
    EXPECT_LT(std::abs(deltaAngle(0, wheelAngles.z)), 9);
}

} // namespace
} // namespace platform
