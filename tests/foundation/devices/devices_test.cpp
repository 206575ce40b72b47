#include "foundation/devices/electronic_device.h"
#include "foundation/devices/examine_object_system.h"
#include "foundation/devices/move_device_to_camera.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/motor/player_controller.h"
#include "hud/outline_object_system.h"
#include "inventory/pick_up_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"
#include "support/player_on_floor.h"

namespace game {
namespace {

class Devices : public PlayerOnFloor {
protected:
    Ref<SceneObject> place(const std::string& name, Vec3 position) {
        const auto device = spawn("devices/" + name, position);
        step(4);
        return device;
    }
    void use() {
        press("E");
        stepSeconds(0.7f);
    }
    void click(Ref<SceneObject> stud) {
        const Vec3 point = user->mainCamera->worldToScreen(stud->position());
        drive("mouse at {} {}", roundToInt(point.x), roundToInt(point.y));
        press("Mouse0");
    }

    Ref<usingDevicesSystem> user = character->get<usingDevicesSystem>();
    Ref<playerController> motor = character->get<playerController>();
};

TEST_F(Devices, TheNearestIsLabelledOutlinedAndUsed) {
    make(R"({"tag": "device", "components": {"SphereCollider": {"trigger": true}}})");
    const auto far = place("terminal", {-1, 0, 1.2f});
    const auto near = place("switch", {0.6f, 0, 0.8f});
    EXPECT_EQ(user->deviceList.size(), 2);
    EXPECT_TRUE(near->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_FALSE(far->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_TRUE(user->getCurrentIconButtonState());
    EXPECT_EQ(user->keyText->text + user->objectNameText->text, "[E]Switch");

    far->moveBy(Vec3::forward * 9);
    step(4);
    EXPECT_TRUE(user->touchButton->isActiveSelf());
    use();
    EXPECT_EQ(user->actionText->text, "Turn off");

    destroy(near);
    step(3);
    EXPECT_FALSE(user->getCurrentIconButtonState());
}

TEST_F(Devices, HoldingTakesEveryPickupEvenAsTheyLeaveTheList) {
    user->holdButtonToTakePickupsAround = true;
    for (int i = 0; i < 4; ++i) {
        make(R"({"template": "devices/device", "components": {"pickUpObject": {"amount": 3},
            "electronicDevice": {"useOnlyForTrigger": true,
                                 "functionToUseDevice": [[".", "removeDeviceFromList"]]}}})");
    }
    step(4);
    EXPECT_EQ(user->objectNameText->text, "Device x 3");
    press("E", 10);
    EXPECT_EQ(user->deviceList.size(), 3);
    press("E", 40);
    EXPECT_TRUE(user->deviceList.empty());
}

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
    press("S", 45);
    EXPECT_TRUE(isNear(camera->position(), terminal->find("View")->position()));
    EXPECT_TRUE(isNear(character->position(), {}, 0.05f));
    EXPECT_FALSE(character->find("Model")->isActive());

    use();
    EXPECT_EQ(camera->parent(), home);
    EXPECT_TRUE(isNear(camera->localPosition(), {}));
    EXPECT_TRUE(user->getCurrentIconButtonState());
    press("S", 45);
    EXPECT_LT(character->position().z, -0.5f);
}

TEST_F(Devices, ALooseDeviceGoesBackAsItWas) {
    for (const bool smooth : {true, false}) {
        const auto shelf = make(R"({"position": [4, 0, 0], "rotation": [0, 90, 0], "children": [
            {"template": "devices/examinable", "position": [-1, 1, -4], "components": {
                "RigidBody": {"useGravity": false}, "moveDeviceToCamera": {"objectHasActiveRigidbody": true}}}]})");
        const auto device = shelf->children()[0];
        const Vec3 start = device->position();
        device->get<moveDeviceToCamera>()->smoothCameraMovement = smooth;
        step(4);

        use();
        EXPECT_TRUE(device->get<RigidBody>()->isKinematic());
        EXPECT_EQ(device->layer(), layerNamed("Examine"));
        drive("wheel -1");
        stepSeconds(0.5f);
        EXPECT_TRUE(isNear(device->localPosition(), {0, 0, 0.9f}));

        use();
        EXPECT_TRUE(isNear(device->position(), start)) << smooth;
        EXPECT_FALSE(device->get<RigidBody>()->isKinematic());
        EXPECT_EQ(device->layer(), ignoreRaycastLayer);
        destroyNow(shelf);
    }
}

TEST_F(Devices, ThePuzzleBoxOpensOnlyInOrderAndTurnsByDragging) {
    const auto box = place("puzzle_box", {0, 1, 1});
    use();
    for (const auto* stud : {"Red", "Blue"})
        click(box->find("Face")->find(stud));
    EXPECT_EQ(user->interactionMessageText->text, "The studs spring back.");
    for (const auto* stud : {"Green", "Blue"})
        click(box->find("Face")->find(stud));
    EXPECT_EQ(box->find("Hinge")->localRotation(), Quat::identity);
    for (const auto* stud : {"Red", "Green", "Blue"})
        click(box->find("Face")->find(stud));
    EXPECT_NE(box->find("Hinge")->localRotation(), Quat::identity);

    for (const bool held : {false, true}) {
        if (held) drive("key Mouse0 down");
        step(2);
        drive("mouse by 80 0");
        step(3);
        EXPECT_EQ(box->localRotation() != Quat::identity, held);
    }
    drive("key Mouse0 up");
    press("Backspace");
    stepSeconds(0.7f);
    EXPECT_FALSE(motor->isUsingDevice());
    EXPECT_TRUE(isNear(box->position(), {0, 1, 1}));
}

} // namespace
} // namespace game
