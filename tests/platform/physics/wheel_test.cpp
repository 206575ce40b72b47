/*
 * Builds cars and a bike from a box body with wheel colliders on child objects, steps them and
 * checks suspension, drive, brakes, steering, sleep and the motion of the ground below. `vehicle`
 * assembles every one of them; the tests then set torques, brakes and angles through Vehicle and
 * read the results from the wheels' contacts and the body's pose. Inputs stay on a wheel until
 * they are set again, and resting heights and loads are compared with what the springs must carry.
 * Fifty steps make one second.
 */
#include "physics_fixture.h"

#include "platform/physics/wheel_collider.h"

namespace platform {
namespace {

/// A box body on four wheels, or two in line. The wheels' centres are at the body's origin height.
struct Vehicle {
    // The functions below rely on the order of `wheels`: the rear or driven ones come last and the
    // steered ones first, and there must be at least two.
    Ref<RigidBody> body;
    std::vector<Ref<WheelCollider>> wheels; ///< Front left, front right, rear left, rear right; or front, rear.

    // For a car of 1500 kg under 9.81 m/s² this is about 3679 N.
    float weightOnEachWheel() const { return body->mass() * Physics::gravity().length() / wheels.size(); }
    // A sum and not a mean: two wheels at 3000 each give 6000. Its sign tells forward from
    // backward.
    float rearTurnsPerMinute() const { return wheels.end()[-2]->turnsPerMinute() + wheels.back()->turnsPerMinute(); }
    // Negative when the body moves backward.
    float speed() const { return dot(body->velocity(), body->object->forward()); }
    void drive(float rearTorque) const {
        // On a bike the last two are both of its wheels.
        for (const Ref<WheelCollider>& wheel : std::span(wheels).last(2))
            wheel->setMotorTorque(rearTorque);
    }
    void brake(float torque) const {
        for (const Ref<WheelCollider>& wheel : wheels)
            wheel->setBrakeTorque(torque);
    }
    void steer(float degrees) const {
        // The first half steers: two wheels of four, one of two.
        for (const Ref<WheelCollider>& wheel : std::span(wheels).first(wheels.size() / 2))
            wheel->setSteerAngle(degrees);
    }
};

class WheelTest : public PhysicsTest {
protected:
    static constexpr float carMass = 1500;
    static constexpr float parkingBrake = 400;   ///< Newton metres, what a parked car holds with.
    static constexpr float engineTorque = 2500;  ///< On each driven wheel.
    static constexpr float mostRearTurns = 6000; ///< Above this summed rate a car's engine gives nothing.

    static Vehicle car(Vec3 position, Quat rotation = {}) {
        return vehicle(position, rotation, carMass, {1.8f, 0.6f, 4},
                       {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}});
    }

    static Vehicle bike(Vec3 position, Quat rotation = {}) {
        return vehicle(position, rotation, 200, {0.3f, 0.6f, 1.8f}, {{0, 0.7f}, {0, -0.7f}});
    }

    /// Its box stands on the wheels' centres; `places` are x and z of the wheels.
    static Vehicle vehicle(Vec3 position, Quat rotation, float mass, Vec3 size, std::vector<Vec2> places) {
        const Ref<BoxCollider> box = PhysicsTest::box("Vehicle", {}, size);
        // Lifts the box by half its height, so its underside is level with the object's origin and
        // the wheels' centres. A car that rests on its box therefore stands at y = 0.
        box->setCenter({0, size.y / 2, 0});
        Vehicle made{bodyOn(box), {}};
        made.body->setMass(mass);
        for (Vec2 place : places) {
            const Ref<SceneObject> holder = createObject("Wheel");
            // The parent comes first because setting it keeps the world position; the local
            // position is then counted from the body's object.
            holder->setParent(made.body->object);
            holder->setLocalPosition({place.x, 0, place.y});
            made.wheels.push_back(holder->add<WheelCollider>());
            // Each wheel is told its equal share of the mass: 375 kg on a car, 100 kg on a bike.
            made.wheels.back()->carry(mass / places.size());
        }
        // Posed last, so that the wheels, being children, move and turn with the body.
        made.body->object->setPose(position, rotation);
        return made;
    }

    /// Where the wheels' centres rest above the ground: their reach less the compression that carries the weight.
    static float restHeight(const Vehicle& vehicle) {
        const WheelCollider& wheel = *vehicle.wheels[0];
        return wheel.suspensionTravel + wheel.radius - vehicle.weightOnEachWheel() / wheel.spring;
    }

    /// The most of `value` over that many steps.
    float mostOver(int steps, const std::function<float()>& value) {
        // Starts below any number, so a value that stays negative is still reported rightly. With
        // no steps the result is minus infinity.
        float most = -infinity;
        for (int i = 0; i < steps; ++i) {
            physicsSteps(1);
            most = std::max(most, value());
        }
        return most;
    }

    /// Steps with the engine's cut at `mostRearTurns`, as a car's controller does it.
    void driveFor(const Vehicle& vehicle, int steps, float torque = engineTorque) {
        for (int i = 0; i < steps; ++i) {
            // The cut looks at the rate left by the step before, so the wheels can run a little
            // over the limit. The last torque stays set after the loop; a caller that wants to
            // coast or brake has to call drive(0).
            vehicle.drive(std::abs(vehicle.rearTurnsPerMinute()) > mostRearTurns ? 0 : torque);
            physicsSteps(1);
        }
    }
};

TEST_F(WheelTest, ACarSettlesOnItsSpringsWithoutRockingOrRolling) {
    ground();
    const Vec3 start{0, 0.65f, 0};
    const Vehicle standing = car(start);
    standing.brake(parkingBrake);
    physicsSteps(100);
    EXPECT_NEAR(standing.body->object->position().y, restHeight(standing), 0.005f);
    for (const Ref<WheelCollider>& wheel : standing.wheels) {
        EXPECT_TRUE(wheel->touchesGround());
        // The four forces must each be a quarter of the weight, within one percent; a car that
        // leaned or still bounced would miss this.
        EXPECT_NEAR(wheel->contact().force, standing.weightOnEachWheel(), standing.weightOnEachWheel() * 0.01f);
        EXPECT_TRUE(isNear(wheel->contact().normal, Vec3::up));
        EXPECT_EQ(wheel->contact().collider->object->name(), "Ground");
    }
    EXPECT_LT(mostOver(50, [&] { return standing.body->velocity().length(); }), 0.01f);
    EXPECT_LT(std::abs(standing.rearTurnsPerMinute()), 20);
    // The brake must hold it in place while the springs settle: no more than 2 mm of creep to any
    // side.
    EXPECT_TRUE(isNear(standing.body->object->position().withY(0), start.withY(0), 0.002f));
}

TEST_F(WheelTest, AParkedCarHoldsOnASlopeWithItsContactsAlongTheSlope) {
    const Quat slope = Quat::euler(-10, 0, 0); // Nose up.
    box("Slope", {}, {40, 1, 40})->object->setRotation(slope);
    const Vehicle parked = car({});
    // The slope's top is 0.5 from its centre along its own normal, so the offset is laid out in
    // the slope's frame and then turned. The car is made first because its resting height is read
    // from its wheels.
    parked.body->object->setPose(slope * Vec3(0, 0.5f + restHeight(parked), 0), slope);
    parked.brake(parkingBrake);
    // One and a half seconds to settle on the springs; the creep is measured after that.
    physicsSteps(75);
    const Vec3 settled = parked.body->object->position();
    physicsSteps(50);
    // A millimetre a second at most: less than a centimetre in ten seconds.
    EXPECT_LT(distance(parked.body->object->position(), settled), 0.001f);
    for (const Ref<WheelCollider>& wheel : parked.wheels)
        EXPECT_TRUE(isNear(wheel->contact().normal, slope * Vec3::up));
}

TEST_F(WheelTest, ACarDrivesAlongItsForwardAndABrakeStopsItWithoutReversing) {
    ground();
    // A quarter turn points the car's forward along +x, so z measures how far it strays sideways.
    const Vehicle driven = car({0, 0.5f, 0}, Quat::euler(0, 90, 0));
    physicsSteps(25);
    float mostTurns = 0;
    for (int second = 0; second < 4; ++second) {
        driveFor(driven, 50);
        // Looked at once a second. The limit below leaves 10 percent, 6600, for the cut acting a
        // step late.
        mostTurns = std::max(mostTurns, std::abs(driven.rearTurnsPerMinute()));
    }
    const float speed = driven.speed();
    EXPECT_GT(speed, 8);
    EXPECT_LT(std::abs(driven.body->object->position().z), 0.1f);
    EXPECT_GT(driven.body->object->position().x, 10);
    EXPECT_LT(mostTurns, mostRearTurns * 1.1f);
    EXPECT_GT(driven.wheels.back()->contact().forwardSlip, 0);

    // The engine's last torque would otherwise go on working against the brake.
    driven.drive(0);
    driven.brake(60'000);
    const Vec3 braking = driven.body->object->position();
    const auto travelled = [&] {
        return dot(driven.body->object->position() - braking, driven.body->object->forward());
    };
    physicsSteps(2);
    // Slip is positive while the wheels push the car and goes toward -1 when they are locked and
    // the road runs past them.
    EXPECT_LT(driven.wheels.back()->contact().forwardSlip, -0.5f);
    float farthest = 0;
    for (int i = 0; i < 300; ++i) {
        physicsSteps(1);
        farthest = std::max(farthest, travelled());
        for (const Ref<WheelCollider>& wheel : driven.wheels)
            ASSERT_GE(wheel->turnsPerMinute(), 0);
    }
    EXPECT_NEAR(driven.speed(), 0, 0.001f);
    EXPECT_GT(travelled(), farthest - 0.05f) << "it rocks back on its springs, and no more";
    // Locked wheels slide with 0.7 of their load, which is the car's weight.
    EXPECT_LT(farthest, speed * speed / (2 * 0.7f * Physics::gravity().length()) * 1.1f);
}

TEST_F(WheelTest, SteeringTurnsTheCarTowardTheSideOfTheAngle) {
    ground();
    for (const float steer : {20.0f, -20.0f}) {
        const Vehicle turning = car({0, 0.5f, 0});
        physicsSteps(25);
        turning.steer(steer);
        driveFor(turning, 100, 600);
        // The car starts facing +z, so the x of its forward is the sine of its turn; 0.3 is about
        // 17 degrees. Multiplying by the sign lets one check serve both directions.
        const float heading = turning.body->object->forward().x;
        EXPECT_GT(heading * sign(steer), 0.3f) << steer;
        EXPECT_GT(turning.body->object->position().x * sign(steer), 1) << steer;
        EXPECT_LT(std::abs(turning.wheels[0]->contact().sidewaysSlip), 0.15f) << "it grips";
        // Clears the place, since the next car starts at the same spot.
        destroyNow(turning.body->object);
    }
}

TEST_F(WheelTest, ACarStandsOnAWallThatItsOwnGravityHoldsItTo) {
    ground();
    const Ref<BoxCollider> wall = box("Wall", {5.5f, 10, 0}, {1, 20, 20});
    // The wall's face is at x = 5 and the car's up is turned to point left, so its wheels reach
    // toward the wall.
    const Vehicle climber = car({4.5f, 10, 0}, Quat::fromTo(Vec3::up, Vec3::left));
    climber.body->setUseGravity(false);
    // A force lasts for one step, so it is added anew in each. It is as strong as gravity, which
    // keeps weightOnEachWheel and restHeight valid here.
    feelerOn(climber.body)->eachStep = [&] {
        climber.body->addForce(Vec3::right * Physics::gravity().length(), ForceMode::acceleration);
    };
    climber.brake(parkingBrake);
    physicsSteps(100);
    EXPECT_NEAR(climber.body->object->position().x, 5 - restHeight(climber), 0.005f);
    for (const Ref<WheelCollider>& wheel : climber.wheels) {
        EXPECT_EQ(wheel->contact().collider, wall);
        EXPECT_TRUE(isNear(wheel->contact().normal, Vec3::left));
        EXPECT_NEAR(wheel->contact().force, climber.weightOnEachWheel(), climber.weightOnEachWheel() * 0.01f);
    }
}

TEST_F(WheelTest, ASleepingCarWakesWhenItsGroundMovesAndIsCarriedWithIt) {
    ground();
    // Its top is at y = 1, which puts the car's wheels half a metre above it at the start.
    const Ref<BoxCollider> platform = box("Platform", {0, 0.5f, 0}, {10, 1, 10});
    bodyOn(platform)->setKinematic(true);
    const Vehicle rider = car({0, 1.5f, 0});
    rider.brake(parkingBrake);
    physicsSteps(200);
    EXPECT_TRUE(rider.body->isSleeping());

    const Vec3 platformVelocity{2, 0, 1};
    // Moves the platform by 4 cm in x and 2 cm in z each step. Nothing touches the car itself, so
    // it has to be woken by its ground.
    feelerOn(platform)->eachStep = [&] { platform->object->moveBy(platformVelocity * Clock::stepTime()); };
    // Two seconds for the car to take up the platform's speed. Its place is noted after that,
    // since it may slide while it catches up.
    physicsSteps(100);
    const Vec3 onPlatform = rider.body->object->position() - platform->object->position();
    physicsSteps(100);
    EXPECT_TRUE(isNear(rider.body->velocity(), platformVelocity, 0.02f));
    EXPECT_TRUE(isNear(rider.body->object->position() - platform->object->position(), onPlatform, 0.02f));
    // Slip counts against the moving ground; measured against the world it would not be near zero.
    EXPECT_LT(std::abs(rider.wheels[0]->contact().forwardSlip), 0.01f);
}

// As a car's controller does, the rider sets and reads its centre of mass between the carrier's move and the step.
TEST_F(WheelTest, ACarThatIsAChildOfItsMovingGroundIsCarriedOnlyOnce) {
    ground();
    const Ref<BoxCollider> platform = box("Platform", {0, 0.5f, 0}, {10, 1, 10});
    const Vehicle rider = car({0, 1.5f, 0});
    rider.brake(parkingBrake);
    physicsSteps(100);
    // The platform has no body: it is moved as an object, and the car hangs from a parent that moves with it.
    const Ref<SceneObject> carrier = createObject("Carrier");
    platform->object->setParent(carrier);
    rider.body->object->setParent(carrier);
    const Vec3 carrierVelocity{2, 0, 1};
    // The parent already carries the car. If the wheels also drew it along with the platform's
    // motion it would run ahead, and if they took that motion for sliding they would push it back.
    feelerOn(platform)->eachStep = [&] {
        carrier->moveBy(carrierVelocity * Clock::stepTime());
        rider.body->setCenterOfMass({0, 0.2f, 0});
        EXPECT_EQ(rider.body->centerOfMass(), Vec3(0, 0.2f, 0));
    };
    // Noted before the first move, as a car carried by its parent needs no time to catch up.
    const Vec3 onPlatform = rider.body->object->position() - platform->object->position();
    physicsSteps(200);
    EXPECT_TRUE(isNear(rider.body->object->position() - platform->object->position(), onPlatform, 0.05f))
        << "it neither slides back nor runs ahead on its ground";
    EXPECT_LT(rider.body->velocity().length(), 0.05f) << "its own velocity stays that of a parked car";
}

TEST_F(WheelTest, ABodyUnderTheWheelsTakesTheirPushBack) {
    const Ref<BoxCollider> raft = box("Raft", {0, -0.5f, 0}, {40, 1, 40});
    const Ref<RigidBody> floating = bodyOn(raft);
    floating->setMass(3000);
    floating->setUseGravity(false);
    // Left free to slide in x and z, the raft can answer the wheels' push but neither sinks nor
    // tilts.
    floating->setFrozen({.y = true, .turnX = true, .turnY = true, .turnZ = true});
    const Vehicle driven = car({0, 0.5f, 0});
    physicsSteps(25);
    driveFor(driven, 100, 1000);
    EXPECT_GT(driven.speed(), 1);
    // Both start at rest and push on nothing else, so the sum along z must stay zero: a car of
    // 1500 kg at 2 m/s goes with a raft of 3000 kg at -1 m/s.
    const float momentum = driven.body->mass() * driven.body->velocity().z + floating->mass() * floating->velocity().z;
    EXPECT_NEAR(momentum, 0, driven.body->mass() * driven.speed() * 0.02f);
}

TEST_F(WheelTest, ChangingAnInputWakesAParkedCar) {
    ground();
    const Vehicle parked = car({0, 0.5f, 0});
    parked.brake(parkingBrake);
    physicsSteps(200);
    ASSERT_TRUE(parked.body->isSleeping());
    parked.brake(parkingBrake);
    EXPECT_TRUE(parked.body->isSleeping()) << "the same value again is no change";
    parked.brake(0);
    parked.drive(500);
    physicsSteps(25);
    EXPECT_GT(parked.speed(), 0.3f);
}

TEST_F(WheelTest, InTheAirAWheelReadsZeroAndAFreeSpinSlowsDown) {
    const Vehicle falling = car({0, 50, 0});
    physicsSteps(5);
    for (const Ref<WheelCollider>& wheel : falling.wheels) {
        EXPECT_FALSE(wheel->touchesGround());
        EXPECT_EQ(wheel->turnsPerMinute(), 0);
        // With no ground below, the contact has to be wiped to zeros and an empty collider, not
        // left as it last was.
        const WheelContact& contact = wheel->contact();
        EXPECT_EQ(contact.point, Vec3::zero);
        EXPECT_EQ(contact.normal, Vec3::zero);
        EXPECT_EQ(contact.force + contact.forwardSlip + contact.sidewaysSlip, 0);
        EXPECT_FALSE(contact.collider);
    }
    // There is no ground in this test, and without gravity the car just drifts on while the wheel
    // spins.
    falling.body->setUseGravity(false);
    const Ref<WheelCollider> wheel = falling.wheels.back();
    wheel->setMotorTorque(engineTorque);
    physicsSteps(5);
    const float spun = wheel->turnsPerMinute();
    // Spin from torque: turns a minute = torque / (mass x radius^2 / 2) x time x 60 / 2 pi.
    const float expected = engineTorque / (wheel->mass * wheel->radius * wheel->radius / 2) * 0.1f * 60 / (2 * pi);
    EXPECT_NEAR(spun, expected, expected * 0.02f);
    wheel->setMotorTorque(0);
    physicsSteps(50);
    // With neither motor nor brake, one second has to cost the wheel more than a tenth of its
    // spin.
    EXPECT_LT(wheel->turnsPerMinute(), spun * 0.9f);
    wheel->setBrakeTorque(1000);
    physicsSteps(50);
    // Exactly zero: the brake ends the spin and does not swing it to the other side.
    EXPECT_EQ(wheel->turnsPerMinute(), 0);
}

TEST_F(WheelTest, TwoWheelsInLineGiveNoSupportAgainstRolling) {
    ground();
    // Starts three degrees off upright. Wheels in line have no width to hold it, so it must go on
    // falling.
    const Vehicle leaning = bike({0, 0.5f, 0}, Quat::euler(0, 0, 3));
    physicsSteps(100);
    const float roll = leaning.body->object->eulerAngles().z;
    // The angle runs from 0 to 360, so a lean of 40 degrees to the other side reads 320; the
    // smaller of the two values is the lean either way.
    EXPECT_GT(std::min(roll, 360 - roll), 30);
}

TEST_F(WheelTest, AWheelActsOnNothingWhenDisabledOrItsBodyIsKinematicOrGone) {
    ground();
    enum class Cut { disabled, kinematic, destroyed };
    for (const Cut cut : {Cut::disabled, Cut::kinematic, Cut::destroyed}) {
        const Vehicle parked = car({0, 0.5f, 0});
        // The torque stays set through the cut, so the zeros below show that the wheel ignores it,
        // not that nothing drove it.
        parked.drive(engineTorque);
        physicsSteps(10);
        // Kept apart because the body may be destroyed below while its object, box and wheels
        // stay.
        const Ref<SceneObject> carObject = parked.body->object;
        if (cut == Cut::disabled)
            for (const Ref<WheelCollider>& wheel : parked.wheels)
                wheel->setEnabled(false);
        if (cut == Cut::kinematic) parked.body->setKinematic(true);
        if (cut == Cut::destroyed) destroyNow(parked.body);
        physicsSteps(50);
        for (const Ref<WheelCollider>& wheel : parked.wheels) {
            EXPECT_FALSE(wheel->touchesGround());
            EXPECT_EQ(wheel->turnsPerMinute(), 0);
            EXPECT_EQ(wheel->contact().force, 0);
        }
        if (cut == Cut::disabled) {
            EXPECT_NEAR(carObject->position().y, 0, 0.01f) << "it fell onto its box";
        }
        if (cut == Cut::destroyed) {
            EXPECT_TRUE(warned("has no body above it"));
        }
        destroyNow(carObject);
    }
}

TEST_F(WheelTest, CastsPassThroughAWheelAndItBelongsToTheCarsBody) {
    ground();
    const Vehicle parked = car({0, 0.5f, 0});
    physicsSteps(1);
    const Ref<WheelCollider> wheel = parked.wheels[0];
    // The ray runs below the box, whose underside is at the wheels' centres, and its 4 m cross
    // both front wheels, at x = -0.8 and 0.8.
    const Vec3 side = wheel->object->position() + Vec3::left * 2 + Vec3::down * wheel->suspensionTravel;
    EXPECT_FALSE(Physics::castRay(side, Vec3::right, 4));
    // The sphere lies 0.2 to 0.4 below the wheel's centre: inside the wheel, under the box and
    // still clear of the ground.
    EXPECT_TRUE(Physics::overlapSphere(wheel->object->position() + Vec3::down * 0.3f, 0.1f).empty());
    EXPECT_EQ(wheel->body(), parked.body);
    // Hidden from casts, the wheel can still be found as a Collider on its object.
    EXPECT_EQ(wheel->object->get<Collider>(), wheel);
}

} // namespace
} // namespace platform
