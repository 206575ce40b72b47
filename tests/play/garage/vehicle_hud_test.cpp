#include "platform/ui/widget.h"
#include "support/yard_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

class VehicleHud : public YardPlayerTest {
protected:
    VehicleHud() { sceneName = "garage"; }
};

bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The bars once lay over the move stick, and the speed over the jump button.
TEST_F(VehicleHud, LeavesEveryTouchControlInView) {
    settings.touch = true;
    relaunch();
    openStation("Car", {-2.4f, 0, 2});
    hero->setRotation(station->rotation() * Quat::euler(0, 90, 0));
    const std::string panel = "Players/Player 1/Managers/Canvas/Touch Panel/";
    tap(panel + "More Buttons/Activate Device");
    stepSeconds(1.5f);
    ASSERT_TRUE(at("Stations/Car/Car/Body")->get<vehicleHUDManager>()->isVehicleBeingDriven());
    drive("shot {}vehicle_hud_touch.png", testing::TempDir());

    List<Ref<SceneObject>> controls = at(panel + "More Buttons")->children();
    for (const std::string name : {"Jump", "Move Stick/Base", "Look Stick/Base"})
        controls.add(at(panel + name));
    // The arrows that some vehicles show in place of the move stick.
    for (const std::string group : {"Left And Right", "Up And Down"})
        for (const Ref<SceneObject>& arrow : at(panel + group)->children())
            controls.add(arrow);
    const std::string hud = "Players/Player 1/Managers/Vehicle HUD/Panel/";
    for (const std::string part : {"Health", "Boost", "Fuel", "Ammo", "Ammo/Weapon", "Ammo/Rounds", "Speed"}) {
        const Rect area = at(hud + part)->get<Widget>()->screenRect();
        for (const Ref<SceneObject>& control : controls)
            EXPECT_FALSE(overlap(area, control->get<Widget>()->screenRect())) << part << " over " << control->name();
    }
}

} // namespace
} // namespace game
