#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/window.h"
#include "platform/ui/widget.h"
#include "support/yard_player_test.h"
#include "vehicles/ai_driver/waypoint_circuit.h"
#include "vehicles/ai_driver/waypoint_progress_tracker.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/motorbike/motor_bike_controller.h"
#include "vehicles/skids/skids_manager.h"
#include "vehicles/sphere/sphere_controller.h"

namespace game {
namespace {

/// The garage's car, motorbike and sphere, played by keys from the station where each waits.
class GroundVehicles : public YardPlayerTest {
protected:
    GroundVehicles() { sceneName = "garage"; }

    /// Beside the vehicle's left door, facing it, and in with E.
    void getIn(const std::string& station) {
        openStation(station, {-2.4f, 0, 2});
        hero->setRotation(station_->rotation() * Quat::euler(0, 90, 0));
        body = at("Stations/" + station + "/" + station + "/Body");
        stepSeconds(0.5f);
        press("E");
        stepSeconds(1.5f);
        ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven()) << station;
    }
    Vec3 velocity() const { return body->get<RigidBody>()->velocity(); }

    void TearDown() override { EXPECT_EQ(drive("stats")["faults"], 0); }

    Ref<SceneObject> body;
    Ref<SceneObject>& station_ = station;
};

TEST_F(GroundVehicles, TheCarDrivesShiftsBoostsBrakesWithSkidMarksAndJumps) {
    getIn("Car");
    const Ref<carController> car = body->get<carController>();
    EXPECT_TRUE(car->isTurnedOn) << "it starts with its driver";
    drive("key W down");
    stepSeconds(4);
    EXPECT_GT(car->currentSpeed, 30);
    EXPECT_GE(car->currentGear, 1) << "it shifted up";
    const float cruising = velocity().length();
    hold("LeftShift", 1);
    EXPECT_GT(velocity().length(), cruising + 1) << "the boost";
    drive("key W up");
    const int marks = at("Skid Marks")->get<skidsManager>()->numMarks;
    const float fast = velocity().length();
    hold("C", 1.5f);
    EXPECT_GT(at("Skid Marks")->get<skidsManager>()->numMarks, marks + 10) << "a hard stop marks the ground";
    EXPECT_LT(velocity().length(), fast - 4);
    stepSeconds(1);
    const float ground = body->position().y;
    press("Space");
    stepSeconds(0.3f);
    EXPECT_GT(body->position().y, ground + 0.4f) << "the jump";
    stepSeconds(2);
    press("E");
    stepSeconds(1.5f);
    EXPECT_FALSE(car->driving);
    EXPECT_GT(distance(hero->position(), body->position()), 1.5f) << "out, beside it";
}

// A driver who lets go of the brake in the frame in which he gets out leaves it released: the next driver drives off.
// Braked, the powered wheels would hold many times the brake's torque against the engine's.
TEST_F(GroundVehicles, ABrakeLetGoAsTheDriverGetsOutIsNotHeldForTheNextOne) {
    for (const std::string station : {"Car", "Motorbike"}) {
        getIn(station);
        const Ref<vehicleHUDManager> vehicle = body->get<vehicleHUDManager>();
        hold("W", 1);
        drive("key C down");
        stepSeconds(1.5f);
        ASSERT_LT(velocity().length(), 0.5f) << station << " stopped on the brake";
        drive("key C up");
        press("E");
        stepSeconds(1.5f);
        ASSERT_FALSE(vehicle->isVehicleBeingDriven()) << station;

        press("E");
        stepSeconds(1.5f);
        ASSERT_TRUE(vehicle->isVehicleBeingDriven()) << station << " in again";
        drive("key W down");
        stepSeconds(2);
        EXPECT_GT(velocity().length(), 3) << station << " drives off";
        drive("key W up");
        stepSeconds(1);
    }
}

TEST_F(GroundVehicles, TheCarDrivesByPad) {
    getIn("Car");
    drive("pad axis 1 -1");
    stepSeconds(3);
    EXPECT_GT(body->get<carController>()->currentSpeed, 20);
    drive("pad axis 1 0");
    drive("pad axis 0 1");
    stepSeconds(1);
    EXPECT_GT(body->get<carController>()->steerInput, 0.5f) << "the stick steers";
}

// On a phone: the touch panel's Activate Device gets in, and its move stick drives and steers.
TEST_F(GroundVehicles, TheCarDrivesByTouch) {
    settings.touch = true;
    relaunch();
    openStation("Car", {-2.4f, 0, 2});
    hero->setRotation(station->rotation() * Quat::euler(0, 90, 0));
    body = at("Stations/Car/Car/Body");
    const std::string panel = "Players/Player 1/Managers/Canvas/Touch Panel/";
    tap(panel + "More Buttons/Activate Device");
    stepSeconds(1.5f);
    ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());

    const Vec2 stick = at(panel + "Move Stick")->get<Widget>()->screenRect().center();
    drive("touch 0 down {} {}", stick.x, stick.y);
    step();
    drive("touch 0 move {} {}", stick.x, stick.y + 150);
    stepSeconds(3);
    EXPECT_GT(body->get<carController>()->currentSpeed, 20);
    drive("touch 0 move {} {}", stick.x + 90, stick.y + 150);
    stepSeconds(1);
    EXPECT_GT(body->get<carController>()->steerInput, 0.3f) << "the stick steers";
    drive("touch 0 up {} {}", stick.x + 90, stick.y + 150);
}

TEST_F(GroundVehicles, TheCarRunsDryAndAnUpturnedCarRightsItself) {
    getIn("Car");
    const Ref<carController> car = body->get<carController>();
    body->get<vehicleHUDManager>()->fuelAmount = 1;
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return !car->isTurnedOn; }, 10)) << "the engine dies";
    press("F");
    EXPECT_FALSE(car->isTurnedOn) << "an empty tank does not start";
    drive("key W up");
    // Pushed into the pump beside it, the car fills up and starts again.
    body->setPosition(station->pointToWorld({-7, 0, -5}));
    stepSeconds(1);
    press("F");
    EXPECT_TRUE(car->isTurnedOn);

    body->setPose(body->position() + Vec3{0, 2, 0}, body->rotation() * Quat::euler(0, 0, 180));
    ASSERT_TRUE(stepUntil([&] { return angleBetween(body->up(), Vec3::up) < 5; }, 6));
}

TEST_F(GroundVehicles, AStoppedMotorbikesRiderPutsAFootDown) {
    getIn("Motorbike");
    const Ref<motorBikeController> bike = body->get<motorBikeController>();
    stepSeconds(1.5f);
    EXPECT_TRUE(bike->lowSpeedDetected);
    const Transform& foot = bike->useRightFootForGround ? *bike->rightFootTransform : *bike->lefFootTransform;
    EXPECT_LT(foot.position().y - body->position().y, 0.15f) << "the foot on the ground";
    drive("key W down");
    stepSeconds(3);
    EXPECT_GT(bike->currentSpeed, 20);
    EXPECT_FALSE(bike->lowSpeedDetected);
    EXPECT_LT(angleBetween(body->up(), Vec3::up), 30) << "upright at speed";
}

// The rider's eyes lean with the bike in the first person, but the view behind it, taken again in a turn, stands
// upright: the rig that carries both views kept the lean it had taken in the first person, and the third-person view
// stayed askew for the rest of the ride.
TEST_F(GroundVehicles, TheViewBehindTheBikeIsUprightAfterAFirstPersonTurn) {
    getIn("Motorbike");
    const Ref<SceneObject> rig = at("Stations/Motorbike/Motorbike/Camera Rig");
    press("V");
    drive("key W down");
    stepSeconds(1.5f);
    drive("key D down");
    stepSeconds(1);
    ASSERT_GT(angleBetween(body->up(), Vec3::up), 5) << "it leans into the turn";
    press("V");
    drive("key D up");
    drive("key W up");
    stepSeconds(2);
    EXPECT_LT(angleBetween(rig->up(), Vec3::up), 1);
}

// The keys alone steer the bike, as they do the car: let go of a turn, it goes on where it was turned to, and a look
// about leaves it going straight. Its view behind used to be the one that the look turns, which the bike steers
// toward with no steering given: it swung back to where the view still looked as soon as A was let go.
TEST_F(GroundVehicles, TheBikeHoldsTheHeadingThatTheKeysTurnedItTo) {
    getIn("Motorbike");
    const auto heading = [&] { return body->forward().withY(0).normalized(); };
    drive("key W down");
    stepSeconds(1);
    drive("key A down");
    stepSeconds(1);
    drive("key A up");
    const Vec3 turned = heading();
    stepSeconds(0.3f); // the steering eases back to the middle
    const Vec3 settled = heading();
    ASSERT_GT(angleBetween(turned, Vec3::forward), 20) << "A turned it";
    stepSeconds(1.5f);
    EXPECT_LT(angleBetween(heading(), settled), 3) << "it goes on that way";
    for (int frame = 0; frame < 10; ++frame) {
        drive("mouse by 40 0");
        step();
    }
    stepSeconds(1.5f);
    EXPECT_LT(angleBetween(heading(), settled), 3) << "after a look about";
    drive("key W up");
}

// Ridden into the barrier ahead of its station faster than its launch speed, the bike throws its rider up and off.
TEST_F(GroundVehicles, ABikeRiddenHardIntoTheBarrierThrowsItsRider) {
    getIn("Motorbike");
    const Ref<motorBikeController> bike = body->get<motorBikeController>();
    float fastest = 0;
    drive("key W down");
    ASSERT_TRUE(stepUntil(
        [&] {
            fastest = std::max(fastest, velocity().length());
            return !bike->driving;
        },
        10))
        << "thrown off";
    drive("key W up");
    EXPECT_GT(fastest, body->get<vehicleHUDManager>()->minCollisionVelocityToLaunch);
    EXPECT_LT(distance(body->position(), at("Stations/Motorbike/Crash Barrier")->position()), 3) << "at the barrier";
    step(10);
    EXPECT_GT(hero->position().y, body->position().y + 1) << "up in the air";
    EXPECT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven()) << "nobody left on it";
}

// K throws the driver out and starts the countdown; turned round to watch, the player sees the blast drawn where the
// car stood, and keeps its camera after the wreck has faded.
TEST_F(GroundVehicles, ASelfDestructingCarBlowsUpInView) {
    getIn("Car");
    const Ref<vehicleHUDManager> core = body->get<vehicleHUDManager>();
    press("K");
    stepSeconds(1.5f);
    EXPECT_FALSE(core->isVehicleBeingDriven()) << "thrown out at the start of the countdown";
    hero->setPosition(body->position() - body->forward() * 9);
    step(5);
    ASSERT_TRUE(aimAt(body->position() + Vec3{0, 1, 0}));
    ASSERT_FALSE(core->vehicleRendererList.empty()) << "the authoring call lists the parts that become debris";
    const Ref<SceneObject> piece = core->vehicleRendererList[0]->object;
    const Vec3 before = piece->position();
    ASSERT_TRUE(stepUntil([&] { return core->destroyed; }, core->selfDestructDelay));
    step(3);
    const Ref<SceneObject> blast = body->find("Vehicle Blast(Clone)");
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->get<ParticleEmitter>()->isVisible()) << "the fireball is in view";
    step(10);
    EXPECT_GT(distance(piece->position(), before), 0.5f) << "the wreck flies apart";
    EXPECT_LT(distance(piece->position(), before), 5) << "and stays in view";
    // KEEP_GARAGE_PICTURES=FOLDER keeps the blast, to look at.
    if (const char* folder = std::getenv("KEEP_GARAGE_PICTURES")) drive("shot {}/blast.png", folder);
    stepSeconds(core->timeToFadePieces + 5.5f);
    EXPECT_TRUE(at("Players/Player 1")->find("**/Main Camera"));
}

TEST_F(GroundVehicles, TheSphereRollsTheWayTheCameraLooksAndJumps) {
    getIn("Sphere");
    const Vec3 start = body->position();
    hold("W", 2);
    EXPECT_GT(distance(body->position(), start), 3);
    stepSeconds(1);
    const float ground = body->position().y;
    press("Space");
    stepSeconds(0.3f);
    EXPECT_GT(body->position().y, ground + 0.5f);
}

// From inside the ball the view stays upright and the ball rolls on the way it looks: a view that took the ball's
// rotation rolled over with it, and the push along the view's axes, rolling with it, rocked the ball to and fro.
TEST_F(GroundVehicles, FromInsideTheSphereTheViewStaysUprightAsItRolls) {
    getIn("Sphere");
    press("V");
    const Ref<SceneObject> view = Camera::main()->object;
    const Vec3 start = body->position();
    const Vec3 ahead = view->forward().withY(0).normalized();
    float mostTilt = 0;
    drive("key W down");
    for (int frame = 0; frame < 3 * 60; ++frame) {
        step();
        mostTilt = std::max(mostTilt, angleBetween(view->up(), Vec3::up));
    }
    drive("key W up");
    EXPECT_LT(mostTilt, 30) << "upright";
    EXPECT_GT(dot(body->position() - start, ahead), 5) << "rolled on ahead";
}

// From inside the ball the look turns all the way round, and the ball rolls the way it looks: the view stopped at the
// seat's 110 degrees, as in a car, though the ball has no seat that turns, and the ball rolled on along its first
// heading wherever the view looked.
TEST_F(GroundVehicles, FromInsideTheSphereTheLookTurnsRoundAndTheBallRollsThatWay) {
    getIn("Sphere");
    press("V");
    const Ref<SceneObject> view = Camera::main()->object;
    const Vec3 firstHeading = view->forward().withY(0).normalized();
    const auto heading = [&] { return view->forward().withY(0).normalized(); };
    ASSERT_TRUE(stepUntil(
        [&] {
            drive("mouse by 10 0");
            return dot(heading(), firstHeading) < -0.95f;
        },
        4))
        << "a half turn";
    drive("mouse by 0 0");
    const Vec3 start = body->position();
    const Vec3 ahead = heading();
    hold("W", 3);
    EXPECT_GT(dot(body->position() - start, ahead), 5) << "rolled the way it looks";
}

TEST_F(GroundVehicles, ThePlayersSphereModeRidesASphere) {
    openStation("Sphere", {0, 0, -6});
    press("N");
    step(20);
    tap("Players/Player 1/Managers/Canvas/Control Modes/List/Sphere Mode");
    const auto ridden = [] {
        return findAllComponents<sphereController>().find(
            [](const Ref<sphereController>& each) { return each->driving; });
    };
    ASSERT_TRUE(stepUntil([&] { return static_cast<bool>(ridden()); }, 3)) << "the player curls up into a sphere";
    const Ref<sphereController> ball = ridden();
    EXPECT_NE(ball->object->parent(), at("Stations/Sphere/Sphere")) << "its own sphere, not the station's";
    const Vec3 start = ball->object->position();
    hold("W", 2);
    EXPECT_GT(distance(ball->object->position(), start), 3) << "it rolls";
}

// The computer's car comes right round its circuit, within the time it takes at about half its top speed.
TEST_F(GroundVehicles, TheComputersCarLapsTheCircuit) {
    openStation("Car", {0, 0, -6});
    const Ref<WaypointCircuit> circuit = at("Course/Circuit")->get<WaypointCircuit>();
    const Ref<WaypointProgressTracker> tracker = at("Course/Lapping Car/Body")->get<WaypointProgressTracker>();
    ASSERT_TRUE(stepUntil([&] { return tracker->progressDistance > circuit->Length(); }, 90));
}

// A mid-range phone's budget: 150 draw calls and 100,000 triangles a frame, shadows included. Drawn where the most is
// in view: at the gate, from the car as it drives up the course, and beside the circuit.
TEST_F(GroundVehicles, TheGarageStaysWithinThePhonesBudget) {
    const auto drawn = [&](const std::string& where) {
        Window::capture();
        const Json stats = drive("stats");
        EXPECT_LE(stats["drawCalls"].get<int>(), 150) << where;
        EXPECT_LE(stats["triangles"].get<int>(), 100'000) << where;
    };
    openStation("Car", {0, 0, -8});
    drawn("at the gate");
    getIn("Car");
    drive("key W down");
    for (int second = 0; second < 4; ++second) {
        stepSeconds(1);
        drawn(fmt::format("driving, after {} s", second + 1));
    }
    drive("key W up");
    hero->setPosition(at("Course/Circuit")->position() + Vec3{0, 0, -50});
    stepSeconds(1);
    drawn("beside the circuit");
}

} // namespace
} // namespace game
