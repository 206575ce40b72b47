#include "operation_bot.h"

#include "devices/terminals/access_terminal.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "hud/markers/screen_objectives_system.h"
#include "hud/missions/objective_event_system.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

/// The operation from a fresh data folder, played by keys and mouse.
class Operation : public PlayTest {
protected:
    Operation() {
        const auto start = std::chrono::steady_clock::now();
        openScene("operation");
        loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        bot.emplace(*world);
    }

    /// How many of the mission's steps are done, in order.
    int stepsDone() const { return bot->mission->currentSubObjectiveIndex; }
    /// The objects that the screen's markers stand over.
    std::set<std::string> marked() const {
        std::set<std::string> names;
        for (const auto& entry : findComponent<screenObjectivesSystem>()->objectiveList)
            names.insert(entry->mapObject->name());
        return names;
    }
    /// The step of that name, as the mission lists it.
    int stepNumber(const std::string& name) const {
        const auto& steps = bot->mission->objectiveInfoList;
        for (int index = 0; index < steps.size(); ++index)
            if (steps[index].Name == name) return index + 1;
        return -1;
    }
    /// From the start to inside the fence: the opening cut-in, the briefing, the handler's pistol and the gate.
    void getIn() {
        const Vec3 pistol = at("Yard/Pistol Pickup")->position();
        const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
        ASSERT_TRUE(stepUntil([&] { return opening->playerComponentsPaused; }, 1)) << "the opening cut-in runs at once";
        ASSERT_TRUE(bot->waitForPlay()) << "and gives the camera back";
        picture("start");

        ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
        ASSERT_TRUE(bot->hearTheBriefing()) << "the handler's last line starts the mission";
        EXPECT_EQ(marked(), std::set<std::string>{"Gate Marker"}) << "only the step at hand is marked";
        picture("briefing");
        stepSeconds(1);
        ASSERT_TRUE(bot->walkTo(pistol, 0.8f));
        bot->press("E");
        stepSeconds(1);
        bot->press("Alpha1");
        step(10);
        if (!bot->hero->get<playerWeaponsManager>()->isPlayerCarringWeapon()) bot->press("Alpha1");
        stepSeconds(1);
        EXPECT_TRUE(bot->hero->get<playerWeaponsManager>()->isPlayerCarringWeapon())
            << "the pistol by the crates is taken up by E, and drawn by its number";

        picture("pistol");
        ASSERT_TRUE(bot->walkTo({0, 0, -28}, 1));
        ASSERT_TRUE(bot->walkTo(at("Yard/Way In")->position(), 1));
        step(10);
        EXPECT_EQ(stepsDone(), stepNumber("Inside"));
    }

    /// Draws the frame for a look at it, and holds it to the budget of a frame on a mid-range phone.
    void picture(const std::string& name) {
        drive("shot {}operation_{}.png", testing::TempDir(), name);
        const Json stats = drive("stats");
        EXPECT_LE(stats["drawCalls"].get<int>(), maxDrawCalls) << name;
        EXPECT_LE(stats["triangles"].get<int>(), maxTriangles) << name;
        mostDrawCalls = std::max(mostDrawCalls, stats["drawCalls"].get<int>());
        mostTriangles = std::max(mostTriangles, stats["triangles"].get<int>());
    }
    static constexpr int maxDrawCalls = 150;
    static constexpr int maxTriangles = 100'000;
    int mostDrawCalls = 0;
    int mostTriangles = 0;

    std::optional<OperationBot> bot;
    double loadMs = 0;
};

TEST_F(Operation, ByKeysAndMouseTheBotIsBriefedGetsInFreesTheScoutSavesAndDrivesOutWithHim) {
    getIn();
    if (HasFatalFailure()) return;

    // The quiet way: up the west side, to the note by the warehouse.
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f));
    ASSERT_TRUE(bot->useDevice("Yard/Note", 1.2f));
    picture("note");
    const auto keypad = at("Strongroom/Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    ASSERT_TRUE(terminal->usingDevice);
    bot->typeCode(terminal->code);
    step(2);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(stepsDone(), stepNumber("Code"));
    EXPECT_EQ(marked(), std::set<std::string>{"Chest"}) << "the keypad's marker goes, the chest's comes";
    picture("keypad");

    // In at the door, which opens as the player comes near, to the chest and the key it lays out.
    stepSeconds(2);
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -8}), 0.6f));
    picture("door");
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -4}), 0.8f)) << "through the front door";
    ASSERT_TRUE(bot->useDevice("Strongroom/Chest", 1.2f));
    stepSeconds(1.5f);
    picture("chest");
    EXPECT_EQ(stepsDone(), stepNumber("Key"));
    const auto laidOut = at("Strongroom/Chest/Content")->children();
    ASSERT_EQ(laidOut.size(), 1) << "the key";
    ASSERT_TRUE(bot->useDevice(laidOut[0]->find("Take")->path(), 1));
    stepSeconds(1);
    EXPECT_EQ(stepsDone(), stepNumber("Key")) << "the chest, used again, tells the mission nothing more";

    picture("key");
    ASSERT_TRUE(bot->useDevice("Strongroom/Vault Lock", 0.6f));
    stepSeconds(2);
    ASSERT_TRUE(bot->walkTo(at("Strongroom/Vault Floor")->position(), 0.8f)) << "through the vault's door";
    step(10);
    EXPECT_EQ(stepsDone(), stepNumber("Vault"));
    picture("vault");

    ASSERT_TRUE(bot->saveAtTheConsole("Strongroom/Save Station"));
    EXPECT_EQ(stepsDone(), stepNumber("Save"));
    EXPECT_EQ(marked(), std::set<std::string>{"Body"}) << "the car, until the player reaches it";

    const Ref<SceneObject> car = at("Yard/Car");
    const Ref<SceneObject> body = car->find("Body");
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -8}), 1));
    ASSERT_TRUE(bot->walkTo(body->pointToWorld({-2, 0, 0}), 0.8f));
    bot->press("E");
    ASSERT_TRUE(stepUntil([&] { return body->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2));
    const auto scout = at("Strongroom/Scout/Character");
    ASSERT_TRUE(stepUntil([&] { return car->get<IKDrivingSystem>()->getPassengerSceneObjectList().contains(scout); }, 15))
        << "the scout, who followed the player, takes the seat beside him";
    picture("car");

    ASSERT_TRUE(bot->driveTo(body, at("Yard/Car Taken")->position(), 2));
    ASSERT_TRUE(stepUntil([&] { return stepsDone() == stepNumber("Car"); }, 1)) << "the car is taken once it moves";
    ASSERT_TRUE(bot->driveTo(body, at("Yard/Way Out")->position(), 2));
    ASSERT_TRUE(stepUntil([&] { return bot->mission->objectiveComplete; }, 3)) << "out through the gate: a win";
    const auto closing = at("Closing")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    ASSERT_TRUE(stepUntil([&] { return closing->playerComponentsPaused; }, 1)) << "the closing cut-in runs";
    stepSeconds(2);
    picture("closing");
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
    fmt::print("loaded in {:.0f} ms; at most {} draw calls and {} triangles in a picture\n", loadMs, mostDrawCalls,
               mostTriangles);
}

TEST_F(Operation, TheKeypadIsHackedByTheArrowsInsteadOfReadingTheNote) {
    getIn();
    if (HasFatalFailure()) return;
    const auto terminal = at("Strongroom/Keypad")->get<accessTerminal>();
    ASSERT_TRUE(bot->walkTo({-12, 0, -8}, 1.5f)) << "up the west side";
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    ASSERT_TRUE(terminal->usingDevice);
    ASSERT_TRUE(bot->hackKeypad("Strongroom/Keypad"));
    step(2);
    EXPECT_TRUE(terminal->unlocked) << "the win types the code in";
    EXPECT_EQ(stepsDone(), stepNumber("Code"));
    picture("hacked");
}

} // namespace
} // namespace game
