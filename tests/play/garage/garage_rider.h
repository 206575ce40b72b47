#pragma once

#include "platform/physics/rigid_body.h"
#include "support/yard_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

/// The garage's player, got on a vehicle by keys from beside it.
class GarageRiderTest : public YardPlayerTest {
protected:
    GarageRiderTest() { sceneName = "garage"; }

    /// Stands the hero `side` metres to the left of the vehicle at that path under "Stations", facing it, and gets on
    /// with E. The garage is open.
    void getOn(const std::string& vehicle, float side) {
        body = at("Stations/" + vehicle + "/Body");
        hero->setPose(body->position() - body->right().withY(0).normalized() * side + Vec3{0, 0.2f, 0},
                      Quat::look(body->right().withY(0)));
        stepSeconds(0.7f);
        press("E");
        stepSeconds(2);
        ASSERT_TRUE(body->get<vehicleHUDManager>()->isVehicleBeingDriven()) << vehicle;
    }
    Vec3 velocity() const { return body->get<RigidBody>()->velocity(); }

    void TearDown() override { EXPECT_EQ(drive("stats")["faults"], 0); }

    Ref<SceneObject> body;
};

} // namespace game
