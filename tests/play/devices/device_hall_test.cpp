#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
#include "devices/elevators/elevator_floors_panel.h"
#include "devices/elevators/elevator_system.h"
#include "support/yard_player_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's device hall, played by real input from the player's place in each station.
class DeviceHall : public YardPlayerTest {
protected:
    DeviceHall() { sceneName = "vault"; }

    Vec3 local() const { return station->pointToLocal(hero->position()); }
    /// Walks forward until the hero is past `z` of the station; false when something stops it.
    [[nodiscard]] bool walkTo(float z, float maxSeconds = 6) {
        drive("key W down");
        const bool reached = stepUntil([&] { return local().z >= z; }, maxSeconds);
        drive("key W up");
        step(2);
        return reached;
    }
    Ref<doorSystem> door(const std::string& name) const { return station->find(name)->get<doorSystem>(); }
};

// The wall stands at z = 2 of the station: a door is passed once the hero stands at z = 4.
constexpr float beyondWall = 4;

TEST_F(DeviceHall, EachKindOfDoorLetsThePlayerThroughItsOwnWayAndTheLockedOneRefuses) {
    openStation("Doors", {-8, 0, -2});
    EXPECT_TRUE(walkTo(beyondWall)) << "the trigger door opens as the hero walks up";
    stepSeconds(1);
    EXPECT_TRUE(door("Trigger Door")->isDoorClosed()) << "and closes behind";

    openStation("Doors", {-4, 0, 0.4f});
    EXPECT_FALSE(walkTo(beyondWall, 1.5f)) << "the button door stays shut until used";
    press("E");
    stepSeconds(1.5f);
    EXPECT_TRUE(door("Button Door")->isDoorOpened());
    EXPECT_TRUE(walkTo(beyondWall));

    openStation("Doors", {-0.5f, 0, 0});
    press("E");
    const auto panel = station->find("Hologram Door/Hologram")->get<hologramDoor>();
    EXPECT_TRUE(panel->hologramOccupied) << "the panel fades as it is used";
    EXPECT_TRUE(walkTo(beyondWall));
    EXPECT_TRUE(panel->openingDoor);

    openStation("Doors", {4, 0, -7});
    EXPECT_TRUE(walkTo(-5.5f));
    press("E");
    stepSeconds(1);
    press("Alpha1");
    step(10);
    const auto weapons = hero->get<playerWeaponsManager>();
    if (!weapons->isPlayerCarringWeapon()) press("Alpha1");
    stepSeconds(1);
    drive("key Mouse1 down");
    stepSeconds(0.5f);
    ASSERT_TRUE(aimAt(station->find("Shot Door/Target")->position()));
    press("Mouse0");
    stepSeconds(0.3f);
    drive("key Mouse1 up");
    EXPECT_TRUE(door("Shot Door")->doorIsMoving() || door("Shot Door")->isDoorOpened()) << "a shot raises it";
    stepSeconds(1);
    EXPECT_TRUE(walkTo(beyondWall));

    openStation("Doors", {7.6f, 0, 0.2f});
    press("E");
    stepSeconds(1);
    EXPECT_TRUE(door("Locked Door")->isDoorClosed()) << "the lock refuses";
    EXPECT_FALSE(walkTo(beyondWall, 1.5f));
}

TEST_F(DeviceHall, TheLiftComesToItsCallAndRidesSmoothlyToTheFloorChosenOnItsPanel) {
    openStation("Lift And Rooms", {-7.5f, 0, 0.6f});
    const auto cabin = station->find("Lift/Cabin")->get<elevatorSystem>();
    const auto cabinDoor = station->find("Lift/Cabin/Cabin Door")->get<doorSystem>();
    const auto landing = [&](int floor) {
        return station->find(fmt::format("Lift/Floor {}/Landing Door", floor))->get<doorSystem>();
    };
    press("E");
    stepSeconds(1.5f);
    ASSERT_TRUE(cabinDoor->isDoorOpened() && landing(1)->isDoorOpened()) << "called where it stands, it opens";

    hero->setPosition(station->pointToWorld({-6, 0, 1}));
    step(5);
    EXPECT_TRUE(walkTo(3.6f));
    stepSeconds(0.5f);
    ASSERT_TRUE(cabin->inside);
    press("E");
    stepSeconds(1.5f);
    const auto buttons = station->find("Lift/Cabin/Floor Panel")->get<elevatorFloorsPanel>()->floorButtonList;
    ASSERT_EQ(buttons.size(), 3);
    click(buttons[2]->position());
    step(5);
    ASSERT_EQ(cabin->currentFloor, 2) << "the third floor";
    EXPECT_FALSE(cabin->moving) << "it waits for its door";

    // The hero rides as the cabin's child: its height over the cabin keeps within a centimetre the whole way.
    ASSERT_TRUE(stepUntil([&] { return cabin->moving; }));
    EXPECT_TRUE(cabinDoor->isDoorClosed() && landing(1)->isDoorClosed());
    const float start = hero->position().y - cabin->object->position().y;
    float worst = 0;
    ASSERT_TRUE(stepUntil([&] {
        worst = std::max(worst, std::abs(hero->position().y - cabin->object->position().y - start));
        return !cabin->moving;
    }));
    EXPECT_LT(worst, 0.01f);
    EXPECT_NEAR(cabin->object->position().y, station->find("Lift/Floor 3")->position().y, 1e-3f);
    stepSeconds(1.5f);
    EXPECT_TRUE(cabinDoor->isDoorOpened() && landing(3)->isDoorOpened()) << "the doors of the new floor open";
    EXPECT_GT(hero->position().y, 7.5f);
}

} // namespace
} // namespace game
