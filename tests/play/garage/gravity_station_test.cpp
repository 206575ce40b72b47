#include "platform/physics/rigid_body.h"
#include "support/yard_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"

namespace game {
namespace {

/// The garage's gravity station: its car with the gravity power, driven by keys at the wall and under the globe.
/// KEEP_GRAVITY_STATION_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class GravityStation : public YardPlayerTest {
protected:
    GravityStation() { sceneName = "garage"; }

    /// Beside the car's left door, facing it, and in with E.
    void getIn() {
        openStation("Gravity", {-2.4f, 0, -4});
        hero->setRotation(station->rotation() * Quat::euler(0, 90, 0));
        body = at("Stations/Gravity/Gravity Car/Body");
        gravity = body->get<vehicleGravityControl>();
        stepSeconds(0.5f);
        press("E");
        stepSeconds(1.5f);
        ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    }
    /// The car's up in the station's own space.
    Vec3 localNormal() const { return station->directionToLocal(gravity->currentNormal); }
    Vec3 localPosition() const { return station->pointToLocal(body->position()); }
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

TEST_F(GravityStation, UnderTheGlobeTheCarIsPulledOntoItAndItsGravityFollowsTheGlobe) {
    getIn();
    // The globe hangs ahead and to the right of the car, a car's height over the ground: steered under it by the
    // keys, the car is pulled up onto it.
    const Ref<SceneObject> globe = at("Stations/Gravity/Globe");
    const float globeRadius = globe->localScale().x / 2;
    const auto onGlobe = [&] { return distance(body->position(), globe->position()) < globeRadius + 2; };
    drive("key W down");
    std::string turning;
    for (int frame = 0; frame < 8 * 60 && !gravity->gravityPowerActive; ++frame) {
        const Vec3 way = body->directionToLocal(globe->position() - body->position());
        const float off = std::atan2(way.x, way.z) * 57.3f; // degrees to the right
        const std::string key = off > 5 ? "D" : off < -5 ? "A" : "";
        if (key != turning) {
            if (!turning.empty()) drive("key {} up", turning);
            if (!key.empty()) drive("key {} down", key);
            turning = key;
        }
        step();
    }
    // Under the globe its zone takes the car up toward the centre; the throttle, still held, would steer that
    // flight upward along the view, so the driver lets go.
    ASSERT_TRUE(gravity->gravityPowerActive) << "the globe's zone took the car";
    drive("key W up");
    if (!turning.empty()) drive("key {} up", turning);
    ASSERT_TRUE(stepUntil(onGlobe, 3)) << "pulled up onto the globe";
    keep("onto_the_globe");
    stepSeconds(2);
    keep("on_the_globe");
    const Vec3 out = body->position() - globe->position();
    EXPECT_LT(out.length(), globeRadius + 2) << "it stays on it";
    EXPECT_TRUE(gravity->recalculatingSurface && gravity->circumnavigableSurfaceFound) << "it follows the globe round";
    EXPECT_GT(dot(gravity->currentNormal, out.normalized()), 0.9f) << "its gravity pulls it to the centre";
}

} // namespace
} // namespace game
