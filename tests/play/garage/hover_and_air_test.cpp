#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "play/garage/garage_rider.h"
#include "vehicles/aircraft/air_craft_controller.h"
#include "vehicles/flying/flying_controller.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/hover/hover_board_controller.h"
#include "vehicles/hover/hover_board_way_points.h"
#include "vehicles/hover/hover_craft_controller.h"

namespace game {
namespace {

/// The garage's hover and air stations, played by keys.
class HoverAndAir : public GarageRiderTest {
protected:
    void SetUp() override { openGarage(); }
    void openGarage() { openStation("Hover", {0, 0, -12}); }
    /// Brings the vehicle of that name at the hover station to the gravity station, 6 m to the side of the way in and
    /// facing the wall, and gets on it there.
    void getOnAtTheGravityStation(const std::string& vehicle) {
        openStation("Gravity", {6, 0, -2});
        at("Stations/Hover/" + vehicle)->setPose(station->pointToWorld({6, 0, 0}), station->rotation());
        stepSeconds(0.5f);
        getOn("Hover/" + vehicle, 2.2f);
    }
    /// Metres between the floor, at height 0 all over the garage, and the lowest of the vehicle's solid colliders.
    float clearance() const {
        float bottom = infinity;
        for (const Ref<Collider>& part : body->getAllInChildren<Collider>())
            if (!part->isTrigger() && part->isEnabled()) bottom = std::min(bottom, part->bounds().min.y);
        return bottom;
    }
    /// Takes off with L and flies on for three seconds. Braked, the simple model would keep to its brake speed and
    /// the realistic one would have no thrust at all; free, both are well past that speed by then, and level.
    void expectFreeFlightAfterTakeOff(const std::string& aircraft) {
        const Ref<airCraftController> plane = body->get<airCraftController>();
        press("L");
        ASSERT_TRUE(stepUntil([&] { return plane->enginesOn; }, 4)) << aircraft << " takes off";
        stepSeconds(3);
        EXPECT_GT(velocity().withY(0).length(), 1.5f * plane->nonRealisticSettings.brakeSpeed) << aircraft;
        EXPECT_LT(std::abs(deltaAngle(0, body->eulerAngles().z)), 5) << aircraft << " does not roll";
    }
    /// In a garage opened afresh, gets on, holds the keys, lets go of them in the frame in which E gets the rider off,
    /// and gets on again: the vehicle's keys no longer reach it once he is off.
    void letGoGettingOff(const std::string& vehicle, float side, std::initializer_list<const char*> keys) {
        openGarage();
        getOn(vehicle, side);
        const Ref<vehicleHUDManager> core = body->get<vehicleHUDManager>();
        for (const char* key : keys)
            drive("key {} down", key);
        stepSeconds(0.5f);
        for (const char* key : keys)
            drive("key {} up", key);
        press("E");
        stepSeconds(1.5f);
        ASSERT_FALSE(core->isVehicleBeingDriven()) << vehicle << " got off";
        press("E");
        stepSeconds(1.5f);
        ASSERT_TRUE(core->isVehicleBeingDriven()) << vehicle << " on again";
    }
};

TEST_F(HoverAndAir, TheBoardHoversRidesTheRailAndJumpsOff) {
    getOn("Hover/Board", 2.2f);
    const Ref<hoverBoardController> board = body->get<hoverBoardController>();
    EXPECT_GT(clearance(), 0.1f) << "its springs hold it off the floor";

    // Pointed at the rail's first post, it rides into its trigger, and the rail carries it.
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return board->usingHoverBoardWaypoint; }, 4));
    drive("key W up");
    EXPECT_TRUE(at("Stations/Hover/Rail")->get<hoverBoardWayPoints>()->inside);
    EXPECT_TRUE(body->get<RigidBody>()->isKinematic()) << "held by the rail";
    stepSeconds(0.5f);

    press("Space");
    step(3);
    EXPECT_FALSE(board->usingHoverBoardWaypoint);
    EXPECT_GT(velocity().y, 1) << "off the rail with a jump";
}

// Held, the brake leaves the main engines of the board and the hovercraft nothing but braking: no throttle moves them.
TEST_F(HoverAndAir, ABrakeLetGoAsTheRiderGetsOffIsNotHeldForTheNextOne) {
    for (const auto& [vehicle, side] : {std::pair{"Hover/Board", 2.2f}, {"Hover/Hovercraft", 3.2f}}) {
        ASSERT_NO_FATAL_FAILURE(letGoGettingOff(vehicle, side, {"C"}));
        const Vec3 start = body->position();
        // Measured by the way gone: the board's rail may catch it and carry it kinematic, with no velocity.
        hold("W", 2);
        EXPECT_GT(distance(body->position(), start), 3) << vehicle << " drives off";
    }
}

// Under gravity control the board takes no brake, but letting go of one is never refused: the brake held as the wall's
// zone throws the board at the wall and let go in the flight would otherwise hold it, landed, for good.
TEST_F(HoverAndAir, ABrakeLetGoInAGravityFlightIsNotHeldOnceItLands) {
    getOnAtTheGravityStation("Board");
    const Ref<hoverBoardController> board = body->get<hoverBoardController>();
    // The zone lies across the way ahead from 8.5 m on, with the wall's face beyond it at 13.5 m. The brake goes on
    // short of it, while the board still takes it.
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return station->pointToLocal(body->position()).z > 5; }, 6)) << "up to the zone";
    drive("key C down");
    ASSERT_TRUE(stepUntil([&] { return board->usingGravityControl; }, 3)) << "the zone takes it, braked";
    drive("key C up");
    drive("key W up");
    ASSERT_TRUE(stepUntil([&] { return !board->usingGravityControl; }, 6)) << "and its flight ends at the wall";
    EXPECT_FALSE(board->braking) << "let go in the flight";
    const Vec3 landed = body->position();
    hold("W", 1.5f);
    EXPECT_GT(distance(body->position(), landed), 2) << "it rides on";
}

// Got out beside the aircraft, the pilot and his camera are clear of the folded wing, which has no collider to pull
// the camera in before it: the camera stands beyond the wing's reach by more than the camera's near plane.
TEST_F(HoverAndAir, ThePilotGetsOutWithHisCameraClearOfTheFoldedWing) {
    getOn("Air/Aircraft", 2.5f);
    press("E");
    stepSeconds(2);
    ASSERT_FALSE(body->get<vehicleHUDManager>()->isVehicleBeingDriven());
    const Bounds wing = body->find("Chassis/Wings/Left Wing")->get<Renderer>()->bounds();
    const float nearPlane = eye->get<Camera>()->nearClip;
    EXPECT_LT(body->pointToLocal(eye->position()).x, body->pointToLocal(wing.min).x - nearPlane)
        << "outside the wing, on the side he got out";
}

// Got in, the pilot's chase camera looks past the station's sign, whose post stood in its view beside the aircraft.
TEST_F(HoverAndAir, TheAircraftsChaseCameraLooksPastTheSign) {
    getOn("Air/Aircraft", 2.5f);
    for (const Ref<Renderer>& part : at("Stations/Air/Sign")->getAllInChildren<Renderer>())
        EXPECT_FALSE(part->isVisible()) << part->object->name();
}

// Flown low into the gravity station's wall zone, the flyer is set on the wall: with no reach for its search ray its
// flight went on up the wall, over it and away, taking no keys.
TEST_F(HoverAndAir, TheFlyerIsSetOnTheGravityStationsWall) {
    getOnAtTheGravityStation("Flyer");
    const Ref<vehicleGravityControl> gravity = body->get<vehicleGravityControl>();
    hold("Space", 0.5f);
    drive("key W down");
    ASSERT_TRUE(stepUntil([&] { return gravity->searchingSurface; }, 4)) << "the zone takes it";
    drive("key W up");
    ASSERT_TRUE(stepUntil([&] { return !gravity->searchingSurface; }, 3)) << "its flight ends at the wall";
    // The wall's face looks back along the station's -z.
    EXPECT_LT(station->directionToLocal(gravity->currentNormal).z, -0.9f) << "the wall's face is its ground";
}

TEST_F(HoverAndAir, TheHovercraftGlidesOnItsSkirt) {
    getOn("Hover/Hovercraft", 3.2f);
    const Vec3 start = body->position();
    // Two seconds take it off the station toward the garage's east hedge, with room to spare.
    drive("key W down");
    stepSeconds(2);
    EXPECT_GT(velocity().withY(0).length(), 10);
    EXPECT_GT(clearance(), 0.05f) << "gliding on its skirt, not scraping";
    drive("key W up");
    EXPECT_GT(distance(body->position(), start), 15);
}

// Held Space climbs at the flyer's upSpeed; let go, it holds the height it reached.
TEST_F(HoverAndAir, TheFlyerClimbsAndHoldsItsHeight) {
    getOn("Hover/Flyer", 2.2f);
    const Ref<flyingController> flyer = body->get<flyingController>();
    const float low = body->position().y;
    hold("Space", 1.5f);
    const float high = body->position().y;
    EXPECT_GT(high, low + 0.5f * flyer->upSpeed * 1.5f) << "half its climb rate at least, as it speeds up";
    stepSeconds(3);
    EXPECT_NEAR(body->position().y, high, 1.5f) << "held up there";
    hold("W", 1.5f);
    EXPECT_GT(velocity().withY(0).length(), 5) << "and flies on level";
}

// E gets in, L takes off, W dives toward the strip, and L lands it on the painted mark once the ground is near enough.
TEST_F(HoverAndAir, TheAircraftTakesOffRollsAndLandsOnTheMark) {
    getOn("Air/Aircraft", 2.5f);
    const Ref<airCraftController> plane = body->get<airCraftController>();
    press("L");
    ASSERT_TRUE(stepUntil([&] { return plane->enginesOn; }, 4)) << "the take-off's wait ends";
    EXPECT_GT(body->position().y, 10) << "lifted off the garage's floor, at height 0";

    // A roll each way, which leaves it level and on its heading.
    hold("Comma", 0.4f);
    EXPECT_GT(std::abs(deltaAngle(0, body->eulerAngles().z)), 5) << "it rolls";
    hold("Period", 0.47f);

    hold("W", 1);
    ASSERT_TRUE(stepUntil([&] { return plane->canLand; }, 6)) << "down within its landing distance";
    press("L");
    ASSERT_TRUE(stepUntil([&] { return !plane->enginesOn && velocity().length() < 0.5f; }, 8));
    const Ref<SceneObject> mark = at("Stations/Air/Landing Mark");
    EXPECT_LT(distance(body->position().withY(0), mark->position().withY(0)), 4) << "on the pad";
}

// Flown, each number of the cockpit's left panel stands after its name, to its left, and the speed at the
// foot of the screen under its own: they were bare numbers, and three read "360 º" on the ground.
TEST_F(HoverAndAir, TheAircraftsNumbersStandAfterTheirNames) {
    getOn("Air/Aircraft", 2.5f);
    stepSeconds(1);
    const Ref<SceneObject> angles = body->find("**/Cockpit/Angles");
    ASSERT_TRUE(angles && angles->isActive());
    for (const Ref<SceneObject>& row : angles->children()) {
        const Rect name = row->find("Name")->get<Widget>()->screenRect();
        const Rect value = row->find("Value")->get<Widget>()->screenRect();
        EXPECT_FALSE(row->find("Name")->get<Text>()->text.empty()) << row->name();
        EXPECT_LE(name.max().x, value.x) << row->name() << "'s name runs into its number";
        EXPECT_FALSE(row->find("Value")->get<Text>()->text.empty()) << row->name();
    }
    for (const std::string angle : {"Pitch", "Yaw", "Roll"})
        EXPECT_EQ(angles->find(angle + "/Value")->get<Text>()->text, "0 \u00ba") << angle << ", level on the ground";
    const Ref<SceneObject> speed = at("Players/Player 1/Managers/Vehicle HUD/Panel/Speed/Name");
    EXPECT_TRUE(speed->isActive());
    EXPECT_EQ(speed->get<Text>()->text, "SPEED");
}

// The cockpit's names of 15 in boxes of 80 across, and the names of the vehicle HUD's bars beside them, are read at
// their size, on one line, in every language of the game: a longer one would shrink, smaller than the others, or break
// in two, as the Spanish and French for the fuel bar's did.
TEST_F(HoverAndAir, TheCockpitsAndTheBarsNamesFitTheirBoxesInEveryLanguage) {
    // By their places in the list of language files, after the default.
    const std::vector<std::string> languages{"English", "Spanish", "French", "German", "Arabic"};
    for (int number = 1; number <= int(languages.size()); ++number) {
        relaunch(); // The language is read once, by the first scene that has the language files.
        Preferences::setInt("language_selected", number);
        openGarage();
        getOn("Air/Aircraft", 2.5f);
        stepSeconds(1);
        const Ref<SceneObject> angles = body->find("**/Cockpit/Angles");
        ASSERT_TRUE(angles && angles->isActive()) << languages[number - 1];
        std::vector<Ref<Text>> names;
        for (const Ref<SceneObject>& row : angles->children())
            names.push_back(row->find("Name")->get<Text>());
        for (const Ref<SceneObject>& bar : at("Players/Player 1/Managers/Vehicle HUD/Panel/Bars")->children())
            if (bar->isActive() && bar->find("Label")) names.push_back(bar->find("Label")->get<Text>());
        ASSERT_GE(names.size(), 11) << "the cockpit's eight and the hull's, the boost's and the fuel's";
        for (const Ref<Text>& name : names) {
            const TextLayout& letters = name->layout();
            EXPECT_EQ(letters.size, name->fontSize) << languages[number - 1] << ": " << name->text << " shrank";
            EXPECT_EQ(letters.lineCount, 1) << languages[number - 1] << ": " << name->text;
        }
    }
}

// A brake or a roll key let go as the pilot gets out would slow and roll the next one, in either flight model.
TEST_F(HoverAndAir, ABrakeAndARollLetGoAsThePilotGetsOutAreNotHeldForTheNextOne) {
    for (const std::string aircraft : {"Air/Aircraft", "Air/Realistic Aircraft"}) {
        ASSERT_NO_FATAL_FAILURE(letGoGettingOff(aircraft, 2.5f, {"C", "Comma"}));
        ASSERT_NO_FATAL_FAILURE(expectFreeFlightAfterTakeOff(aircraft));
    }
}

// Switched off, the aircraft hears none of its keys let go: a brake and a roll held through the switch would outlast
// it once the engine is on again.
TEST_F(HoverAndAir, ABrakeAndARollLetGoWhileTheAircraftIsOffAreNotHeldOnceItIsOn) {
    getOn("Air/Aircraft", 2.5f);
    drive("key C down");
    drive("key Comma down");
    stepSeconds(0.5f);
    press("F");
    ASSERT_FALSE(body->get<airCraftController>()->isTurnedOn);
    drive("key C up");
    drive("key Comma up");
    step();
    press("F");
    ASSERT_NO_FATAL_FAILURE(expectFreeFlightAfterTakeOff("Air/Aircraft"));
}

} // namespace
} // namespace game
