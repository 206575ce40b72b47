/*
 * Walks a character up to interactive objects and checks how they are picked, prompted for, used
 * and left again. The usual path is to set an object within reach, let some steps run so that it
 * enters the user's list, press E, and then read the prompt, the camera, the motor or the object
 * itself. A second press ends the longer uses, and what was moved, hidden or switched for them
 * must then be as it was before. Distances matter throughout: an object about one unit from the
 * origin is in reach, and one moved nine units off is not.
 */
#include "foundation/devices/device_string_action.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/examine_object_system.h"
#include "foundation/devices/move_camera_to_device.h"
#include "foundation/devices/move_device_to_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/events/simple_event_system.h"
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "inventory/pickups/pick_up_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

// Both references are read from the character by the member initialisers, so the base class must
// already have built the player when they run.
class Devices : public PlayerOnFloor {
protected:
    // The four steps let the new object be noticed and the pick be made again, so that a test can
    // read the list and the prompt as soon as this returns.
    Ref<SceneObject> place(const std::string& name, Vec3 position) {
        const auto device = spawn("devices/" + name, position);
        step(4);
        return device;
    }
    // The wait outlasts the moves of camera or object that a press can start, so callers may check
    // final places straight away. A test that needs the middle of such a move calls press itself.
    void use() {
        press("E");
        stepSeconds(0.7f);
    }

    Ref<usingDevicesSystem> user = character->get<usingDevicesSystem>();
    Ref<playerController> motor = character->get<playerController>();
};

TEST_F(Devices, TheNearestIsLabelledOutlinedAndUsed) {
    // A decoy: it carries the tag and a trigger but none of the device components. The list size
    // of 2 below shows that it is not taken for a device.
    make(R"({"tag": "device", "components": {"SphereCollider": {"trigger": true}}})");
    const auto far = place("terminal", {-1, 0, 1.2f});
    // The switch is 1.0 from the player (0.6 and 0.8) and the terminal about 1.56 (1 and 1.2), so
    // the switch must win although it came second.
    const auto near = place("switch", {0.6f, 0, 0.8f});
    EXPECT_EQ(user->deviceList.size(), 2);
    EXPECT_TRUE(near->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_FALSE(far->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_TRUE(user->getCurrentIconButtonState());
    EXPECT_EQ(user->keyText->text + user->objectNameText->text, "[E]Switch");

    // One device leaving must not take the prompt away while another is still in reach.
    far->moveBy(Vec3::forward * 9);
    step(4);
    EXPECT_TRUE(user->touchButton->isActiveSelf());
    use();
    EXPECT_EQ(user->actionText->text, "Turn off");

    // A destroyed device never moves out of reach, so the list has to notice by itself that the
    // object is gone.
    destroy(near);
    step(3);
    EXPECT_FALSE(user->getCurrentIconButtonState());
}

// The label keeps its texts as written; the prompt and the message panel show them in the chosen language.
TEST_F(Devices, ThePromptAndItsMessagesSpeakTheChosenLanguage) {
    constexpr int french = 3; // its place in the list of language files
    // The choice is stored before the languages object is spawned, so that it is there to be read
    // from that object's first step.
    Preferences::setInt("language_selected", french);
    spawn("front/languages");
    const auto device = place("switch", {0.6f, 0, 0.8f});
    EXPECT_EQ(user->actionText->text + " / " + user->objectNameText->text, "Allumer / Interrupteur");
    use();
    EXPECT_EQ(user->actionText->text, "Éteindre");
    EXPECT_EQ(device->get<deviceStringAction>()->getDeviceAction(), "Turn off");
    user->checkShowObjectMessage("You have been seen.", 0);
    EXPECT_EQ(user->interactionMessageText->text, "On t'a vu.");
}

// Each pickup's own use calls removeDeviceFromList, so the list shrinks while a hold is working
// through it. Going by plain indexes over the changing list would skip entries; the final empty
// list shows that none was left behind.
TEST_F(Devices, HoldingTakesEveryPickupEvenAsTheyLeaveTheList) {
    user->holdButtonToTakePickupsAround = true;
    for (int i = 0; i < 4; ++i) {
        make(R"({"template": "devices/device", "components": {"pickUpObject": {"amount": 3, "pickUpOption": "button"},
            "electronicDevice": {"useOnlyForTrigger": true,
                                 "functionToUseDevice": [[".", "removeDeviceFromList"]]}}})");
    }
    step(4);
    EXPECT_EQ(user->objectNameText->text, "Device x 3");
    // A short hold takes one of the four, and the longer hold after it takes the remaining three.
    press("E", 10);
    EXPECT_EQ(user->deviceList.size(), 3);
    press("E", 40);
    EXPECT_TRUE(user->deviceList.empty());
}

// Each digit of inUse is usingDevice at one moment, in the order given beside the field. "0100"
// thus reads: idle on entering, in use after the first press, idle after the second, and still
// idle on leaving. "1110" differs from "1111" in that leaving ends the use.
TEST_F(Devices, WhenEachKindIsInUse) {
    const struct {
        std::string fields, inUse; ///< After entering, a press, another press, and leaving.
    } cases[] = {
        {"", "1111"},
        {R"("useOnlyForTrigger": true)", "0100"},
        {R"("useFreeInteraction": true)", "1110"},
        {R"("useOnlyForTrigger": true, "deviceCanBeUsed": false)", "0000"},
    };
    for (const auto& [fields, inUse] : cases) {
        // No position is given, so the device appears where the player stands and is entered at
        // once. The devices of earlier rounds have been moved nine units off and no longer compete
        // for the press.
        const auto device =
            make(R"({"template": "devices/device", "components": {"electronicDevice": {)" + fields + "}}}");
        std::string seen;
        const auto note = [&] {
            step(4);
            seen += device->get<electronicDevice>()->usingDevice ? "1" : "0";
        };
        note();
        for (int i = 0; i < 2; ++i) {
            press("E");
            note();
        }
        device->moveBy(Vec3::forward * 9);
        note();
        EXPECT_EQ(seen, inUse) << fields;
    }
}

TEST_F(Devices, ATerminalTakesTheCameraAndGivesItBack) {
    const auto home = camera->parent();
    const auto terminal = place("terminal", {0, 0, 1.2f});
    // Without "setCurrentUser", as when pickups are taken all at once.
    terminal->send("activateDevice");
    // Walking back is tried while the terminal is in use. The same 45 steps give the camera time
    // to arrive, and the character must not have moved by more than 0.05.
    press("S", 45);
    EXPECT_TRUE(isNear(camera->position(), terminal->find("View")->position()));
    EXPECT_TRUE(isNear(character->position(), {}, 0.05f));
    EXPECT_FALSE(character->find("Model")->isActive());

    use();
    EXPECT_EQ(camera->parent(), home);
    // A local position of zero under the old parent means that the camera came back to its exact
    // place, not merely near it.
    EXPECT_TRUE(isNear(camera->localPosition(), {}));
    EXPECT_TRUE(user->getCurrentIconButtonState());
    // The same input as before now has to move the player, which shows that control was handed
    // back as well as the camera.
    press("S", 45);
    EXPECT_LT(character->position().z, -0.5f);
}

TEST_F(Devices, ALooseDeviceGoesBackAsItWas) {
    for (const bool smooth : {true, false}) {
        // The shelf is shifted and turned so that local and world places differ. Turned by 90
        // degrees, the child's (-1, 1, -4) becomes (-4, 1, 1), and the shelf's 4 along x brings it
        // to (0, 1, 1), right before the player. A return that mixed up the two spaces would end
        // elsewhere.
        const auto shelf = make(R"({"position": [4, 0, 0], "rotation": [0, 90, 0], "children": [
            {"template": "devices/examinable", "position": [-1, 1, -4], "components": {
                "RigidBody": {"useGravity": false}, "moveDeviceToCamera": {"objectHasActiveRigidbody": true}}}]})");
        const auto device = shelf->children()[0];
        const Vec3 start = device->position();
        device->get<moveDeviceToCamera>()->smoothCameraMovement = smooth;
        step(4);

        use();
        // A body left to the physics would fight the move towards the camera, so it is kinematic
        // for the time of the examination and gets its old state back below.
        EXPECT_TRUE(device->get<RigidBody>()->isKinematic());
        EXPECT_EQ(device->layer(), layerNamed("Examine"));
        // One notch backwards is turned before the object is put down, so the return starts from a
        // changed distance.
        drive("wheel -1");
        stepSeconds(0.5f);
        EXPECT_TRUE(isNear(device->localPosition(), {0, 0, 0.9f}));

        use();
        EXPECT_TRUE(isNear(device->position(), start)) << smooth;
        EXPECT_FALSE(device->get<RigidBody>()->isKinematic());
        EXPECT_EQ(device->layer(), ignoreRaycastLayer);
        // Removed at once, so that the next round's press finds the new device alone.
        destroyNow(shelf);
    }
}

TEST_F(Devices, ZoomKeepsATurnAndADeviceCaughtOnItsWayBackKeepsItsHome) {
    const auto device = make(R"({"template": "devices/examinable", "position": [0, 1, 1], "components": {
        "RigidBody": {"useGravity": false}, "moveDeviceToCamera": {"objectHasActiveRigidbody": true}}})");
    step(4);
    use();
    const Quat turned = Quat::euler(0, 80, 0);
    // The turn is set directly, and the zoom that follows must change the distance without easing
    // the rotation back.
    device->setLocalRotation(turned);
    for (int i = 0; i < 10; ++i) {
        drive("wheel 1");
        // Steps between the notches let each one be read as a separate turn of the wheel.
        step(2);
    }
    stepSeconds(0.5f);
    EXPECT_LT(angleBetween(device->localRotation(), turned), 0.1f);
    EXPECT_TRUE(isNear(device->localPosition(), {0, 0, 0.45f}));

    // Five steps are too few for the return to finish, so the next use catches the device in
    // mid-air. Had it taken that place for its home, the last check would find it short of (0, 1,
    // 1).
    press("E", 5);
    use();
    EXPECT_TRUE(motor->isUsingDevice());
    use();
    EXPECT_TRUE(isNear(device->position(), {0, 1, 1}));
}

TEST_F(Devices, ADeviceIsForgottenByAUserWhoLeavesWhileItGoesBack) {
    const auto device = place("examinable", {0, 1, 1});
    // Staying comes first, because the round in which the user leaves takes the device off the
    // list and no further use could follow.
    for (const bool leaves : {false, true}) {
        use();
        press("E");
        // The player is moved while the device is still on its way back, so the device has to
        // settle whether he is in reach once it arrives.
        if (leaves) character->moveBy(Vec3::right * 2.2f);
        stepSeconds(1);
        EXPECT_EQ(user->existInDeviceList(device), !leaves);
        EXPECT_EQ(user->getCurrentIconButtonState(), !leaves);
    }
}

TEST_F(Devices, PressesAndDragsDoNotOutlastAnExamination) {
    const auto box = place("puzzle_box", {0, 1, 1});
    const auto examined = box->get<examineObjectSystem>();
    // The box has not been taken up yet, so reporting a face must not advance the sequence of
    // presses.
    examined->checkExaminePlaceInfo(box->find("Face/Red"));
    EXPECT_EQ(examined->currentPlacePressedIndex, 0);

    use();
    // The button is never released. Ending the examination must clear the drag by itself, or the
    // next one would begin with the box already being dragged.
    drive("key Mouse0 down");
    step(2);
    EXPECT_TRUE(examined->touching);
    use();
    EXPECT_FALSE(examined->touching);
}

TEST_F(Devices, PassingAnotherDeviceLeavesThePickItsLabelAndOutline) {
    const auto picked = place("switch", {0, 0, 0.8f});
    const auto other = place("switch", {1.4f, 0, 0});
    // Both devices are set to record their use, so a use that reached the wrong one would show.
    for (const auto device : {picked, other})
        device->get<deviceStringAction>()->setUsingDeviceState = true;
    use();
    EXPECT_TRUE(picked->get<deviceStringAction>()->usingDevice);
    EXPECT_FALSE(other->get<deviceStringAction>()->usingDevice);

    // The device that leaves was never the pick, and its going must not reset what belongs to the
    // one still picked.
    other->moveBy(Vec3::right * 9);
    step(4);
    EXPECT_TRUE(user->isCurrentDeviceToUseFound(picked));
}

TEST_F(Devices, ThePickByTheScreensCentreCountsDepthAsPixelsAndHasALimit) {
    const auto ahead = place("device", {0, 0, 1});
    const auto beside = place("device", {0, 0, 1});
    // Sets up one contest and picks at once, with no step between, so nothing moves before the
    // choice. The first device lies on the camera's axis at the given depth; the second is the
    // given number of pixels to the right of the centre, at depth 5.
    const auto pickAmong = [&](float depthAhead, float pixelsBeside) {
        ahead->setPosition(camera->pointToWorld({0, 0, depthAhead}));
        const Vec3 centre = user->mainCamera->viewportToScreen({0.5f, 0.5f, 5});
        beside->setPosition(user->mainCamera->screenToWorld(centre + Vec3::right * pixelsBeside));
        user->getclosestDevice();
        return user->objectToUse;
    };
    user->getClosestDeviceToCameraCenter = user->useMaxDistanceToCameraCenter = true;
    // At depth 40 the device on the axis loses to one 10 pixels aside, and at depth 8 it wins.
    // With 40 against 30 both are beyond the limit, so the pick is null and the outline of the
    // former pick goes out.
    EXPECT_EQ(pickAmong(40, 10), beside);
    EXPECT_EQ(pickAmong(8, 10), ahead);
    EXPECT_FALSE(pickAmong(40, 30));
    EXPECT_FALSE(ahead->get<outlineObjectSystem>()->isOutlineActive());
}

TEST_F(Devices, TheViewRayPicksAPartUntilTheDeviceIsLeft) {
    const auto closet = make(R"({"template": "devices/device", "position": [0, 0, 1],
        "components": {"deviceStringAction": {"useRaycastToDetectDeviceParts": true}},
        "children": [{"name": "Drawer", "components": {"BoxCollider": {}, "simpleEventSystem": {},
            "deviceStringAction": {"deviceName": "Drawer", "useTransformForStringAction": true,
                "useSeparatedTransformForEveryView": true,
                "transformForThirdPerson": ".", "transformForFirstPerson": "."}}, "position": [0, 0, 0.2]}]})");
    const auto drawer = closet->find("Drawer");
    drawer->setLayer(layerNamed("Default"));
    // Six units wide and high, the drawer's collider is met by the view ray from behind the player
    // as well as from his eyes.
    drawer->get<BoxCollider>()->setSize({6, 6, 0.2f});
    // The first round looks from third person and the second from first person. The V at the end
    // of each round brings the view back to where it started.
    for (int view = 0; view < 2; ++view) {
        stepSeconds(1);
        EXPECT_EQ(user->objectNameText->text, "Drawer") << view;
        press("V");
    }
    use();
    EXPECT_TRUE(drawer->get<simpleEventSystem>()->activated);

    // The closet goes from 1 to 2.3 units away: out of reach, though the large drawer still fills
    // the view. A press that still reached the drawer would switch its event off again.
    closet->moveBy(Vec3::forward * 1.3f);
    step(4);
    use();
    EXPECT_TRUE(drawer->get<simpleEventSystem>()->activated);
}

TEST_F(Devices, ATerminalEndsItsOwnUseAndKeepsTheCamerasHomeThroughUnpairedCalls) {
    const auto home = camera->parent();
    const auto terminal = place("terminal", {0, 0, 1.2f});
    const auto mover = terminal->get<moveCameraToDevice>();
    mover->setCurrentPlayer(character);
    // The leading false has nothing to give back, and the second true finds the camera already
    // taken. If it stored the camera's parent again, the device would be remembered as home and
    // the last call would leave the camera there.
    for (const bool state : {false, true, true, false})
        mover->moveCamera(state);
    EXPECT_EQ(camera->parent(), home);

    use();
    // The switch is 0.7 away and the terminal 1.2, so it would win a new pick. The terminal must
    // end its own use instead of sending the press to whatever is nearest.
    const auto nearer = place("switch", {0.7f, 0, 0});
    terminal->get<electronicDevice>()->stopUseDeviceToPlayer();
    EXPECT_FALSE(motor->isUsingDevice());
    EXPECT_FALSE(nearer->get<simpleEventSystem>()->activated);
}

TEST_F(Devices, ATerminalCanLeaveItsUserUnderTheCameraWithASetView) {
    const auto terminal = place("terminal", {0.5f, 0, 1.2f});
    const auto mover = terminal->get<moveCameraToDevice>();
    mover->alignPlayerWithCameraPositionOnStopUseDevice = mover->setPlayerCameraRotationOnExit = true;
    // The yaw comes from one transform and the pitch from another, as the camera rig and its pivot
    // turn separately. Together, 90 and -20 degrees look along +x and slightly upwards, about
    // (0.94, 0.34, 0).
    mover->playerCameraTransformThirdPerson = make(R"({"rotation": [0, 90, 0]})");
    mover->playerPivotTransformThirdPerson = make(R"({"rotation": [-20, 0, 0]})");
    use();
    use();
    // The height is dropped from the comparison, because the player stands on the floor beneath
    // the view point.
    EXPECT_TRUE(isNear(character->position(), terminal->find("View")->position().withY(0), 0.05f));
    EXPECT_TRUE(isNear(camera->forward(), Quat::euler(-20, 90, 0) * Vec3::forward, 0.05f));
}

} // namespace
} // namespace game
