#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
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

} // namespace
} // namespace game
