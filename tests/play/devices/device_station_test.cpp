/*
 * Plays the using of devices from the hero's side: surfaces underfoot, first-person camera sway,
 * the choice between nearby devices, examining an object, trigger events and touch buttons. A test
 * begins with startAt, which opens a station and refreshes the references that the helpers and
 * checks rely on. The helpers then drive input and let game time pass, and the results are read
 * from the scene and from the prompt's texts.
 */
#include "foundation/devices/using_devices_system.h"
#include "foundation/events/event_trigger_system.h"
#include "foundation/feedback/foot_step_manager.h"
#include "hud/outline_object_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/camera_sway.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

class DeviceStation : public YardPlayerTest {
protected:
    /// At that point of a station, facing +z.
    void startAt(Vec3 point, const std::string& stationName = "Devices") {
        // Opening the station comes first, since the two lookups after it must find the player of
        // the game now running.
        openStation(stationName, point, 2);
        player = at("Players/Player 1");
        user = hero->get<usingDevicesSystem>();
    }
    /// Forward, to that z of the station.
    void walkTo(float z) {
        // The key may already be down from the caller; it is up on return even when the hero did
        // not arrive, which is reported with the z that was missed.
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= z; })) << z;
        drive("key W up");
        step(2);
    }
    // The wait gives the view or a held object time to settle before it is measured.
    void pressAndWait(const std::string& key) {
        press(key);
        stepSeconds(0.7f);
    }
    // This overload hides the base's `click`, which takes a point, so the call has to name the
    // base class.
    void click(Ref<SceneObject> stud) { YardPlayerTest::click(stud->position()); }
    // The measuring steps the game through the callback, so a call also moves the scene on and the
    // order of calls matters.
    float swayOver(float length) {
        return cameraSway(eye, length, [this] { step(); });
    }
    std::string examineHelp() const { return player->find("**/Examine Help/Label")->get<Text>()->text; }

    // Both are empty until startAt fills them, and need filling again after a relaunch.
    Ref<SceneObject> player;
    Ref<usingDevicesSystem> user;
};

TEST_F(DeviceStation, ThePathSoundsEachSurfaceAndEndsInATriggerBox) {
    startAt({-7, 0, -10});
    const auto finish = station->find("Finish")->get<eventTriggerSystem>();
    List<std::string> heard;
    drive("key W down");
    // The surface is noted at each check of the walk. `addOnce` keeps the order of first meeting,
    // so many steps on gravel leave one entry, and a surface missed or met out of turn fails the
    // comparison.
    EXPECT_TRUE(stepUntil([&] {
        heard.addOnce(hero->get<footStepManager>()->currentSurfaceName);
        return finish->eventTriggered;
    }));
    EXPECT_EQ(heard.items, (std::vector<std::string>{"Concrete", "Gravel", "Metal", "Wood", "Grass", "Water"}));
}

TEST_F(DeviceStation, InFirstPersonTheViewBobsTiltsAndQuakesHarderFromNearby) {
    startAt({0, 0, -14}, "Head Bob");
    pressAndWait("V");
    EXPECT_EQ(swayOver(0.2f), 0);
    drive("key W down");
    EXPECT_GT(swayOver(0.6f), 0.2f);

    walkTo(-5.5f);
    stepSeconds(0.3f);
    // Kept as the measure for the nearby quake at the end; the 2.5 s and the exact 0 that follow
    // show this one is over before the jump.
    const float fromAfar = swayOver(1.5f);
    EXPECT_GT(fromAfar, 0.3f);
    stepSeconds(2.5f);
    EXPECT_EQ(swayOver(0.2f), 0);

    press("Space");
    EXPECT_NEAR(swayOver(0.3f), 3, 0.5f);
    EXPECT_GT(swayOver(2), 4);

    walkTo(-1.5f);
    // The key is held before the jump so that the hero leaps forward; walkTo then carries on and
    // lets go of it.
    drive("key W down");
    press("Space");
    walkTo(4.5f);
    stepSeconds(0.8f);
    // Relative to the first quake: 0.4 from afar asks for more than 0.6 here.
    EXPECT_GT(swayOver(1), fromAfar * 1.5f);
}

TEST_F(DeviceStation, TheNearerDeviceIsOfferedAndTheTerminalHoldsTheView) {
    startAt({-0.2f, 0, -8});
    const auto terminal = station->find("Terminal");
    const auto reticle = player->find("**/Rope Reticle")->get<Image>();
    // Remembered before the terminal takes the camera, to check later that the camera is given
    // back to the same parent.
    const auto home = eye->parent();
    walkTo(-4.2f);
    // Both devices are within reach, yet the outline and the prompt go to the terminal alone.
    EXPECT_EQ(user->deviceList.size(), 2);
    EXPECT_TRUE(terminal->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_FALSE(station->find("Switch")->get<outlineObjectSystem>()->isOutlineActive());
    EXPECT_EQ(user->keyText->text + user->objectNameText->text, "[E]Terminal");

    pressAndWait("E");
    const Vec3 stood = hero->position();
    // Keys that could move the hero or change the view are tried while the terminal is in use; S,
    // tried here in vain, moves the hero again once it is let go.
    for (const auto* key : {"S", "Space", "Q", "V", "Mouse1", "G"})
        press(key, 10);
    EXPECT_TRUE(isNear(hero->position(), stood, 0.02f));
    EXPECT_TRUE(isNear(eye->position(), terminal->find("View")->position()));
    EXPECT_FALSE(reticle->isEnabled());

    pressAndWait("E");
    EXPECT_EQ(eye->parent(), home);
    EXPECT_TRUE(isNear(eye->localPosition(), {}));
    EXPECT_TRUE(reticle->isEnabled());
    press("S", 45);
    EXPECT_LT(hero->position().z, stood.z - 0.5f);
}

TEST_F(DeviceStation, ThePuzzleBoxOpensOnlyInOrderTurnsZoomsAndGoesBack) {
    startAt({5, 0, -8});
    const auto box = station->find("Puzzle Box");
    const Vec3 home = box->position();
    // Clicks the studs in turn, then tells whether the lid's hinge has left its rest rotation.
    const auto opensBy = [&](std::initializer_list<const char*> studs) {
        for (const auto* stud : studs)
            click(box->find("Face")->find(stud));
        return box->find("Hinge")->localRotation() != Quat::identity;
    };
    walkTo(-4.3f);
    pressAndWait("E");
    EXPECT_FALSE(opensBy({"Red", "Blue"}));
    EXPECT_EQ(user->interactionMessageText->text, "The studs spring back.");
    // Shows that a wrong stud clears the progress: had the earlier Red still counted, Green and
    // Blue would now complete the order.
    EXPECT_FALSE(opensBy({"Green", "Blue"}));
    EXPECT_TRUE(opensBy({"Red", "Green", "Blue"}));

    // The same mouse move is made first with the button up, then held. The free move has to come
    // first, while the box is still unturned.
    for (const bool held : {false, true}) {
        if (held) drive("key Mouse0 down");
        step(2);
        drive("mouse by 80 0");
        step(3);
        EXPECT_EQ(box->localRotation() != Quat::identity, held);
    }
    drive("key Mouse0 up");
    const Vec3 viewpoint = eye->position();
    drive("wheel 1");
    stepSeconds(0.5f);
    EXPECT_TRUE(isNear(box->localPosition(), {0, 0, 0.7f}));
    // The wheel moves the box towards the eye, not the camera towards the box.
    EXPECT_TRUE(isNear(eye->position(), viewpoint));

    pressAndWait("Backspace");
    EXPECT_TRUE(isNear(box->position(), home));
    EXPECT_TRUE(user->getCurrentIconButtonState());
}

TEST_F(DeviceStation, APadExaminesTooAndTheHelpNamesItsButtons) {
    startAt({5, 0, -4.3f});
    const auto box = station->find("Puzzle Box");
    // Each state lasts 0.4 s, so the press is seen and its effect can play out before the next
    // input.
    const auto pressPad = [&](int button) {
        for (const auto* state : {"down", "up"}) {
            drive("pad button {} {}", button, state);
            stepSeconds(0.4f);
        }
    };
    pressAndWait("E");
    EXPECT_TRUE(examineHelp().ends_with("[E] Put down")) << examineHelp();
    pressAndWait("E");

    constexpr int buttonX = 2, buttonY = 3;
    drive("pad axis 0 0");
    stepSeconds(2);
    pressPad(buttonY);
    EXPECT_TRUE(examineHelp().ends_with("[Y] Put down")) << examineHelp();
    // The middle stud is not the first.
    drive("mouse at 640 360");
    pressPad(buttonX);
    EXPECT_EQ(user->interactionMessageText->text, "The studs spring back.");
    // A wrong stud does not end the examining: the box stays a child of the camera until Y puts it
    // back under the station.
    EXPECT_EQ(box->parent(), eye);
    pressPad(buttonY);
    EXPECT_EQ(box->parent(), station);
}

TEST_F(DeviceStation, TheTriggerBoxRunsItsEventsInOrderAndOnce) {
    startAt({0, 0, -9}, "Trigger Box");
    // One digit each for red, amber, green and the gate: "1101" means red and amber lit, green
    // dark and the gate still there.
    const auto lit = [&] {
        std::string shown;
        for (const auto* part : {"Red/Lit", "Amber/Lit", "Green/Lit", "Gate"})
            shown += station->find(part)->isActive() ? "1" : "0";
        return shown;
    };
    walkTo(-6.5f);
    EXPECT_EQ(lit(), "0001");
    // Each state must follow within 0.8 s of the one before, and the gate goes last.
    for (const auto* expected : {"1001", "1101", "1111", "1110"})
        EXPECT_TRUE(stepUntil([&] { return lit() == expected; }, 0.8f)) << expected;

    const auto lamp = station->find("Red/Lit");
    // The lamp is put out by hand before the box is crossed again, so a second run of the events
    // would show as a lit lamp.
    lamp->setActive(false);
    press("S", 60);
    walkTo(6);
    EXPECT_FALSE(lamp->isActive());
}

TEST_F(DeviceStation, TheTouchButtonAppearsAtADeviceAndUsesIt) {
    settings.touch = true;
    relaunch();
    startAt({1, 0, -8});
    const auto button = user->touchButton;
    EXPECT_FALSE(button->isActive());

    hero->moveBy(Vec3::forward * 4);
    step(10);
    // Worked out once, so that the finger goes down and up at the same whole pixel.
    const std::string point = fmt::format("{} {}", roundToInt(button->position().x), roundToInt(button->position().y));
    for (const auto* phase : {"down", "up"}) {
        drive("touch 0 {} {}", phase, point);
        step(3);
    }
    EXPECT_TRUE(station->find("Beacon")->isActive());
}

TEST_F(DeviceStation, OnTouchAnExaminedObjectHasButtonsToZoomAndRead) {
    settings.touch = true;
    relaunch();
    startAt({5, 0, -4.3f});
    const auto use = [&](const std::string& button) {
        tap("Players/Player 1/Managers/Canvas/Touch Panel/" + button);
        stepSeconds(1.5f);
    };
    const auto buttons = player->find("**/Examine Buttons");
    const auto box = station->find("Puzzle Box");
    const auto boxDistance = [&] { return distance(box->position(), eye->position()); };
    step(10);
    EXPECT_FALSE(buttons->isActive());

    use("More Buttons/Activate Device");
    // The distance before any zoom: Closer must shorten it by more than 5 cm, and Farther must
    // bring it back to within 2 cm.
    const float held = boxDistance();
    use("Examine Buttons/Closer");
    EXPECT_LT(boxDistance(), held - 0.05f);
    use("Examine Buttons/Farther");
    EXPECT_NEAR(boxDistance(), held, 0.02f);
    use("Examine Buttons/Read");
    EXPECT_TRUE(user->interactionMessageText->object->isActive());

    // The button that picked the box up also puts it down, and the examine buttons go with it.
    use("More Buttons/Activate Device");
    EXPECT_FALSE(buttons->isActive());
}

} // namespace
} // namespace game
