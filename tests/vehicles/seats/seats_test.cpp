/*
 * Puts a real player into a van and takes him out again by each route: using it, ejection, a
 * throw, destruction and remote control. The van's HUD manager receives the requests, its seat
 * system keeps the list of passengers, and a counting controller records each change of the driven
 * state. Getting on and getting off are the same request, so its effect depends on whether the
 * character is already aboard. The tests compare the passenger list, the driven flag and that
 * count, which must agree after each route.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/player_input_manager.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/ik/ik_system.h"
#include "platform/physics/collider.h"
#include "support/player_on_floor.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/counting_controller.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/panels/vehicle_interface.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

namespace {

/// The real player on a floor, and a van 4.5 m to its right, out of reach of its trigger made of the common vehicle
/// pieces: a driver's seat, a second seat behind it, exits 1.6 m to either side.
class Seats : public PlayerOnFloor {
protected:
    Seats() {
        // The body is kinematic and without gravity, so the van stays where it is put and the
        // exits keep their places. The last line wires the state event to the counting controller,
        // so that stateChanges counts how often it fires.
        writeContent("templates/van_frame.json", R"({"name": "Van", "include": ["vehicles/core"],
            "children": [
              {"name": "Camera Rig", "children": [{"name": "Pivot", "children": [{"name": "Camera"}]}],
               "components": {"vehicleCameraController": {"currentStateName": "Third Person", "vehicleCameraStates": [{"name": "Third Person",
                   "pivotTransform": "Pivot", "cameraTransform": "Pivot/Camera", "useRotationInput": true,
                   "enabled": true, "canUnlockCursor": true}]}}},
              {"name": "Body", "position": [0, 0.8, 0], "children": [
                 {"template": "vehicles/common/seat", "name": "Back Seat", "position": [0, 0, -1]}],
               "components": {
                 "RigidBody": {"mass": 1500, "useGravity": false, "kinematic": true},
                 "BoxCollider": {"size": [1.8, 1.2, 4]}, "countingController": {},
                 "vehicleHUDManager": {"healthAmount": 100, "changeVehicleStateEvent": [[".", "changeVehicleState"]]}}}]})");
        // The seat behind is added over the frame: the fragment's list of one seat comes after the frame's own keys.
        writeContent("templates/van.json", R"({"template": "van_frame",
            "components": {"IKDrivingSystem": {"IKVehiclePassengersList": {"+": [{"Name": "Back",
              "vehicleSeatInfo": {"seatTransform": "Body/Back Seat", "leftGetOffPosition": "Body/Back Seat/Exit Left",
                                  "rightGetOffPosition": "Body/Back Seat/Exit Right", "getOffDistance": 2}}]}}}})");
        van = spawn("van", {4.5f, 0, 0});
        core = van->find("Body")->get<vehicleHUDManager>();
        seats = van->get<IKDrivingSystem>();
        step();
        // The vehicle camera's own set-up is not under test: give it the state that it would have chosen.
        const auto rig = van->find("Camera Rig")->get<vehicleCameraController>();
        // This follows the first step, so that the camera controller's own start does not
        // overwrite it.
        rig->currentState.pivotTransform = van->find("Camera Rig/Pivot");
        rig->currentState.cameraTransform = van->find("Camera Rig/Pivot/Camera");
    }

    // Lets `who`, or the player's character when none is given, use the vehicle for one frame: the
    // first call gets on and the next gets off. It returns the position after that frame, which
    // after getting off is where the rider was put.
    Vec3 use(Ref<SceneObject> who = nullptr) {
        if (!who) who = character;
        core->setCurrentPassenger(who);
        core->activateDevice();
        step();
        return who->position();
    }

    // A box 0.4 m wide and 3 m high, centred on the given point; placed on an exit, it blocks that
    // side.
    Ref<SceneObject> wall(Vec3 at) {
        return make(R"({"components": {"BoxCollider": {"size": [0.4, 3, 1]}}, "position": [)" +
                    fmt::format("{}, {}, {}", at.x, at.y, at.z) + "]}");
    }

    // The counter sits on the van's body beside the HUD manager; getting on and off once brings
    // stateChanges to 2.
    Ref<countingController> controller() const { return core->object->get<countingController>(); }

    Ref<SceneObject> van;
    Ref<vehicleHUDManager> core;
    Ref<IKDrivingSystem> seats;
};

TEST_F(Seats, APlayerTakesTheDriversSeatAndRides) {
    use();
    // Comparing the whole list shows both that he is aboard and that no seat was filled twice.
    ASSERT_EQ(seats->getPassengerSceneObjectList(), List<Ref<SceneObject>>{character});
    EXPECT_TRUE(core->isVehicleBeingDriven());
    EXPECT_EQ(controller()->stateChanges, 1);
    EXPECT_EQ(core->getCurrentDriver(), character);
    // He hangs under the van's body, so that he moves with it.
    EXPECT_EQ(character->parent(), core->object);
    EXPECT_TRUE(isNear(character->position(), van->find("Body/Driver Seat")->position(), 0.01f));
    EXPECT_TRUE(character->get<IKSystem>()->driving);
    EXPECT_TRUE(character->get<playerController>()->isPlayerDriving());

    const auto hud = at("Player/Managers")->get<menuPause>()->getHUDInfoManager();
    EXPECT_TRUE(hud->vehicleHUD->isActive()) << "the HUD swaps";
    EXPECT_FALSE(hud->playerHUD->isActive());
    EXPECT_EQ(hud->currentVehicleHUDManager, core);
}

// Hidden from the computer's characters, the driver is nobody to them; a held panel once took its look from nobody.
TEST_F(Seats, ADriverHiddenFromTheComputersCharactersStillTurnsAHeldPanel) {
    seats->hidePlayerFromNPCs = true;
    use();
    // The driver reads as empty although somebody drives, so code that needs the real rider cannot
    // rely on this call.
    EXPECT_FALSE(core->getCurrentDriver());
    const auto root = make(R"({"name": "Panel", "components": {"vehicleInterface": {"interfaceCanvas": "Canvas",
        "useInterfacePanelInfoList": true, "interfacePanelParent": "Carrier",
        "interfacePanelInfoList": [{"Name": "Card", "uiRectTransform": "Canvas/Card", "panelParent": "Canvas"}]}},
        "children": [{"name": "Carrier"}, {"name": "Canvas", "children": [{"name": "Card"}]}]})");
    const auto panel = root->get<vehicleInterface>();
    panel->HUDManager = core;
    step();
    panel->checkInterfacePanelInfoPressed(root->find("Canvas/Card"));
    // The held panel must therefore find its look input through the seated passenger.
    EXPECT_EQ(panel->playerInput, character->get<playerInputManager>());
}

TEST_F(Seats, GettingOffPutsTheRiderOnTheGroundBesideTheClearExit) {
    use();
    // Both exits are read while he is seated, before the walls and the getting off change
    // anything.
    const Vec3 left = van->find("Body/Driver Seat/Exit Left")->position();
    const Vec3 right = van->find("Body/Driver Seat/Exit Right")->position();

    wall(left);
    // The new wall needs to be in the physics world before the exits are tested for room.
    step(2);
    const Vec3 down = use();
    // The exit gives x and z; y comes from the floor at 0, since the exit itself hangs higher, at
    // the height of the seat.
    EXPECT_TRUE(isNear(down, {right.x, 0, right.z}, 0.05f)) << "the left side is blocked; the ground is found below";
    EXPECT_FALSE(core->isVehicleBeingDriven());
    // One change for getting on and one for getting off.
    EXPECT_EQ(controller()->stateChanges, 2);
    EXPECT_EQ(character->parent(), at("Player")) << "back under his own parent";
    EXPECT_EQ(at("Player/Character"), character) << "where the scene's paths find him";
    EXPECT_TRUE(seats->getPassengerSceneObjectList().empty());

    const auto hud = at("Player/Managers")->get<menuPause>()->getHUDInfoManager();
    EXPECT_FALSE(hud->vehicleHUD->isActive());
    EXPECT_TRUE(hud->playerHUD->isActive());
}

TEST_F(Seats, UnderAGravityOfItsOwnTheRiderIsPutAtItsPreferredExitEvenWhenThatWasBlocked) {
    use();
    const Vec3 left = van->find("Body/Driver Seat/Exit Left")->position();
    wall(left);
    // A normal along +x gives the character a gravity of his own, sideways to the floor.
    character->get<gravitySystem>()->setNormal(Vec3::right);
    step(2);
    core->setCurrentPassenger(character);
    // Called without the extra frame of use(), so that the position is read before his sideways
    // gravity can move him.
    core->activateDevice();
    EXPECT_TRUE(isNear(character->position(), left, 0.01f))
        << "without the vehicle's hand-over of gravity, the ground below the clear side does not count";
}

TEST_F(Seats, TheDriverEventTellsOfAPlayerDriverGettingOnAndOff) {
    List<Ref<SceneObject>> told;
    seats->useEventOnDriverGetOn = true;
    seats->eventOnDriverGetOn.subscribe(seats, [&](Ref<SceneObject> driver) { told.add(driver); });
    use();
    // The event fires on getting off as well as on getting on, so a listener hears the same driver
    // twice.
    use();
    EXPECT_EQ(told, (List<Ref<SceneObject>>{character, character}));
}

TEST_F(Seats, ARiderWhoseExitsAreBothBlockedStaysSeated) {
    use();
    wall(van->find("Body/Driver Seat/Exit Left")->position());
    wall(van->find("Body/Driver Seat/Exit Right")->position());
    step(2);
    // This would let him off, but with both exits blocked the request is refused: he keeps his
    // seat, and the count stays at 1.
    use();
    EXPECT_TRUE(core->isVehicleBeingDriven());
    EXPECT_EQ(seats->getPassengerSceneObjectList().size(), 1);
    EXPECT_EQ(controller()->stateChanges, 1);
}

TEST_F(Seats, TheDriversSeatIsNeverGivenTwice) {
    use();
    const auto other = spawn("player/player", {-3, 0, 0})->find("Character");
    step();
    // The vector (-1, -1, -1) is the answer for "no seat", so a caller has to test for it before
    // using it as a position.
    EXPECT_EQ(seats->getPassengerGetOffPosition(other), (Vec3{-1, -1, -1}))
        << "a player always drives, and the driver's seat is taken";
    EXPECT_EQ(seats->getPassengerSceneObjectList().size(), 1);
}

TEST_F(Seats, EjectionThrowsEveryRiderOutAndStopsTheVehicle) {
    use();
    core->ejectFromVehicle();
    step();
    EXPECT_TRUE(seats->getPassengerSceneObjectList().empty());
    EXPECT_FALSE(core->isVehicleBeingDriven());
    // Getting on was the first change and the ejection the second.
    EXPECT_EQ(controller()->stateChanges, 2);
    EXPECT_FALSE(character->get<playerController>()->isPlayerDriving());
    // The passenger list is emptied, but those thrown out are remembered in a list of their own.
    EXPECT_EQ(core->previousPassengerSceneObjectList, List<Ref<SceneObject>>{character});
}

// Each thrown rider once set the driven state and fired the list, which toggles: a thrown passenger stopped a spared
// driver's vehicle, and two thrown riders left an empty vehicle driving.
TEST_F(Seats, AThrowStopsTheVehicleOnceAndOnlyWhenItsDriverGoes) {
    // Without the ragdoll the throw has to treat him as a plain body, which the last check of this
    // test relies on.
    destroyNow(character->get<ragdollActivator>());
    use();
    const auto other = spawn("player/player", {-3, 0, 0})->find("Character");
    step();
    seats->playerIsAlwaysDriver = false; // So that the second takes the back seat.
    use(other);
    ASSERT_EQ(seats->getPassengerSceneObjectList().size(), 2);
    EXPECT_EQ(controller()->stateChanges, 1) << "a passenger leaves the driven state alone";

    seats->canBeDrivenRemotely = true; // The driver is spared, as a remote driver would be.
    core->launchCharacterOnVehicleCollision(Vec3::up, 30);
    // Checked straight after the call, with no frame between: the throw updates the list at once.
    EXPECT_EQ(seats->getPassengerSceneObjectList(), List<Ref<SceneObject>>{character});
    EXPECT_TRUE(core->isVehicleBeingDriven());
    EXPECT_EQ(controller()->stateChanges, 1) << "nobody thrown held the driver's seat";

    // The second player gets back on, so that the next throw has two riders to remove in one pass.
    use(other);
    seats->canBeDrivenRemotely = false;
    core->launchCharacterOnVehicleCollision(Vec3::up, 30);
    EXPECT_TRUE(seats->getPassengerSceneObjectList().empty()) << "none is skipped";
    EXPECT_FALSE(core->isVehicleBeingDriven());
    // Two riders leave, yet the count goes from 1 to 2: the vehicle's state changes once for the
    // whole throw.
    EXPECT_EQ(controller()->stateChanges, 2) << "one change, one call";
    EXPECT_FALSE(character->get<playerController>()->getMainCollider()->isTrigger())
        << "without a ragdoll the body stays solid";
}

// The body IK reads the seats' vectors with x and z swapped. The motion tilt dies away once for each rider.
TEST_F(Seats, TheVehiclesMotionAndKnocksReachEachRidersBody) {
    use();
    const auto other = spawn("player/player", {-3, 0, 0})->find("Character");
    step();
    seats->playerIsAlwaysDriver = false;
    use(other);
    const auto& driver = *seats->IKVehiclePassengersList[0];
    const auto& back = *seats->IKVehiclePassengersList[1];

    seats->addCollisionForceDirectionToPassengers = true;
    seats->extraCollisionForceAmount = {2, 1, 1};
    seats->setCollisionForceDirectionToPassengers({1, 2, 3});
    // The amounts are applied before the swap: (1, 2, 3) times (2, 1, 1) is (2, 2, 3), and
    // swapping x and z gives (3, 2, 2). Swapping first would give (6, 2, 1).
    EXPECT_EQ(driver.currentSeatShake, (Vec3{3, 2, 2}));
    EXPECT_EQ(back.currentSeatShake, (Vec3{3, 2, 2}));

    seats->addAngularDirectionToPassengers = true;
    seats->vehicleStabilitySpeed = 6; // A tenth of what is left, each time, in a frame of 1/60 s.
    seats->extraAngularDirectioAmount = {1, 2, 1};
    seats->setNewAngularDirection({1, 1, 0});
    step();
    // The direction (1, 1, 0) times (1, 2, 1) is (1, 2, 0), swapped to (0, 2, 1). One tenth is
    // gone when the driver is served, which leaves (0, 1.8, 0.9).
    EXPECT_TRUE(isNear(driver.currentAngularDirection, {0, 1.8f, 0.9f}, 1e-4f));
    // The tilt is shared, so the second rider gets it after a second decay: 0.9 x 0.9 = 0.81 of
    // (0, 2, 1).
    EXPECT_TRUE(isNear(back.currentAngularDirection, {0, 1.62f, 0.81f}, 1e-4f));
}

TEST_F(Seats, TheCameraGlidesIntoTheRigUnlessTheLevelStartsInTheVehicle) {
    use();
    EXPECT_GT(camera->localPosition().length(), 0.01f) << "on its way, for half a second";
    stepSeconds(0.5f);
    EXPECT_LT(camera->localPosition().length(), 1e-3f);
    // He gets off, and the second that follows lets the camera come to rest before the other way
    // of starting is tried.
    use();
    stepSeconds(1);

    seats->startGameInThisVehicle = true;
    seats->playerForVehicle = character;
    // Clearing this makes the seat system run its start-of-level check again on the next frame.
    seats->checkIfPlayerStartInVehicle = false; // As on the level's first frame.
    step();
    ASSERT_TRUE(core->isVehicleBeingDriven());
    EXPECT_LT(camera->localPosition().length(), 1e-3f) << "in place at once";
}

TEST_F(Seats, TheCursorIsNotFreedWhileThePlayerMenuIsOpen) {
    use();
    const auto menu = at("Player/Managers")->get<menuPause>();
    // The van's camera state allows a free cursor, so the open menu is what stands in the way
    // here.
    menu->playerMenuActive = true;
    // A refusal shows twice: in the returned value and in the flag, which stays false.
    EXPECT_FALSE(seats->setUnlockCursorState(true));
    EXPECT_FALSE(seats->cursorUnlocked);
    menu->playerMenuActive = false;
    EXPECT_TRUE(seats->setUnlockCursorState(true));
    EXPECT_TRUE(seats->cursorUnlocked);
}

TEST_F(Seats, AVanishedRiderOnlyFreesItsSeat) {
    use();
    // The character is gone at once, without getting off, so the seat system still has an entry
    // for him when the ejection starts.
    destroyNow(character);
    core->ejectFromVehicle();
    EXPECT_TRUE(seats->getPassengerSceneObjectList().empty());
    // The seat must be free again, or nobody could take it later.
    EXPECT_TRUE(seats->IKVehiclePassengersList[0]->vehicleSeatInfo.seatIsFree);
    EXPECT_FALSE(core->isVehicleBeingDriven());
}

TEST_F(Seats, DestructionWithARiderAboardThrowsItOutAndSwitchesTheVehicleOff) {
    // With this set, destruction takes the rider out first; the test of a wreck below leaves it
    // alone and keeps him in the list.
    seats->ejectPlayerWhenDestroyed = true;
    use();
    core->destroyVehicle();
    step();
    EXPECT_TRUE(controller()->disabled);
    EXPECT_TRUE(seats->vehicleDestroyed);
    EXPECT_FALSE(character->get<playerController>()->isPlayerDriving());
    // Being thrown from the wreck must not kill him.
    EXPECT_TRUE(character->get<health>()->healthAmount > 0);
}

TEST_F(Seats, AFirstPersonRiderOfAWreckKeepsItsEntryButGetsItsCameraBack) {
    const auto rig = at("Player/Camera Rig")->get<playerCamera>();
    rig->activateFirstPersonCamera();
    // Half a second for the change of view to finish before the camera's place is noted.
    step(30);
    // Noted before he gets on, because boarding moves the camera from here into the vehicle's rig.
    const Ref<Transform> home = rig->getCameraTransform();
    use();
    ASSERT_FALSE(camera->isInside(home)) << "the driver's camera went into the vehicle's rig";
    core->destroyVehicle();
    step();
    // He stays listed as a passenger, so the camera's return does not depend on his getting off.
    EXPECT_EQ(seats->getPassengerSceneObjectList().size(), 1);
    EXPECT_TRUE(camera->isInside(home)) << "or the wreck's removal would take the camera with it";
}

TEST_F(Seats, ARemoteDriverDrivesFromWhereItStandsAndLetsGoOfTheVehicleOutsideItsTrigger) {
    // Read before control is taken, as the place where he has to remain.
    const Vec3 standing = character->position();
    seats->setCanBeDrivenRemotelyState(true);
    // This bypasses use(): the driver is set directly, with no walk to the van and no press.
    seats->setDriverExternally(character);
    step();
    EXPECT_TRUE(core->isVehicleBeingDriven());
    EXPECT_TRUE(seats->isBeingDrivenRemotely);
    EXPECT_TRUE(isNear(character->position(), standing, 0.05f)) << "only control and camera go to the vehicle";
    EXPECT_FALSE(seats->passengerComponentsList[0]->passengerPhysicallyOnVehicle);

    const auto devices = character->get<usingDevicesSystem>();
    // As he already drives, this request ends the remote control instead of seating him.
    use();
    EXPECT_FALSE(core->isVehicleBeingDriven());
    EXPECT_FALSE(seats->canBeDrivenRemotely) << "back to its start value";
    // He stands outside the van's trigger, so no leaving of it would later take the van off his
    // list of usable devices; letting go has to do that.
    EXPECT_FALSE(devices->existInDeviceList(core->object));
}

} // namespace
} // namespace game
