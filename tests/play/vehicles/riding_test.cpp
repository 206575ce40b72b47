/*
 * Plays a van through getting in and out, menus, ejection, self-destruction, removal of the wreck
 * and remote driving, checking seat, HUD and driver state after each. Both fixtures share one van
 * template, which must be written as content before a scene names it, and settle its camera rig
 * once the scene is open. Riding puts the character in the seat, while RemoteDriving leaves it
 * standing and takes over the van from afar. Waits are counted in steps after a key press and in
 * seconds for the countdown and the fading wreck.
 */
#include "devices/effects/audio_clip_bip.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/motor/player_controller.h"
#include "movement/remote/override_element_control_system.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/panels/vehicle_hud_info.h"
#include "vehicles/panels/vehicle_interface.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

/// Stands in for a driving controller: it only knows whether it is driven and whether it was switched off.
class ridingTestController : public Component {
public:
    bool driven = false;
    bool disabled = false;

    // Toggles instead of setting, so the flag is right only while the event fires once for getting
    // in and once for getting out.
    void changeVehicleState() { driven = !driven; }
    void disableVehicle() { disabled = true; }
};

// Registration by name lets the template's changeVehicleStateEvent find changeVehicleState on this
// component.
COMPONENT(ridingTestController, STATE(driven, disabled), METHODS(changeVehicleState, disableVehicle));

namespace {

/// A van made of the common vehicle pieces, with a beeper and a dashboard switch.
const char* const vanTemplate = R"({"name": "Van", "include": ["vehicles/core"],
            "children": [
              {"name": "Camera Rig", "components": {"vehicleCameraController": {"currentStateName": "Third Person", "vehicleCameraStates": [{"name": "Third Person",
                   "pivotTransform": "Pivot", "cameraTransform": "Pivot/Camera", "useRotationInput": true,
                   "enabled": true, "canUnlockCursor": true}]}}, "children": [
                {"name": "Pivot", "position": [0, 2, 0], "children": [{"name": "Camera", "position": [0, 0, -7]}]}]},
              {"name": "Body", "position": [0, 0.8, 0],
               "components": {
                 "RigidBody": {"mass": 1500, "useGravity": false, "kinematic": true},
                 "BoxCollider": {"size": [1.8, 1.2, 4]}, "ridingTestController": {},
                 "vehicleHUDManager": {"vehicleName": "Van", "healthAmount": 100, "boostAmount": 100,
                   "changeVehicleStateEvent": [[".", "changeVehicleState"]],
                   "selfDestructDelay": 2, "ejectPassengerOnSelfDestruct": true, "vehicleInterfaceManager": "Dash"}},
               "children": [
                 {"name": "Shell", "scale": [1.8, 1.2, 4],
                  "components": {"MeshRenderer": {"mesh": "cube", "materials": [{"color": "#3f7fd8"}]}}},
                 {"name": "Beeper", "components": {"SoundSource": {}, "audioClipBip": {"playRate": 0.5,
                   "soundClip": "click"}}},
                 {"name": "Dash", "components": {"vehicleInterface": {"interfaceCanvas": "Screen", "HUDManager": "..",
                   "interfaceElementList": [{"Name": "Lights", "uiElement": "Screen/Lights", "eventSendValues": true,
                                             "containsBool": true, "disableWhenVehicleOff": true}]}},
                  "children": [{"template": "ui/canvas", "name": "Screen", "children": [
                    {"template": "ui/toggle", "name": "Lights",
                     "components": {"Toggle": {"onValueChanged": [["../..", "vehicleInterface.checkPressedUIElememt",
                                                                   "."]]}}}]}]}]}]})";

/// Until the vehicle camera picks its state itself, the one it would pick.
void settleRig(Ref<SceneObject> rigObject) {
    const auto rig = rigObject->get<vehicleCameraController>();
    // A rig that has already chosen its camera is left alone, so calling this again changes
    // nothing.
    if (rig->currentState.cameraTransform) return;
    // The same paths and cursor setting as the template's Third Person state; a change there has
    // to be repeated here.
    rig->currentState.pivotTransform = rigObject->find("Pivot");
    rig->currentState.cameraTransform = rigObject->find("Pivot/Camera");
    rig->currentState.canUnlockCursor = true;
}

/// The real player on a yard floor beside a van made of the common vehicle pieces, played by keys alone.
/// KEEP_RIDING_PICTURES=FOLDER keeps a picture of each moment worth looking at.
class Riding : public PlayTest {
protected:
    void SetUp() override {
        writeContent("templates/van.json", vanTemplate);
        openObjects(R"([{"template": "managers"}, {"template": "sky/morning"},
            {"template": "yard/box", "name": "Ground", "position": [0, -0.5, 0], "scale": [60, 1, 60],
             "with": {"colour": "#9aa3b5"}},
            {"template": "player/player", "name": "Player"},
            {"template": "van", "name": "Van", "position": [2.6, 0, 1]}])");
        character = at("Player/Character");
        core = at("Van/Body")->get<vehicleHUDManager>();
        // The rig gets a second to choose its own state before settleRig fills in for it.
        stepSeconds(1);
        settleRig(at("Van/Camera Rig"));
    }

    void keep(const std::string& name) {
        if (const char* folder = std::getenv("KEEP_RIDING_PICTURES")) drive("shot {}/{}.png", folder, name);
    }

    // Looked up on each call through the pause menu, so no reference to it is kept between steps.
    Ref<vehicleHUDInfo> hud() const { return at("Player/Managers")->get<menuPause>()->getHUDInfoManager(); }
    // Goes by the driving system's passenger list, which is independent of the van's own driven
    // flag; tests check both.
    bool seated() const { return core->getIKDrivingSystem()->getPassengerSceneObjectList().contains(character); }

    Ref<SceneObject> character;
    Ref<vehicleHUDManager> core;
};

TEST_F(Riding, TheUseKeySeatsThePlayerAndSwapsTheHUDAndGetsItOffOnTheClearSide) {
    press("E");
    step(40);
    ASSERT_TRUE(seated());
    EXPECT_TRUE(core->isVehicleBeingDriven());
    // Shows that the HUD manager's event really reached the controller, beyond the manager's own
    // record of being driven.
    EXPECT_TRUE(core->object->get<ridingTestController>()->driven);
    EXPECT_TRUE(hud()->vehicleHUD->isActive());
    EXPECT_FALSE(hud()->playerHUD->isActive());
    keep("seated");

    // A wall by the driver's left exit: the player comes out on the right.
    make(R"({"name": "Wall", "position": [1, 1.5, 1], "components": {"BoxCollider": {"size": [0.3, 3, 3]}}})");
    // The wall covers x 0.85 to 1.15 and the van's left side is at 1.7, which leaves a gap of
    // 0.55. The steps let the new collider take effect before the exit is chosen.
    step(2);
    press("E");
    step(40);
    EXPECT_FALSE(seated());
    EXPECT_FALSE(core->isVehicleBeingDriven());
    // Read from the seat's own exit marker, so the check still holds if the van or its seat is
    // moved.
    const Vec3 right = at("Van/Body/Driver Seat/Exit Right")->position();
    EXPECT_NEAR(character->position().x, right.x, 0.3f);
    EXPECT_TRUE(hud()->playerHUD->isActive());
    EXPECT_FALSE(hud()->vehicleHUD->isActive());
    keep("off_on_the_right");
}

TEST_F(Riding, TheDriverOpensTheControlsMenuFreesTheCursorAndFlipsAPanelSwitch) {
    press("E");
    step(30);
    press("J");
    step(2);
    EXPECT_TRUE(hud()->vehicleControlsMenu->isActive());
    // Asserted, not merely expected, because the next line reads the first entry.
    ASSERT_EQ(hud()->actionList.size(), 3) << "self-destruct, controls menu and free cursor are marked for it";
    EXPECT_EQ(hud()->actionList[0]->find("Key/Text")->get<Text>()->text, "K");
    keep("controls_menu");
    // The same key closes the menu again.
    press("J");
    step(2);
    EXPECT_FALSE(hud()->vehicleControlsMenu->isActive());

    const auto dash = at("Van/Body/Dash")->get<vehicleInterface>();
    // Switches the panel on directly, so the toggle can be tapped whatever state getting in left
    // it in.
    dash->enableOrDisableInterface(true);
    press("LeftAlt");
    step(2);
    // Also holds when the van does not allow its cursor to be freed; only a permitted but ignored
    // request fails.
    EXPECT_TRUE(core->cursorUnlocked || !core->canUnlockCursor);
    tap("Van/Body/Dash/Screen/Lights");
    step(2);
    // The tap changes the Toggle, whose onValueChanged event hands that toggle to the
    // vehicleInterface, and the new value ends up in the element's record.
    EXPECT_TRUE(dash->interfaceElementList[0]->currentBoolValue);
    keep("panel_switch");
}

TEST_F(Riding, TheDriverEjects) {
    press("E");
    step(30);
    press("X");
    step(30);
    EXPECT_FALSE(seated());
    EXPECT_FALSE(core->isVehicleBeingDriven());
    // The character's own controller must agree that the ride is over, or it would be out of the
    // seat but still count as driving.
    EXPECT_FALSE(character->get<playerController>()->isPlayerDriving());
    keep("ejected");
}

TEST_F(Riding, SelfDestructionLeavesThePlayerAndItsCameraWhole) {
    press("E");
    step(30);
    ASSERT_TRUE(seated());
    press("K");
    step(2);
    EXPECT_TRUE(core->selfDestructionActivated);
    // Checked two steps after the key, while the 2 second countdown from the template is still
    // running.
    EXPECT_FALSE(seated()) << "riders are thrown out at the start of the countdown";
    const auto beeper = at("Van/Body/Beeper")->get<audioClipBip>();
    EXPECT_TRUE(beeper);
    // Goes 0.2 seconds past the delay, so the blast has happened by the time it is checked.
    stepSeconds(core->selfDestructDelay + 0.2f);
    EXPECT_TRUE(core->destroyed);
    keep("blast");
    // The fade time is read from the van before the wait, since the van is gone afterwards.
    stepSeconds(core->timeToFadePieces + 5.5f);
    EXPECT_FALSE(at("Player")->find("**/Main Camera") == nullptr);
    // The scene has one van, so finding no HUD manager means that the whole wreck was removed.
    EXPECT_EQ(tryLine("find vehicleHUDManager")["objects"].size(), 0) << "the wreck faded away";
    keep("after_the_wreck");
}

TEST_F(Riding, AWreckSeatsNobodySoThePlayerOutlivesItsRemoval) {
    // Wrecks the empty van at once, without a countdown or a rider to throw out.
    core->destroyVehicle();
    step(2);
    ASSERT_TRUE(core->destroyed);
    // Away and back, so that the player's device detector finds the wreck again.
    const Vec3 beside = character->position();
    // Moves 20 to the side and waits there, so that coming back counts as a new approach.
    character->setPosition(beside + Vec3{-20, 0, 0});
    step(10);
    character->setPosition(beside);
    step(10);
    press("E");
    step(40);
    EXPECT_FALSE(seated());
    stepSeconds(core->timeToFadePieces + 5.5f);
    // Has to hold before the next check means anything: a player surviving a wreck that is still
    // there would prove nothing.
    ASSERT_EQ(tryLine("find vehicleHUDManager")["objects"].size(), 0) << "the wreck faded away";
    EXPECT_TRUE(character) << "the player was not removed with it";
    // Catches use of a removed object that was reported as a fault without stopping the play.
    EXPECT_THAT(world->troubles().faultTexts, testing::IsEmpty());
}

/// The yard's player, who can take control of what it looks at, before the van.
class RemoteDriving : public YardPlayerTest {};

TEST_F(RemoteDriving, TheTakeControlKeyDrivesTheVanFromWhereThePlayerStands) {
    writeContent("templates/van.json", vanTemplate);
    // The marker says that it may be taken over.
    openFloor(R"({"template": "van", "name": "Van", "position": [0, 0, 6],
                  "overrides": {"Body": {"components": {"objectToOverrideSystem": {}}}}})");
    settleRig(at("Van/Camera Rig"));
    const auto core = at("Van/Body")->get<vehicleHUDManager>();
    const auto remote = hero->get<overrideElementControlSystem>();
    // Recorded before taking over, to show afterwards that the body has not moved.
    const Vec3 standing = hero->position();
    // Tilts the view down towards the van, because the key acts on what the player looks at.
    drive("mouse by 0 -40");
    step(30);
    press("R");
    ASSERT_TRUE(stepUntil([&] { return remote->usingOverride; }, 3));
    // The override flag comes first; the van gets another 60 steps to take on its driver.
    step(60);
    EXPECT_TRUE(core->isVehicleBeingDriven());
    EXPECT_TRUE(core->getIKDrivingSystem()->isBeingDrivenRemotely);
    EXPECT_TRUE(isNear(hero->position(), standing, 0.1f));
    // The controller counts as driving although the body is outside the van, so the player's state
    // and its place must be checked separately.
    EXPECT_TRUE(hero->get<playerController>()->isPlayerDriving());
    EXPECT_FALSE(hero->isInside(core->object)) << "its body stays where it is";
}

} // namespace
} // namespace game
