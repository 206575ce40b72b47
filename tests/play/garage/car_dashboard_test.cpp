#include "foundation/menu/menu_pause.h"
#include "play/garage/garage_rider.h"
#include "platform/ui/shortcut.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/panels/vehicle_interface.h"

namespace game {
namespace {

/// The garage's car, its dashboard played by keys and mouse from the driver's seat.
class CarDashboard : public GarageRiderTest {
protected:
    void SetUp() override {
        openStation("Car", {-2.4f, 0, 2}, 1);
        dash = at("Stations/Car/Car/Body/Dash")->get<vehicleInterface>();
        headlights = at("Stations/Car/Car/Body/Headlights");
    }

    /// Where the widget at that path is on screen now, as a press would reach it.
    Vec2 placeOf(const std::string& path) {
        const Json widgets = drive("widgets")["widgets"];
        for (const auto& widget : widgets)
            if (widget["path"] == path) return {widget["x"], widget["y"]};
        ADD_FAILURE() << path << " is not on screen";
        return {};
    }

    Ref<vehicleHUDInfo> hud() const {
        return at("Players/Player 1/Managers")->get<menuPause>()->getHUDInfoManager();
    }

    Ref<vehicleInterface> dash;
    Ref<SceneObject> headlights;
};

TEST_F(CarDashboard, TheDriverOpensTheControlsMenuFreesTheCursorAndSwitchesOnTheHeadlights) {
    EXPECT_FALSE(dash->interfaceCanvas->isActive()) << "hidden until someone drives";
    getOn("Car/Car", 2.4f);
    EXPECT_TRUE(dash->interfaceEnabled);
    EXPECT_FALSE(headlights->isActive());

    press("J");
    step(2);
    EXPECT_TRUE(hud()->vehicleControlsMenu->isActive());
    press("J");
    step(2);
    EXPECT_FALSE(hud()->vehicleControlsMenu->isActive());

    press("LeftAlt");
    step(2);
    ASSERT_TRUE(body->get<vehicleHUDManager>()->cursorUnlocked);
    const Vec2 button = placeOf("Stations/Car/Car/Body/Dash/Screen/Panel/Headlights");
    drive("mouse at {} {}", button.x, button.y);
    step();
    press("Mouse0");
    step(2);
    EXPECT_TRUE(dash->interfaceElementList[0]->currentBoolValue);
    EXPECT_TRUE(headlights->isActive()) << "the switch lights the beams";
    drive("shot {}car_headlights.png", testing::TempDir());

    // Getting off hides the dashboard and puts the switch back to off, which the lights follow.
    press("LeftAlt");
    step(2);
    press("E");
    stepSeconds(2);
    EXPECT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    EXPECT_FALSE(dash->interfaceCanvas->isActive());
    EXPECT_FALSE(dash->interfaceElementList[0]->currentBoolValue);
    EXPECT_FALSE(headlights->isActive());
}

// At the wheel the cursor is locked, so the switch carries a key of its own, shown on it as the HUD's buttons show
// theirs; without one a keyboard player had only the freed cursor, which nothing on screen told of.
TEST_F(CarDashboard, TheHeadlightsSwitchShowsItsKeyWhichSwitchesThemOnAndOff) {
    getOn("Car/Car", 2.4f);
    const Ref<SceneObject> toggle = at("Stations/Car/Car/Body/Dash/Screen/Panel/Headlights");
    ASSERT_TRUE(toggle->isActive());
    EXPECT_FALSE(body->get<vehicleHUDManager>()->cursorUnlocked);
    const Ref<Shortcut> key = toggle->get<Shortcut>();
    ASSERT_TRUE(key);
    EXPECT_EQ(key->hint(), "L");
    EXPECT_TRUE(key->hintRect()) << "its key cap is drawn";
    press("L");
    step(2);
    EXPECT_TRUE(headlights->isActive());
    press("L");
    step(2);
    EXPECT_FALSE(headlights->isActive());
    EXPECT_FALSE(dash->interfaceElementList[0]->currentBoolValue) << "the dashboard keeps count";
}

} // namespace
} // namespace game
