#include "play/garage/garage_rider.h"
#include "vehicles/core/vehicle_damage_receiver.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {
namespace {

/// The garage's turret, aimed by the mouse at the parked car in its field.
class TurretTarget : public GarageRiderTest {
protected:
    void SetUp() override {
        openStation("Turret", {-2.4f, 0, -4}, 1);
        car = at("Stations/Turret/Target Car/Body")->get<vehicleHUDManager>();
        roofBox = at("Stations/Turret/Target Car/Body/Roof Box")->get<vehicleDamageReceiver>();
    }

    /// Turns the view onto a point with the mouse, a little at a time; a pixel turns the turret's view about a degree.
    void lookAt(Vec3 point) {
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 local = eye->directionToLocal(point - eye->position());
            const int yawOff = roundToInt(std::atan2(local.x, local.z) * 57.3f);
            const int pitchOff = roundToInt(std::atan2(-local.y, std::hypot(local.x, local.z)) * 57.3f);
            if (yawOff == 0 && pitchOff == 0) return;
            drive("mouse by {} {}", clampInt(yawOff, -20, 20), clampInt(-pitchOff, -20, 20));
            step();
        }
    }

    Ref<vehicleHUDManager> car;
    Ref<vehicleDamageReceiver> roofBox;
};

TEST_F(TurretTarget, ACannonHitOnTheCarsRoofBoxTakesTheCarsHealthScaledByThePart) {
    ASSERT_EQ(roofBox->getHUDManager(), car) << "the part knows its car before play";
    getOn("Turret/Turret", 2.3f);
    lookAt(roofBox->object->position());
    const float before = car->getCurrentHealthAmount();
    press("Mouse0");
    step(2);
    const auto cannon = body->get<vehicleWeaponSystem>()->currentWeapon;
    ASSERT_EQ(cannon->Name, "Cannon");
    EXPECT_NEAR(before - car->getCurrentHealthAmount(), 2 * cannon->projectileDamage * roofBox->damageMultiplier, 0.01f)
        << "one hit from each muzzle, each scaled by the part";
    drive("shot {}turret_target.png", testing::TempDir());
}

} // namespace
} // namespace game
