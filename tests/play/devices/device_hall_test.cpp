/*
 * Plays a set of door, lift, room and pad devices with driven keys, mouse, pad and touch input,
 * then reads the devices' own state to see what the input did. Tests call openStation to put the
 * hero at a point of a station, and the helpers of the fixture work in that station's coordinates.
 * Steps build on one another within a part: a door opened, a bulb taken or a beacon found is
 * needed by what follows. ASSERT guards steps whose failure would leave the rest meaningless, and
 * EXPECT lets the test go on.
 */
#include "devices/closets/closet_system.h"
#include "devices/closets/open_structure.h"
#include "devices/doors/door_system.h"
#include "devices/doors/hologram_door.h"
#include "devices/elevators/elevator_floors_panel.h"
#include "devices/elevators/elevator_system.h"
#include "devices/platforms/falling_platform.h"
#include "devices/switches/interaction_object_message.h"
#include "devices/switches/simple_lamp.h"
#include "devices/travel/quick_travel_station_system.h"
#include "foundation/motor/player_controller.h"
#include "inventory/manager/inventory_manager.h"
#include "map/map_system.h"
#include "platform/physics/collider.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/yard_player_test.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {
namespace {

/// The vault's device hall, played by real input from the player's place in each station.
class DeviceHall : public YardPlayerTest {
protected:
    // Set in the constructor, so the name is in place before a test body reaches openStation.
    DeviceHall() { sceneName = "vault"; }

    // Reads the hero and the station afresh at each call, so it can serve as a stepUntil condition
    // while the hero moves.
    Vec3 local() const { return station->pointToLocal(hero->position()); }
    /// Walks forward until the hero is past `z` of the station; false when something stops it.
    [[nodiscard]] bool walkTo(float z, float maxSeconds = 6) {
        // The key is let go after a timeout too, so a hero stopped by a shut door does not keep
        // walking into the test's next step. The result is taken before the two closing steps.
        drive("key W down");
        const bool reached = stepUntil([&] { return local().z >= z; }, maxSeconds);
        drive("key W up");
        step(2);
        return reached;
    }
    // Looks the door up at each call, so it follows `station` after a test opens it again.
    Ref<doorSystem> door(const std::string& name) const { return station->find(name)->get<doorSystem>(); }
    /// Stands the hero elsewhere in the same station, as it is: what was done there stays done.
    void moveTo(Vec3 place) {
        // `place` is in station coordinates. The half second lets the game react to the new place
        // before the next input.
        hero->setPosition(station->pointToWorld(place));
        stepSeconds(0.5f);
    }
};

// The wall stands at z = 2 of the station: a door is passed once the hero stands at z = 4.
constexpr float beyondWall = 4;

TEST_F(DeviceHall, EachKindOfDoorLetsThePlayerThroughItsOwnWayAndTheLockedOneRefuses) {
    openStation("Doors", {-8, 0, -2});
    EXPECT_TRUE(walkTo(beyondWall)) << "the trigger door opens as the hero walks up";
    stepSeconds(1);
    EXPECT_TRUE(door("Trigger Door")->isDoorClosed()) << "and closes behind";

    openStation("Doors", {-4, 0, 0.4f});
    // This walk is meant to run out of time, so its limit is cut from 6 s to 1.5 s. E is then
    // pressed from wherever the door stopped the hero.
    EXPECT_FALSE(walkTo(beyondWall, 1.5f)) << "the button door stays shut until used";
    press("E");
    stepSeconds(1.5f);
    EXPECT_TRUE(door("Button Door")->isDoorOpened());
    EXPECT_TRUE(walkTo(beyondWall));

    openStation("Doors", {-0.5f, 0, 0});
    press("E");
    // Read straight after the key with no wait, to catch the panel while it is occupied;
    // `openingDoor` is checked once the hero is through.
    const auto panel = station->find("Hologram Door/Hologram")->get<hologramDoor>();
    EXPECT_TRUE(panel->hologramOccupied) << "the panel fades as it is used";
    EXPECT_TRUE(walkTo(beyondWall));
    EXPECT_TRUE(panel->openingDoor);

    openStation("Doors", {4, 0, -7});
    // A walk of 1.5 units, from z = -7 to -5.5, which leaves the hero well short of the wall at z
    // = 2 for the shot.
    EXPECT_TRUE(walkTo(-5.5f));
    press("E");
    stepSeconds(1);
    press("Alpha1");
    step(10);
    const auto weapons = hero->get<playerWeaponsManager>();
    // The key is pressed a second time only if no weapon is carried ten steps after the first
    // press.
    if (!weapons->isPlayerCarringWeapon()) press("Alpha1");
    stepSeconds(1);
    drive("key Mouse1 down");
    stepSeconds(0.5f);
    // Aim is held with Mouse1 from before this call until after the shot. A missed aim ends the
    // test, as the shot would then say nothing about the door.
    ASSERT_TRUE(aimAt(station->find("Shot Door/Target")->position()));
    press("Mouse0");
    stepSeconds(0.3f);
    drive("key Mouse1 up");
    // After 0.3 s the door may be on its way or already up, so either state counts; the walk waits
    // one second more.
    EXPECT_TRUE(door("Shot Door")->doorIsMoving() || door("Shot Door")->isDoorOpened()) << "a shot raises it";
    stepSeconds(1);
    EXPECT_TRUE(walkTo(beyondWall));

    openStation("Doors", {7.6f, 0, 0.2f});
    press("E");
    stepSeconds(1);
    EXPECT_TRUE(door("Locked Door")->isDoorClosed()) << "the lock refuses";
    // The walk tests the barrier itself, apart from the state that the door reports.
    EXPECT_FALSE(walkTo(beyondWall, 1.5f));
}

// The hologram's sign is framed by a bright ring, seen from a few steps before it, and names the key that opens it
// for the controls in use, none by touch, where the hand button stands for it.
TEST_F(DeviceHall, TheHologramsSignShowsItsRingAndTheKeyThatOpensIt) {
    openStation("Doors", {-0.5f, 0, -3});
    // Found anew each time, as the game is started again.
    const auto words = [&] { return station->find("Hologram Door/Hologram/Hologram/Sign/Words")->get<Text>()->text; };
    EXPECT_EQ(words(), "[E] OPEN");
    // A stick event with no deflection changes the controls in use without moving the hero.
    drive("pad axis 0 0");
    step(10);
    EXPECT_EQ(words(), "[Y] OPEN");
    press("K");
    step(2);
    EXPECT_EQ(words(), "[E] OPEN") << "back on the keys";

    const Ref<SceneObject> sign = station->find("Hologram Door/Hologram/Hologram/Sign");
    const Ref<SceneObject> edge = sign->find("Edge");
    const Image& ring = *edge->get<Image>();
    const Rect face = edge->get<Widget>()->rect();
    // The middle of the ring's left side.
    const Rect band{face.x, face.center().y - 1, ring.border, 2};
    // The strip is as wide as the border and two units high, so its centre lies half a border in
    // from the left edge: 3 units for a border of 6.
    const Vec2 place = edge->get<Widget>()->screenRectOf(band).center();
    const Asset<Texture> frame = Window::capture();
    // Rows of the picture count from the opposite end to screen y. In a frame 720 high, y = 0
    // reads row 719 and y = 719 reads row 0; the -1 keeps y = 0 inside the picture.
    const Color drawn = frame->pixel(int(place.x), frame->height - 1 - int(place.y));
    EXPECT_GT(drawn.g, 0.8f) << "the ring's cyan, not the wall behind the glass";
    EXPECT_GT(drawn.b, 0.8f);

    // The setting comes before the relaunch, and the station is opened again after it, so `words`
    // searches the new game's station.
    settings.touch = true;
    relaunch();
    openStation("Doors", {-0.5f, 0, -3});
    EXPECT_EQ(words(), "OPEN");
}

TEST_F(DeviceHall, TheLiftComesToItsCallAndRidesSmoothlyToTheFloorChosenOnItsPanel) {
    openStation("Lift And Rooms", {-7.5f, 0, 0.6f});
    const auto cabin = station->find("Lift/Cabin")->get<elevatorSystem>();
    const auto cabinDoor = station->find("Lift/Cabin/Cabin Door")->get<doorSystem>();
    // Landing names count floors from 1, while `currentFloor` and the button list count from 0:
    // button 2 gives `currentFloor` 2, whose door is under "Floor 3".
    const auto landing = [&](int floor) {
        return station->find(fmt::format("Lift/Floor {}/Landing Door", floor))->get<doorSystem>();
    };
    press("E");
    stepSeconds(1.5f);
    ASSERT_TRUE(cabinDoor->isDoorOpened() && landing(1)->isDoorOpened()) << "called where it stands, it opens";

    moveTo({-6, 0, 1});
    EXPECT_TRUE(walkTo(3.6f));
    stepSeconds(0.5f);
    // The ride is measured against the cabin, so the hero must be counted as inside before a floor
    // is chosen.
    ASSERT_TRUE(cabin->inside);
    press("E");
    stepSeconds(1.5f);
    const auto buttons = station->find("Lift/Cabin/Floor Panel")->get<elevatorFloorsPanel>()->floorButtonList;
    // Also guards the index 2 used next.
    ASSERT_EQ(buttons.size(), 3);
    click(buttons[2]->position());
    step(5);
    ASSERT_EQ(cabin->currentFloor, 2) << "the third floor";
    EXPECT_FALSE(cabin->moving) << "it waits for its door";

    // The hero rides as the cabin's child: its height over the cabin keeps within a centimetre the whole way.
    ASSERT_TRUE(stepUntil([&] { return cabin->moving; }));
    // Checked as soon as the cabin is seen moving: both doors must have closed before it set off.
    EXPECT_TRUE(cabinDoor->isDoorClosed() && landing(1)->isDoorClosed());
    const float start = hero->position().y - cabin->object->position().y;
    float worst = 0;
    // The measuring is done inside the stop condition, so it covers the check that finds the cabin
    // at rest as well. With a start offset of 0.100, readings of 0.104 and 0.097 leave `worst` at
    // 0.004.
    ASSERT_TRUE(stepUntil([&] {
        worst = std::max(worst, std::abs(hero->position().y - cabin->object->position().y - start));
        return !cabin->moving;
    }));
    EXPECT_LT(worst, 0.01f);
    EXPECT_NEAR(cabin->object->position().y, station->find("Lift/Floor 3")->position().y, 1e-3f);
    stepSeconds(1.5f);
    EXPECT_TRUE(cabinDoor->isDoorOpened() && landing(3)->isDoorOpened()) << "the doors of the new floor open";
    // An absolute height, as the offset alone would also hold if both had stayed below.
    EXPECT_GT(hero->position().y, 7.5f);
}

TEST_F(DeviceHall, TheDrawerGivesUpItsBulbForTheLampAndTheNoteAndTheRoofAnswerTheirUse) {
    openStation("Lift And Rooms", {1.5f, 0, -2.3f});
    const auto note = station->find("Note")->get<interactionObjectMessage>();
    press("E");
    step(5);
    EXPECT_TRUE(note->usingDevice) << "the note is read";
    press("E");
    step(5);
    EXPECT_FALSE(note->usingDevice);

    moveTo({2.4f, 0, 5.6f});
    // The reference is taken while the bulb is hidden and read again after the drawer opens, so
    // both checks concern the same object.
    const auto bulb = station->find("Chest Of Drawers/Drawer/Bulb Drop");
    EXPECT_FALSE(bulb->isActiveSelf()) << "shut away";
    press("E");
    stepSeconds(1.2f);
    const auto drawer = station->find("Chest Of Drawers")->get<closetSystem>()->closetDoorList[0];
    ASSERT_TRUE(drawer->opened);
    ASSERT_TRUE(bulb->isActiveSelf());
    // The same key at the same spot now takes the bulb, which is why the drawer and the bulb are
    // asserted first.
    press("E");
    stepSeconds(1);
    const auto inventory = hero->get<inventoryManager>();
    // Searches the bag by name at each call, so it can show the bulb both arriving and being used
    // up.
    const auto holdsBulb = [&] {
        return inventory->inventoryList.any([](const Shared<inventoryInfo>& held) { return held->Name == "Bulb"; });
    };
    ASSERT_TRUE(holdsBulb()) << "taken into the bag";

    moveTo({5.4f, 0, 4.9f});
    press("E");
    stepSeconds(1);
    EXPECT_FALSE(holdsBulb()) << "fitted into the lamp";
    // The lamp has a bulb object of its own, separate from the one in the drawer.
    EXPECT_TRUE(station->find("Lamp/Bulb")->isActiveSelf());
    moveTo({7.6f, 0, 3.9f});
    press("E");
    step(5);
    EXPECT_TRUE(station->find("Lamp/Light")->isActiveSelf()) << "and the switch lights it";

    moveTo({4.6f, 0, -9.2f});
    press("E");
    const auto roof = station->find("Hut/Roof");
    stepSeconds(2.2f);
    EXPECT_FALSE(roof->get<Collider>()->isEnabled()) << "faded out in two seconds";
    EXPECT_FALSE(station->find("Hut/Fader")->get<openStructure>()->activate);

    // The door by hand: aim, grab its leaf, and pull the view down to swing it.
    moveTo({-1.5f, 0, -7.5f});
    const auto leaf = station->find("Hand Door/Leaf");
    drive("key Mouse1 down");
    stepSeconds(0.5f);
    press("F7");
    stepSeconds(0.5f);
    // The pull is spread over 90 moves of 150, one to a step, so the leaf has time to follow.
    for (int frame = 0; frame < 90; ++frame) {
        drive("mouse by 0 -150");
        step();
    }
    drive("key Mouse1 up");
    const float yaw = leaf->localEulerAngles().y;
    // Yaw runs from 0 to 360, so the smaller of the two angles is the swing in either direction:
    // 300 counts as 60 and passes, 20 stays 20 and fails.
    EXPECT_GT(std::min(yaw, 360 - yaw), 45) << "swung well open, within its limits";
}

TEST_F(DeviceHall, PadsAndPlatformsCarryThePlayerAndTheArchChangesTheView) {
    openStation("Pads", {-8, 0, -8.5f});
    drive("key W down");
    step(20);
    drive("key W up");
    ASSERT_TRUE(stepUntil([&] { return hero->position().y > 3; }, 3)) << "the pad throws the hero up";
    stepSeconds(2);
    const Vec3 perch = station->find("Perch")->localPosition();
    // Twice the perch's own height is the top of a block standing on the station's floor with its
    // origin at mid-height: origin at 1.5, top at 3.
    EXPECT_NEAR(local().y, 2 * perch.y, 0.05f) << "onto the top of the perch";
    EXPECT_NEAR(local().z, perch.z, 2);

    openStation("Pads", {-3, 0.3f, -7});
    // No key is held here, so the hero's way from z = -7 past 2 is the shuttle's doing.
    ASSERT_TRUE(stepUntil([&] { return local().z > 2; }, 10)) << "the shuttle carries the hero to its far stop";

    openStation("Pads", {4.2f, 0.3f, -6});
    const auto table = station->find("Turntable");
    // The hero's direction from the table's centre in degrees, 0 towards +x and 90 towards +z.
    const auto bearing = [&] {
        const Vec3 from = table->localPosition();
        return std::atan2(local().z - from.z, local().x - from.x) * 180 / pi;
    };
    const float heroBefore = bearing(), tableBefore = table->eulerAngles().y;
    stepSeconds(4.5f);
    // Adding 360 keeps the remainder from going negative when yaw wraps: from 300 to 30 gives 90,
    // and from 30 to 120 gives 450, which fmod brings back to 90.
    const float turned = std::fmod(table->eulerAngles().y - tableBefore + 360, 360.f);
    EXPECT_GE(turned, 45) << "a quarter turn, or much of one";
    // The bearing falls as yaw grows, so it is subtracted the other way round: a hero taken from
    // 80 to -10 has gone 90 degrees.
    EXPECT_NEAR(heroBefore - bearing(), turned, 10) << "the table takes the hero round with it";

    openStation("Pads", {8, 0, -5});
    const auto slab = station->find("Falling Slab")->get<fallingPlatform>();
    EXPECT_TRUE(walkTo(0));
    ASSERT_TRUE(stepUntil([&] { return slab->platformFallen; }, 3)) << "the slab gives way under the hero";
    ASSERT_TRUE(stepUntil([&] { return slab->movePlatformToPosition; }, 8)) << "and floats back once still";

    openStation("Pads", {-8, 0, 7});
    EXPECT_TRUE(walkTo(9, 3));
    stepSeconds(0.5f);
    // The walk runs along z, so the 16 units from x = -8 to 8 come from the pad.
    EXPECT_NEAR(local().x, 8, 0.8f) << "the west pad sends the hero east";

    openStation("Pads", {-9, 0, -12});
    const auto beacon = station->find("Beacon South")->get<quickTravelStationSystem>();
    EXPECT_FALSE(beacon->stationActivated);
    EXPECT_FALSE(walkTo(-9.5f, 2)) << "the pylon stands in the way";
    EXPECT_TRUE(beacon->stationActivated) << "but the hero has come near enough to find it";

    openStation("Pads", {8, 0, -11});
    EXPECT_TRUE(walkTo(-8.2f));
    stepSeconds(1);
    EXPECT_TRUE(hero->get<playerController>()->isPlayerOnFirstPerson());
    EXPECT_TRUE(walkTo(-2));
    stepSeconds(1);
    EXPECT_FALSE(hero->get<playerController>()->isPlayerOnFirstPerson()) << "the second arch gives the view back";
}

TEST_F(DeviceHall, TheMapsTravelButtonSendsThePlayerToABeaconFoundOnFoot) {
    // Each beacon is found by walking into it, which puts its icon on the map.
    openStation("Pads", {-9, 0, -12});
    EXPECT_FALSE(walkTo(-9.5f, 2));
    // A move rather than a new openStation, so that the south beacon stays found while the north
    // one is reached.
    moveTo({2, 0, 5.5f});
    EXPECT_FALSE(walkTo(8, 2));
    const auto south = station->find("Beacon South")->get<quickTravelStationSystem>();
    ASSERT_TRUE(south->stationActivated);
    ASSERT_TRUE(station->find("Beacon North")->get<quickTravelStationSystem>()->stationActivated);

    const auto map = at("Players/Player 1/Managers")->get<mapSystem>();
    press("F4");
    stepSeconds(1.2f);
    ASSERT_TRUE(map->mapOpened);
    // Gives null when the map has no such record, which is asserted before the icon is used. The
    // map's names differ from the scene's: "South Beacon" here is the object "Beacon South".
    const auto icon = [&](const std::string& name) -> Ref<Widget> {
        for (const auto& record : map->mapObjects)
            if (record->name == name) return record->mapIcon;
        return nullptr;
    };
    ASSERT_TRUE(icon("South Beacon"));
    const Vec2 point = icon("South Beacon")->screenRect().center();
    drive("mouse at {} {}", point.x, point.y);
    press("Mouse0");
    step();
    // The click on the icon selects the station; the Travel button then acts on that selection, so
    // the order matters.
    EXPECT_EQ(map->currentQuickTravelStation, south->object);
    tap("Players/Player 1/Managers/Canvas/Map Menu/Menu/Info/Travel");
    stepSeconds(0.5f);
    EXPECT_FALSE(map->mapOpened);
    // The arrival point stands over the pad's floor, so the player is placed just above the ground below it.
    const Vec3 arrival = south->quickTravelTransform->position();
    EXPECT_NEAR(distance(hero->position().withY(0), arrival.withY(0)), 0, 0.1f);
    EXPECT_NEAR(hero->position().y, 0, 0.35f);
}

} // namespace
} // namespace game
