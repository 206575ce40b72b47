#include "foundation/devices/using_devices_system.h"
#include "foundation/events/event_trigger_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

class DeviceStation : public PlayTest {
protected:
    /// At that point of the station, facing +z.
    void startAt(Vec3 point) {
        openScene("yard");
        station = at("Stations/Devices");
        character = at("Players/Player 1/Character");
        character->setPosition(station->pointToWorld(point));
        stepSeconds(2);
    }

    Ref<SceneObject> station;
    Ref<SceneObject> character;
};

TEST_F(DeviceStation, ThePathSoundsEachSurfaceAndEndsInATriggerBox) {
    startAt({-7, 0, -10});
    const auto finish = station->find("Finish")->get<eventTriggerSystem>();
    List<std::string> heard;
    drive("key W down");
    EXPECT_TRUE(stepUntil([&] {
        heard.addOnce(character->get<footStepManager>()->currentSurfaceName);
        return finish->eventTriggered;
    }));
    EXPECT_EQ(heard.items, (std::vector<std::string>{"Concrete", "Gravel", "Metal", "Wood", "Grass", "Water"}));
}

TEST_F(DeviceStation, TheTouchButtonAppearsAtADeviceAndUsesIt) {
    settings.touch = true;
    relaunch();
    startAt({1, 0, -8});
    const auto button = character->get<usingDevicesSystem>()->touchButton;
    EXPECT_FALSE(button->isActive());

    character->moveBy(Vec3::forward * 4);
    step(10);
    const std::string point = fmt::format("{} {}", roundToInt(button->position().x), roundToInt(button->position().y));
    for (const auto* phase : {"down", "up"}) {
        drive("touch 0 {} {}", phase, point);
        step(3);
    }
    EXPECT_TRUE(station->find("Beacon")->isActive());
}

} // namespace
} // namespace game
