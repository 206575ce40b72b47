#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "support/yard_player_test.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {
namespace {

/// The garage's gravity station: its car with the gravity power, driven by keys at the wall and under the globe.
/// KEEP_GRAVITY_STATION_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class GravityStation : public YardPlayerTest {
protected:
    GravityStation() { sceneName = "garage"; }

    /// Beside the car's left door, facing it, and in with E: the station's own car, or another at that path under
    /// "Stations" brought to the station's `place` first, facing as the station does.
    void getIn(const std::string& car = "Gravity/Gravity Car", std::optional<Vec3> place = std::nullopt) {
        openStation("Gravity", {-2.4f, 0, -4});
        if (place) at("Stations/" + car)->setPose(station->pointToWorld(*place), station->rotation());
        body = at("Stations/" + car + "/Body");
        hero->setPose(body->pointToWorld({-2.4f, 0, 2}), station->rotation() * Quat::euler(0, 90, 0));
        gravity = body->get<vehicleGravityControl>();
        stepSeconds(0.5f);
        press("E");
        stepSeconds(1.5f);
        ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    }
    /// The car's up in the station's own space.
    Vec3 localNormal() const { return station->directionToLocal(gravity->currentNormal); }
    Vec3 localPosition() const { return station->pointToLocal(body->position()); }
    /// Drives the car at `target`, turning with A and D, until `done`; the throttle is held, and let go above
    /// `speedLimit` (speed values), as a driver creeps up on a spot. Lets go of every key at the end.
    [[nodiscard]] bool steerTowards(const std::function<Vec3()>& target, const std::function<bool()>& done,
                                    float seconds, float speedLimit = infinity) {
        const Ref<carController> car = body->get<carController>();
        std::string turning;
        bool throttle = false;
        bool reached = false;
        for (int frame = 0; frame < seconds * 60 && !(reached = done()); ++frame) {
            const Vec3 way = body->directionToLocal(target() - body->position());
            const float off = std::atan2(way.x, way.z) * radiansToDegrees; // to the right
            const std::string key = off > 5 ? "D" : off < -5 ? "A" : "";
            if (key != turning) {
                if (!turning.empty()) drive("key {} up", turning);
                if (!key.empty()) drive("key {} down", key);
                turning = key;
            }
            if (throttle != (car->currentSpeed < speedLimit)) drive("key W {}", (throttle = !throttle) ? "down" : "up");
            step();
        }
        if (!turning.empty()) drive("key {} up", turning);
        if (throttle) drive("key W up");
        return reached;
    }
    bool allWheelsDown() const {
        return !body->get<carController>()->wheelsList.any(
            [](const carController::Wheels& wheel) { return !wheel.wheelCollider->touchesGround(); });
    }
    void keep(const std::string& name) {
        if (const char* folder = std::getenv("KEEP_GRAVITY_STATION_PICTURES")) drive("shot {}/{}.png", folder, name);
    }

    void TearDown() override { EXPECT_EQ(drive("stats")["faults"], 0); }

    Ref<SceneObject> body;
    Ref<vehicleGravityControl> gravity;
};

TEST_F(GravityStation, TheCarDrivesOntoTheWallAndUpIt) {
    getIn();
    // The wall stands across the way ahead, its face at 13.5 m; the zone at its foot turns gravity toward it.
    const Ref<SceneObject> wall = at("Stations/Gravity/Wall");
    drive("key W down");
    const bool onWall = stepUntil([&] { return localNormal().z < -0.9f; }, 8);
    ASSERT_TRUE(onWall) << "the wall's face, looking back along -z, became the ground";
    keep("onto_the_wall");
    stepSeconds(1.5f);
    drive("key W up");
    keep("up_the_wall");
    EXPECT_GT(localPosition().y, 3) << "it climbed";
    const float face = station->pointToLocal(wall->position()).z - wall->localScale().z / 2;
    EXPECT_NEAR(localPosition().z, face, 0.5f) << "on its face";
    EXPECT_GT(dot(body->up(), gravity->currentNormal), 0.9f) << "it stands on the wall";
}

// The sign's B, which brings the car's gravity back, also slowed time to a quarter, and it stayed slow after the
// driver got out. Out of the car, B is the player's bullet time again.
TEST_F(GravityStation, BInTheCarBringsGravityBackAndLeavesTimeAlone) {
    getIn();
    press("G");
    ASSERT_TRUE(stepUntil([&] { return gravity->gravityPowerActive; }, 1)) << "G throws the car";
    press("B");
    EXPECT_TRUE(stepUntil([&] { return !gravity->gravityPowerActive; }, 1)) << "B brings its gravity back";
    EXPECT_EQ(float(drive("stats")["timeScale"]), 1);

    press("E");
    stepSeconds(1.5f);
    ASSERT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    press("B");
    EXPECT_LT(float(drive("stats")["timeScale"]), 1) << "out of the car, B slows time";
}

// A slowing begun on foot is not kept for the drive: at the wheel the key that began it still ends it, though it
// begins none there.
TEST_F(GravityStation, BulletTimeBegunOnFootEndsByItsKeyAtTheWheel) {
    getIn();
    press("E");
    stepSeconds(1.5f);
    press("B");
    stepSeconds(0.2f);
    ASSERT_LT(float(drive("stats")["timeScale"]), 1) << "on foot, B slows time";
    press("E");
    ASSERT_TRUE(stepUntil([&] { return body->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 3)) << "back in";
    press("B");
    stepSeconds(0.2f);
    EXPECT_EQ(float(drive("stats")["timeScale"]), 1);
}

// Any car, not only the station's own, that is driven into the wall's zone is set on the wall: a car whose search ray
// did not reach past its nose came to rest against the wall still in flight, and flew on up it and away.
TEST_F(GravityStation, TheCarStationsCarIsSetOnTheWallToo) {
    getIn("Car/Car", Vec3{6, 0, 0});
    const Ref<carController> car = body->get<carController>();
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return car->usingGravityControl; }, 4)) << "the zone takes it";
    drive("key W up");
    ASSERT_TRUE(stepUntil([&] { return !car->usingGravityControl; }, 3)) << "its flight ends at the wall";
    stepSeconds(1.5f);
    EXPECT_LT(localNormal().z, -0.9f) << "the wall's face is its ground";
    EXPECT_TRUE(allWheelsDown()) << "it stands on it";
}

TEST_F(GravityStation, UnderTheGlobeTheCarLandsOnItsWheelsAndDrivesRoundIt) {
    getIn();
    const Ref<SceneObject> globe = at("Stations/Gravity/Globe");
    const float globeRadius = globe->localScale().x / 2;
    const auto out = [&] { return body->position() - globe->position(); };
    // The globe hangs ahead and to the right of the car, a car's height over the ground: steered under it, the car
    // is taken by its zone. The throttle, still held, would steer that flight along the view, so the driver lets go.
    ASSERT_TRUE(steerTowards([&] { return globe->position(); }, [&] { return gravity->gravityPowerActive; }, 8))
        << "the globe's zone took the car";
    const auto landed = [&] { return gravity->currentObjectBelowVehicle == globe && allWheelsDown(); };
    ASSERT_TRUE(stepUntil(landed, 4)) << "it lands on its wheels";
    stepSeconds(1);
    keep("on_the_globe");
    EXPECT_TRUE(landed()) << "it stays on them";
    EXPECT_GT(dot(body->up(), out().normalized()), std::cos(10 * degreesToRadians)) << "it stands on the globe's normal";
    EXPECT_LT(body->get<RigidBody>()->angularVelocity().length(), 0.2f) << "at rest";
    EXPECT_TRUE(gravity->recalculatingSurface && gravity->circumnavigableSurfaceFound) << "it follows the globe round";

    // Round it by the throttle alone, with its wheels on it all the way.
    const Vec3 start = out().normalized();
    float highest = 0;
    drive("key W down");
    for (int frame = 0; frame < 3 * 60; ++frame) {
        step();
        highest = std::max(highest, out().length() - globeRadius);
    }
    drive("key W up");
    keep("round_the_globe");
    EXPECT_GT(angleBetween(start, out().normalized()), 90) << "a quarter of the way round and more";
    EXPECT_LT(highest, 0.5f) << "it never left the globe";
    EXPECT_GT(dot(gravity->currentNormal, out().normalized()), 0.95f) << "its gravity pulls it to the centre";
}

TEST_F(GravityStation, TheCarDrivesOntoThePlatformAndRidesIt) {
    getIn();
    // The deck shuttles by its clip; the car creeps onto it and is parked there on its brake.
    const Ref<SceneObject> shuttle = at("Stations/Gravity/Platform/Shuttle");
    const Ref<SceneObject> deck = shuttle->find("Deck");
    const auto onDeck = [&] {
        const Vec3 local = deck->pointToLocal(body->position());
        return std::abs(local.x) < 0.3f && std::abs(local.z) < 0.3f; // within the middle of its scaled extent
    };
    ASSERT_TRUE(steerTowards([&] { return deck->position(); }, onDeck, 20, 12)) << "driven onto the deck";
    drive("key C down");
    ASSERT_TRUE(stepUntil([&] { return body->parent() == shuttle; }, 2)) << "the deck's parent takes it as its rider";
    stepSeconds(1);
    keep("on_the_platform");
    const Vec3 onIt = deck->pointToLocal(body->position());
    const Vec3 shuttleBefore = shuttle->position();
    stepSeconds(3);
    keep("riding");
    EXPECT_GT(distance(shuttle->position(), shuttleBefore), 2) << "the shuttle moved meanwhile";
    EXPECT_TRUE(isNear(scaled(deck->pointToLocal(body->position()) - onIt, deck->localScale()), Vec3::zero, 0.2f))
        << "and the car stayed where it was parked on the deck";
    EXPECT_EQ(body->parent(), shuttle);
    drive("key C up");
}

} // namespace
} // namespace game
