#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "hud/missions/objective_event_system.h"
#include "platform/ui/widget.h"
#include "support/yard_player_test.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {
namespace {

class VehicleHud : public YardPlayerTest {
protected:
    VehicleHud() { sceneName = "garage"; }

    /// The parts of the vehicle HUD that a car shows, with the weapon's, which it hides but an armed vehicle shows
    /// in the same place.
    List<Ref<Widget>> vehicleParts() const {
        const std::string hud = "Players/Player 1/Managers/Vehicle HUD/Panel/";
        List<Ref<Widget>> parts;
        for (const std::string part : {"Bars/Health", "Bars/Boost", "Bars/Fuel", "Bars/Ammo", "Speed"})
            parts.add(at(hud + part)->get<Widget>());
        return parts;
    }
    void expectApart(const List<Ref<Widget>>& parts, const List<Ref<SceneObject>>& others, const std::string& where) {
        for (const Ref<Widget>& part : parts)
            for (const Ref<SceneObject>& other : others)
                EXPECT_FALSE(overlap(part->screenRect(), other->get<Widget>()->screenRect()))
                    << part->object->name() << " over " << other->name() << " " << where;
    }
    static bool overlap(Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
};

// The bars once lay over the move stick, and the speed over the jump button. The car's dashboard is held apart too.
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
    controls.addAll(at(panel + "Ride Buttons")->children()); // the ones shown while riding
    for (const std::string name : {"Jump", "Move Stick/Base", "Look Stick/Base"})
        controls.add(at(panel + name));
    // The arrows that some vehicles show in place of the move stick.
    for (const std::string group : {"Left And Right", "Up And Down"})
        for (const Ref<SceneObject>& arrow : at(panel + group)->children())
            controls.add(arrow);
    List<Ref<Widget>> parts = vehicleParts();
    parts.add(at("Players/Player 1/Managers/Vehicle HUD/Panel/Bars/Ammo/Rounds")->get<Widget>());
    parts.add(at("Stations/Car/Car/Body/Dash/Screen/Panel")->get<Widget>());
    expectApart(parts, controls, "");
}

// In the operation the bars once lay over the mission's panel, the speed over the minimap's rim and the car's
// dashboard over the panel's right end.
TEST_F(VehicleHud, LeavesTheMissionPanelTheMapAndTheCompassInViewOnEveryShapeOfScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {1680, 720}}) {
        settings.screenWidth = width;
        settings.screenHeight = height;
        relaunch();
        openScene("operation");
        const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
        ASSERT_TRUE(stepUntil([&] { return opening->playerComponentsPaused; }, 5));
        ASSERT_TRUE(stepUntil([&] { return !opening->playerComponentsPaused && !opening->cameraDetached; }, 30));
        at("Mission")->get<objectiveEventSystem>()->startObjective(); // as the briefing's last line does
        const Ref<SceneObject> car = at("Yard/Car/Body");
        const Ref<SceneObject> character = at("Players/Player 1/Character");
        character->setPose(car->pointToWorld({-2, 0, 0}), Quat::look(car->right().withY(0)));
        stepSeconds(0.5f);
        press("E");
        ASSERT_TRUE(stepUntil([&] { return car->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 3));
        stepSeconds(1);
        const std::string where = fmt::format("at {}x{}", width, height);
        drive("shot {}vehicle_hud_operation_{}x{}.png", testing::TempDir(), width, height);

        const std::string canvas = "Players/Player 1/Managers/Canvas/";
        ASSERT_TRUE(at(canvas + "Missions/Info")->isActive()) << "the mission's panel is shown " << where;
        List<Ref<SceneObject>> others;
        for (const std::string name : {"Missions/Info", "Missions/Timer", "Player HUD/Log Button", "Map/Minimap",
                                       "Player HUD/Map Button", "Map/Compass", "Player HUD/Allies Button",
                                       "Player HUD/Mode Badge"})
            others.add(at(canvas + name));
        others.add(at("Players/Player 1/Managers/Menus/Pause Button"));
        List<Ref<Widget>> parts = vehicleParts();
        parts.add(car->find("Dash/Screen/Panel")->get<Widget>());
        expectApart(parts, others, where);
    }
}

} // namespace
} // namespace game
