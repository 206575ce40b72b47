/*
 * Plays the whole mission as a scripted player, from the opening cut-in to the win, and checks on
 * the way what the player is shown. The stages share the fixture's bot, world and chosen device,
 * and each starts where the one before left the hero: getIn, playToTheSave, leaveTheStrongroom,
 * takeTheCar, driveOut. A failed ASSERT ends just the function it stands in, so a stage is called
 * inside ASSERT_NO_FATAL_FAILURE to stop its caller too. The smaller helpers work out places to
 * stand from the scene's own objects and colliders, and wait for a state with a time limit.
 */
#include "operation_play.h"

#include "camera/paths/camera_waypoint_system.h"
#include "devices/doors/door_system.h"
#include "devices/terminals/access_terminal.h"
#include "foundation/devices/using_devices_system.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "hud/log/objective_log_system.h"
#include "map/map_system.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/seats/ik_driving_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

// Turns frame counts into seconds in watchTheWin, so it has to agree with the length of one
// step(1).
constexpr int framesPerSecond = 60;

} // namespace

// The names go into a set, so two objects of one name count once, and a kind with no object gives
// an empty set. Tests compare the whole set, so a marker too many fails as well as a missing one.
std::set<std::string> Operation::onTheMap(const std::string& kind) const {
    std::set<std::string> names;
    for (const auto& entry : findComponent<mapSystem>()->mapObjects)
        if (entry->typeName == kind) names.insert(entry->mapObject->name());
    return names;
}

// Goes from the start of play to the first finished step, with the pistol taken up. The hero ends
// at the way in, where playToTheSave begins.
void Operation::getIn() {
    // Read as a plain position before anything happens, so the later walk does not depend on the
    // pickup object.
    const Vec3 pistol = at("Yard/Pistol Pickup")->position();
    const auto opening = at("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    // The cut-in has to be seen running first: the next check, that the pause button is hidden,
    // means something just while the player is held.
    ASSERT_TRUE(stepUntil([&] { return opening->playerComponentsPaused; }, 1)) << "the opening cut-in runs at once";
    const Ref<SceneObject> pauseButton = at("Players/Player 1/Managers/Menus/Pause Button");
    EXPECT_FALSE(pauseButton->isActive()) << "the pause button goes with the HUD";
    ASSERT_TRUE(bot->waitForPlay()) << "and gives the camera back";
    EXPECT_TRUE(pauseButton->isActive());
    picture("start");

    ASSERT_TRUE(bot->walkTo(at("Briefing/Handler")->position(), 1.6f));
    ASSERT_TRUE(bot->hearTheBriefing()) << "the handler's last line starts the mission";
    EXPECT_EQ(marked(), std::set<std::string>{"Gate Marker"}) << "only the step at hand is marked";
    picture("briefing");
    stepSeconds(1);
    ASSERT_TRUE(bot->walkTo(pistol, 0.8f));
    bot->use();
    stepSeconds(1);
    // With keys the number is pressed again if no weapon is in hand ten frames after the first
    // press. The other devices do not draw the pistol here, so for them it is enough that one
    // weapon is available.
    if (device == InputDevice::keyboardAndMouse) {
        bot->press("Alpha1");
        step(10);
        if (!bot->hero->get<playerWeaponsManager>()->isPlayerCarringWeapon()) bot->press("Alpha1");
        stepSeconds(1);
        EXPECT_TRUE(bot->hero->get<playerWeaponsManager>()->isPlayerCarringWeapon())
            << "the pistol by the crates is taken up by E, and drawn by its number";
    } else {
        EXPECT_EQ(bot->hero->get<playerWeaponsManager>()->getNumberOfWeaponsAvailable(), 1) << "the pistol is taken up";
    }

    picture("pistol");
    ASSERT_TRUE(bot->walkTo({0, 0, -28}, 1));
    ASSERT_TRUE(bot->walkTo(at("Yard/Way In")->position(), 1));
    step(10);
    // Compared for equality, so a step finished too early fails here as well as one not finished.
    EXPECT_EQ(stepsDone(), stepNumber("Inside"));
}

// Carries on from getIn and ends with the game saved, the night shift complete and the getaway
// begun. By pad it returns before the log is opened, so checks meant for every device belong above
// that return.
void Operation::playToTheSave() {
    // The quiet way: up the west side, to the note by the warehouse.
    ASSERT_TRUE(bot->walkTo({-14, 0, -12}, 1.5f));
    ASSERT_TRUE(bot->useDevice("Yard/Note", 1.2f));
    const auto keypad = at("Strongroom/Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    const auto reader = bot->hero->get<usingDevicesSystem>();
    EXPECT_TRUE(reader->interactionMessageSceneObject->isActive()) << "reading the note shows it";
    std::string spelt; // the note gives the code a digit at a time
    // The first digit goes in bare and each later one with a space before it, so a code of 1234
    // becomes "1 2 3 4". With no space at either end it is found wherever it stands in the note's
    // text.
    for (const char digit : terminal->code)
        spelt += spelt.empty() ? std::string(1, digit) : fmt::format(" {}", digit);
    EXPECT_NE(reader->interactionMessageText->text.find(spelt), std::string::npos) << "with the keypad's code on it";
    picture("note");
    ASSERT_TRUE(bot->useDevice("Strongroom/Keypad", 0.8f));
    // The keypad must be in use before the code is typed, or a failure to open it would show up as
    // a wrong code.
    ASSERT_TRUE(terminal->usingDevice);
    bot->typeCode("Strongroom/Keypad", terminal->code);
    step(2);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_EQ(stepsDone(), stepNumber("Code"));
    EXPECT_EQ(marked(), std::set<std::string>{"Chest"}) << "the keypad's marker goes, the chest's comes";
    picture("keypad");

    // In at the door, which opens as the player comes near, to the chest and the key it lays out.
    stepSeconds(2);
    // The offsets are in the strongroom's own space, so the route follows the building if it is
    // moved: -8 is outside the front door and -4 is past it.
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -8}), 0.6f));
    picture("door");
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -4}), 0.8f)) << "through the front door";
    ASSERT_TRUE(bot->useDevice("Strongroom/Chest", 1.2f));
    stepSeconds(1.5f);
    picture("chest");
    EXPECT_EQ(stepsDone(), stepNumber("Key"));
    EXPECT_THAT(missionAt("Mission")->currentObjectiveDescriptionText->text, testing::HasSubstr("key"))
        << "the step shown once the chest is open still asks for the key, which lies in its tray";
    const auto laidOut = at("Strongroom/Chest/Content")->children();
    // Fatal on any other count, because laidOut[0] is used below.
    ASSERT_EQ(laidOut.size(), 1) << "the key";
    const Ref<SceneObject> chest = at("Strongroom/Chest/Body");
    const auto box = chest->get<BoxCollider>();
    // The middle of the box's upper face, worked out in the chest's own space and then taken to
    // the world. With a centre at height 0.5 and a height of 1, the local top is 0.5 + 0.5 = 1.
    // The check below lets the key lie up to 5 cm lower than the top.
    const float top = chest->pointToWorld(box->center() + Vec3{0, box->size().y / 2, 0}).y;
    EXPECT_GT(laidOut[0]->position().y, top - 0.05f) << "the key lies on the chest, not fallen behind it";
    EXPECT_EQ(reader->objectToUse, laidOut[0]->find("Take")) << "the key is offered where the chest was opened";
    ASSERT_TRUE(bot->useDevice(laidOut[0]->find("Take")->path(), 1.5f));
    stepSeconds(1);
    EXPECT_EQ(stepsDone(), stepNumber("Key")) << "the chest, used again, tells the mission nothing more";

    picture("key");
    ASSERT_TRUE(bot->useDevice("Strongroom/Vault Lock", 0.6f));
    stepSeconds(2);
    picture("lock");
    ASSERT_TRUE(bot->walkTo(at("Strongroom/Vault Floor")->position(), 0.8f)) << "through the vault's door";
    step(10);
    EXPECT_EQ(stepsDone(), stepNumber("Vault"));
    picture("vault");

    // Has to be asked before the save, since the save ends the night shift and that starts the
    // getaway.
    ASSERT_FALSE(missionAt("Getaway")->objectiveInProcess) << "the getaway waits for the night shift";
    ASSERT_TRUE(bot->saveAtTheConsole("Strongroom/Save Station"));
    EXPECT_TRUE(bot->mission->objectiveComplete) << "the save was the night shift's last step";
    EXPECT_FALSE(at("Getaway Card")->isActive()) << "the doors are open: the card of a continued game has no news";
    const auto getaway = missionAt("Getaway");
    ASSERT_TRUE(getaway->objectiveInProcess) << "the night shift's end starts the getaway, where the player stands";
    ASSERT_TRUE(getaway->currentObjectiveNameText);
    EXPECT_TRUE(getaway->objectiveInfoPanel->isActive()) << "after the night shift hid its own";
    EXPECT_EQ(getaway->currentObjectiveNameText->text, "Getaway");
    EXPECT_EQ(marked(), std::set<std::string>{"Body"}) << "the car, until the player reaches it";

    // The log lists both: the night shift done, the getaway current. Keys open it by O and a finger by the HUD's
    // button; a pad has no control for it.
    const auto log = findComponent<objectiveLogSystem>();
    // Fatal, because both slots are indexed next; the night shift is expected first and the
    // getaway second.
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 2);
    const auto& nightShiftSlot = *log->objectiveSlotInfoList[0];
    const auto& getawaySlot = *log->objectiveSlotInfoList[1];
    EXPECT_EQ(nightShiftSlot.objectiveName, "Night shift");
    // The log has not been opened yet, so the icons' own switches are read, apart from whether the
    // menu around them is showing.
    EXPECT_TRUE(nightShiftSlot.objectiveCompletePanel->isActiveSelf());
    EXPECT_FALSE(nightShiftSlot.currentObjectiveIcon->isActiveSelf());
    EXPECT_EQ(getawaySlot.objectiveName, "Getaway");
    EXPECT_TRUE(getawaySlot.currentObjectiveIcon->isActiveSelf());
    EXPECT_FALSE(getawaySlot.objectiveCompletePanel->isActiveSelf());
    if (device == InputDevice::pad) return;
    const Ref<SceneObject> canvas = at("Players/Player 1/Managers/Canvas");
    if (device == InputDevice::touch)
        EXPECT_TRUE(bot->choose(canvas->find("Player HUD/Log Button")->path()));
    else
        bot->press("O");
    stepSeconds(0.5f);
    EXPECT_TRUE(log->objectiveMenuOpened);
    picture("log");
    EXPECT_TRUE(bot->choose(canvas->find("Mission Log/Close")->path()));
    stepSeconds(0.5f);
    EXPECT_FALSE(log->objectiveMenuOpened);
}

// Needs a game saved earlier in the test. It goes through the main menu as a player would, and
// leaves the hero in play with the card dismissed.
void Operation::continueTheSavedGame() {
    relaunch();
    Preferences::setInt("language_selected", 1); // the title page, not the choice of language
    openScene("main_menu");
    step(30);
    tap("Canvas/Title/Choices/Continue");
    ASSERT_TRUE(stepUntil([] { return Scenes::currentName() == "operation"; }));
    stepSeconds(1.5f);
    // The old bot belonged to the world before the relaunch, so a new one is built once the scene
    // is open. Anything taken from the old one, such as its hero, must be fetched again.
    bot.emplace(*world);
    // The game, not the test, opened the scene, so its card is up: a first key sends it away and does nothing else.
    ASSERT_TRUE(at("Getaway Card/Card")->isActive()) << "a continued game opens with the getaway's card";
    press("Space");
    ASSERT_FALSE(at("Getaway Card/Card")->isActive());
}

// Keeps the door's x and height and replaces its z with the wall's inner face plus a step: a face
// at z = -6 gives -5.25. It takes the bounds' greatest z for the inner side, so it suits walls
// whose inside lies towards greater z.
Vec3 Operation::aStepInside(const std::string& door, const std::string& wall) {
    constexpr float aStep = 0.75f; // m
    const float innerFace = at("Strongroom/" + wall)->get<Collider>()->bounds().max.z;
    return at("Strongroom/" + door)->position().withZ(innerFace + aStep);
}

// Waits until this very release is the device on offer, so that the use cannot go to another one
// nearby. It does not wait for the door: the caller does, as the two doors are judged differently.
void Operation::openByTheRelease(const std::string& door, const std::string& wall, const std::string& release) {
    const auto user = bot->hero->get<usingDevicesSystem>();
    ASSERT_TRUE(bot->walkTo(aStepInside(door, wall), 0.5f));
    ASSERT_TRUE(stepUntil([&] { return user->objectToUse == at("Strongroom/" + release); }, 0.5f))
        << "the release beside the door is offered a step inside it";
    bot->use();
}

// Starts in the vault and works outwards, the vault door first and then the front door, ending in
// the front yard.
void Operation::leaveTheStrongroom() {
    const auto vaultDoor = at("Strongroom/Vault Door")->get<doorSystem>();
    const auto frontDoor = at("Strongroom/Front Door")->get<doorSystem>();
    // A function and not a stored string, so the text is read at the moment of the check, after
    // the release has changed it.
    const auto prompt = [&] { return bot->hero->get<usingDevicesSystem>()->actionText->text; };
    ASSERT_NO_FATAL_FAILURE(openByTheRelease("Vault Door", "Inner West", "Vault Release"));
    ASSERT_TRUE(stepUntil([&] { return vaultDoor->isDoorOpened(); }, 3))
        << "the release opens the vault, or keeps it open";
    EXPECT_EQ(prompt(), "The door is open") << "the release's prompt follows its door";
    picture("vault_release");
    // Two points with the same x, one on each side of the vault door, take the hero straight
    // through the opening.
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0.3f, 0, 2.4f}), 0.6f));
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0.3f, 0, -0.5f}), 0.6f)) << "through the vault's door";
    ASSERT_NO_FATAL_FAILURE(openByTheRelease("Front Door", "Front West", "Door Release"));
    // A door still swinging counts, as it need only be unlocked and no longer closed; the vault
    // door above is awaited until fully open.
    ASSERT_TRUE(stepUntil([&] { return !frontDoor->locked && !frontDoor->isDoorClosed(); }, 2))
        << "the front door's release unlocks and opens it";
    picture("door_release");
    ASSERT_TRUE(bot->walkTo(at("Strongroom")->pointToWorld({0, 0, -8}), 1)) << "out at the front door";
}

// Runs up the gap between the strongroom and the warehouse, then stands there for the given number
// of seconds.
void Operation::runUpTheWestSide(float wait) {
    const auto bounds = [](const std::string& path) { return at(path)->get<Collider>()->bounds(); };
    const Bounds warehouse = bounds("Grounds/Warehouse[1]");
    // The middle of the gap: a strongroom wall whose outer face is at x = -10 and a warehouse
    // ending at x = -16 give -13.
    const float westSide = (bounds("Strongroom/West").min.x + warehouse.max.x) / 2;
    const float frontYard = at("Strongroom")->pointToWorld({0, 0, -8}).z;
    // Both corners share the same x: the first lines the hero up in the front yard, so that the
    // second leg runs straight along the gap without cutting a corner.
    for (const Vec3 corner : {Vec3{westSide, 0, frontYard}, Vec3{westSide, 0, warehouse.min.z}})
        ASSERT_TRUE(bot->runTo(corner)) << "stuck at " << bot->hero->position().x << " " << bot->hero->position().z
                                        << " on the way to " << corner.x << " " << corner.z;
    picture("west_side");
    stepSeconds(wait);
}

void Operation::getIntoTheCar() {
    const Ref<SceneObject> body = at("Yard/Car/Body");
    // Two units to the side in the car's own space, so the spot stays by the same door however the
    // car is turned.
    ASSERT_TRUE(bot->walkTo(body->pointToWorld({-2, 0, 0}), 0.8f)) << "by the driver's door";
    bot->use();
    ASSERT_TRUE(stepUntil([&] { return body->get<vehicleHUDManager>()->isVehicleBeingDriven(); }, 2));
}

// Looks for the object itself and not for a path, since the scout's path changes once he sits in
// the car. Callers must therefore fetch him before he gets in.
bool Operation::aboard(Ref<SceneObject> scout) {
    return at("Yard/Car")->get<IKDrivingSystem>()->getPassengerSceneObjectList().contains(scout);
}

void Operation::takeTheCar() {
    const Ref<SceneObject> scout = at("Strongroom/Scout/Character"); // his path goes with him into the car
    ASSERT_NO_FATAL_FAILURE(getIntoTheCar());
    // The long limit leaves him time to come up on foot after the player is already seated.
    ASSERT_TRUE(stepUntil([&] { return aboard(scout); }, 15))
        << "the scout, who followed the player, takes the seat beside him";
    // A player waits in the car for him, as the panel asks: the panel tells him at once that the way out is next.
    ASSERT_TRUE(stepUntil([&] { return stepsDone("Getaway") == stepNumber("Car", "Getaway"); }, 0.5f))
        << "the car is taken as he sits down, where it stands";
    picture("car");
}

// The order is the name of a button in the scout's row of the allies menu. The same key opens and
// closes the menu, so it must be closed on entry, and it is closed again on return.
void Operation::orderTheScout(const std::string& order) {
    const std::string canvas = "Players/Player 1/Managers/Canvas/";
    ASSERT_TRUE(Input::cursorLocked()) << "in play a click only turns the view, so a key opens the menu";
    bot->press("F5");
    step(5);
    ASSERT_TRUE(at(canvas + "Allies")->isActive());
    ASSERT_FALSE(Input::cursorLocked()) << "the open menu frees the pointer for its buttons";
    ASSERT_TRUE(bot->tap(canvas + "Allies/List/New Friend List Element 1/" + order));
    step(3);
    bot->press("F5");
    step(2);
    ASSERT_FALSE(at(canvas + "Allies")->isActive());
    EXPECT_TRUE(Input::cursorLocked());
}

// The panel shows the win over the whole cut-in, which lasts for a slow reader to notice it and read it.
void Operation::watchTheWin(Ref<pauseOrResumePlayerControllerAndCameraSystem> closing, Ref<SceneObject> body) {
    constexpr float wordsPerSecond = 2;     // a slow reader's pace
    constexpr float secondsToNotice = 1.5f; // to see that the panel has come, and look at it
    const auto getaway = missionAt("Getaway");
    const auto& steps = getaway->objectiveInfoList;
    // The last step in the list carries the winning text that the panel is compared with below.
    const auto& win = steps[steps.size() - 1];
    // A line that is missing counts as not shown, so the loop can ask on every frame.
    const auto lineShown = [](const Ref<Text>& line) { return line && line->object->isActive(); };
    constexpr int patienceFrames = 60 * framesPerSecond; // far longer than a cut-in
    int framesPlayed = 0;
    int framesShown = 0;
    // A camera that passes close by the point it looks at swings round to it and shows whatever stands beside it:
    // turned in the gateway to look back at the gate, it showed a post from a few metres.
    const auto flight = at("Closing/Flight")->get<cameraWaypointSystem>();
    constexpr float nearestLook = 6; // m
    // Starts at infinity so that the first distance measured replaces it; legs that look at no
    // point leave it alone.
    float nearest = infinity;
    // Ends with the cut-in or at the limit of 60 * 60 = 3600 frames, so a cut-in that never ends
    // fails at the check after the loop and does not hang the test.
    for (; closing->playerComponentsPaused && framesPlayed < patienceFrames; ++framesPlayed) {
        step(1);
        const int leg = flight->currentWaypointIndex;
        // The index is tested against the list's size before the leg is read, as it may not point
        // at a leg on every frame.
        if (leg < flight->waypointList.size() && flight->waypointList[leg]->usePointToLook)
            nearest = std::min(nearest, distance(flight->currentCameraTransform->position(),
                                                 flight->waypointList[leg]->pointToLook->position()));
        if (lineShown(getaway->currentObjectiveNameText) && lineShown(getaway->currentObjectiveDescriptionText))
            ++framesShown;
        // Frame 240, four seconds in; the counter passes it once, so there is one picture.
        if (framesPlayed == 4 * framesPerSecond) {
            picture("closing");
            EXPECT_LT(body->get<RigidBody>()->velocity().length(), 0.5f) << "the car has braked to a stop on the road";
        }
    }
    ASSERT_FALSE(closing->playerComponentsPaused) << "the closing cut-in ends";
    EXPECT_GE(nearest, nearestLook) << "from the point that the camera looks at";
    EXPECT_EQ(getaway->currentObjectiveNameText->text, win.objectiveName);
    EXPECT_EQ(getaway->currentObjectiveDescriptionText->text, win.objectiveDescription);
    const std::string words = win.objectiveName + " " + win.objectiveDescription;
    // Words are counted as spaces plus one. Eleven spaces make 12 words, which take 12 / 2 + 1.5 =
    // 7.5 seconds, or 450 frames on screen.
    const float readingSeconds = float(std::ranges::count(words, ' ') + 1) / wordsPerSecond + secondsToNotice;
    // One frame of slack: in a cut-in of 500 frames the lines must show for at least 499.
    EXPECT_GE(framesShown, framesPlayed - 1) << "from the frame after the completion to the end of the cut-in";
    EXPECT_GE(float(framesShown) / framesPerSecond, readingSeconds);
    EXPECT_FALSE(getaway->objectiveInfoPanel->isActive()) << "the panel goes with the cut-in";
}

// Starts with the hero at the wheel, as takeTheCar leaves him. The drive ends when the getaway
// reports itself complete, not when the car reaches the point it is aimed at.
void Operation::driveOut() {
    const Ref<SceneObject> body = at("Yard/Car/Body");
    // At full throttle, as a player who has not thought about the way out drives at the gate.
    const auto getaway = missionAt("Getaway");
    ASSERT_TRUE(bot->driveUntil(body, at("Yard/Scout Aboard/Way Out")->position(), [&] {
        return getaway->objectiveComplete;
    })) << "out through the gate: a win";
    const auto closing = at("Closing")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    // The cut-in must be running before watchTheWin is called, because its loop counts frames just
    // while the player is paused.
    ASSERT_TRUE(stepUntil([&] { return closing->playerComponentsPaused; }, 1)) << "the closing cut-in runs";
    const Ref<SceneObject> pauseButton = at("Players/Player 1/Managers/Menus/Pause Button");
    EXPECT_FALSE(pauseButton->isActive());
    ASSERT_NO_FATAL_FAILURE(watchTheWin(closing, body));
    stepSeconds(0.5f);
    picture("after_closing");
    EXPECT_EQ(onTheMap("Objective"), std::set<std::string>{})
        << "once the mission is won no step is left on the compass or the minimap";
    EXPECT_TRUE(at("Players/Player 1/Managers/Vehicle HUD")->isActive()) << "he still drives";
    EXPECT_FALSE(body->get<carController>()->braking) << "the brake, held for the cut-in, lets go";
    EXPECT_FALSE(at("Players/Player 1/Managers/Canvas/Player HUD")->isActive()) << "the walking HUD stays away";
    EXPECT_TRUE(pauseButton->isActive()) << "the pause button is back";
    // Asked for after the last step of play, so that faults during the closing cut-in are counted
    // too.
    EXPECT_EQ(Json(drive("stats"))["faults"], 0);
    // Printed for the reader of the log; no limit is checked on these figures.
    fmt::print("loaded in {:.0f} ms; at most {} draw calls and {} triangles in a picture\n", loadMs, mostDrawCalls,
               mostTriangles);
}

} // namespace game
