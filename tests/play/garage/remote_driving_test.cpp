#include "movement/remote/override_element_control_system.h"
#include "support/yard_player_test.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

/// The garage's car, taken with the remote control's key from where the player stands, some way off.
class RemoteDriving : public YardPlayerTest {
protected:
    RemoteDriving() { sceneName = "garage"; }

    void SetUp() override {
        openStation("Car", {-6, 0, -6});
        body = at("Stations/Car/Car/Body");
        hud = body->get<vehicleHUDManager>();
        remote = hero->get<overrideElementControlSystem>();
    }
    void TearDown() override { EXPECT_EQ(drive("stats")["faults"], 0); }

    void takeTheCar() {
        ASSERT_TRUE(aimAt(body->position() + Vec3{0, 0.6f, 0}));
        press("R");
        stepSeconds(1.5f);
        ASSERT_TRUE(hud->isVehicleBeingDriven());
        ASSERT_TRUE(remote->controllingVehicle);
    }

    Ref<SceneObject> body;
    Ref<vehicleHUDManager> hud;
    Ref<overrideElementControlSystem> remote;
};

// The player stays where they stand while the keys drive the car and its camera follows it; E gives the keys back,
// and the car can be taken again.
TEST_F(RemoteDriving, TheCarIsDrivenFromOutsideByKeysAndLetGoWithE) {
    const Vec3 standing = hero->position();
    takeTheCar();
    drive("key W down");
    stepSeconds(2);
    drive("key W up");
    EXPECT_GT(body->get<carController>()->currentSpeed, 20);
    EXPECT_LT(distance(hero->position(), standing), 0.5f) << "the driver is not in the car";
    EXPECT_GT(distance(body->position(), standing), 12);

    press("E");
    stepSeconds(1.5f);
    EXPECT_FALSE(hud->isVehicleBeingDriven());
    EXPECT_FALSE(remote->usingOverride || remote->controllingVehicle || remote->playerComponentsPaused);
    drive("key W down");
    stepSeconds(1);
    drive("key W up");
    EXPECT_GT(distance(hero->position(), standing), 3) << "the keys walk the player again";
    ASSERT_LT(distance(hero->position(), body->position()), 25) << "within the remote control's reach";

    takeTheCar();
}

} // namespace
} // namespace game
