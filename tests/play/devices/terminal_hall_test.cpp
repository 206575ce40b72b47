#include "camera/rig/player_camera.h"
#include "devices/cameras/security_camera.h"
#include "devices/flashlight/flashlight.h"
#include "devices/hacking/hack_terminal.h"
#include "devices/hiding/hide_character_fixed_place_system.h"
#include "devices/photo/camera_capture_system.h"
#include "devices/photo/camera_perspective_system.h"
#include "devices/photo/smartphone_device.h"
#include "devices/radio/radio_system.h"
#include "foundation/motor/player_controller.h"
#include "inventory/manager/inventory_manager.h"
#include "platform/storage/files.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "weapons/firing/player_weapon_system.h"
#include "devices/padlock/padlock_system.h"
#include "devices/terminals/access_terminal.h"
#include "devices/terminals/computer_device.h"
#include "foundation/devices/electronic_device.h"
#include "foundation/devices/using_devices_system.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/yard_player_test.h"

namespace game {
namespace {

/// The ratio of the lighter colour's brightness to the darker's, 1 to 21, as the eye weighs them.
float contrastOf(Color one, Color other) {
    const auto brightness = [](Color colour) {
        const auto linear = [](float value) {
            return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
    };
    const auto [darker, lighter] = std::minmax(brightness(one), brightness(other));
    return (lighter + 0.05f) / (darker + 0.05f);
}

/// Whether a text reads on that colour behind it by its letters' own colour: a dark outline round pale letters on a
/// pale ground leaves them hard to read.
bool standsOut(const Text& text, Color behind) {
    constexpr float readable = 3; // the least contrast for large letters
    return contrastOf(text.color, behind) >= readable;
}

/// The vault's terminal hall, played by keys, mouse and touch.
class TerminalHall : public YardPlayerTest {
protected:
    TerminalHall() { sceneName = "vault"; }
    /// At that point of the hall, facing +z.
    void startAt(Vec3 point, float secondsToSettle = 2) {
        openStation("Terminal Hall", point, secondsToSettle);
        player = at("Players/Player 1");
        user = hero->get<usingDevicesSystem>();
    }
    /// Forward, to that z of the hall.
    void walkTo(float z) {
        drive("key W down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).z >= z; })) << z;
        drive("key W up");
        step(2);
    }
    void use() {
        press("E");
        stepSeconds(1.2f);
    }
    void clickKey(const Ref<SceneObject>& screen, const std::string& key) {
        click(screen->find("**/" + key)->position());
        step(2);
    }
    /// A finger, or the mouse standing in for one, from one point of the screen to another.
    void swipe(Vec2 from, Vec2 by) {
        drive("mouse at {} {}", from.x, from.y);
        drive("key Mouse0 down");
        step(2);
        for (int part = 1; part <= 4; ++part) {
            drive("mouse at {} {}", from.x + by.x * part / 4, from.y + by.y * part / 4);
            step();
        }
        drive("key Mouse0 up");
        step(2);
    }
    bool lampLit(const std::string& lamp) const { return station->find(lamp + "/On")->isActive(); }
    /// The lines of a help that show, a line each, from the top down.
    static std::string shownLines(const Ref<SceneObject>& help) {
        List<Ref<Text>> shown = help->getAllInChildren<Text>();
        // Screen points count from the bottom.
        shown.sortBy([](const Ref<Text>& line) { return -line->widget()->screenRect().y; });
        std::string lines;
        for (const Ref<Text>& line : shown)
            lines += line->text + "\n";
        return lines;
    }
    Vec2 onScreen(const Ref<SceneObject>& part) const {
        return eye->get<Camera>()->worldToScreen(part->position()).xy();
    }
    /// The middle of a widget in the world as the eye sees it: its rectangle's corners carried into the world.
    Vec2 drawnMiddle(const Ref<SceneObject>& part) const {
        const Rect own = part->get<Widget>()->rect();
        Vec2 sum;
        for (const Vec2 corner : {Vec2::zero, Vec2::right, Vec2::up, Vec2::one})
            sum = sum + eye->get<Camera>()->worldToScreen(part->pointToWorld(Vec3::from(pointIn(own, corner)))).xy();
        return sum / 4;
    }
    /// A finger on the touch screen, from one point to another.
    void touchSwipe(Vec2 from, Vec2 by) {
        drive("touch 1 down {} {}", from.x, from.y);
        step(2);
        for (int part = 1; part <= 4; ++part) {
            drive("touch 1 move {} {}", from.x + by.x * part / 4, from.y + by.y * part / 4);
            step();
        }
        drive("touch 1 up {} {}", from.x + by.x, from.y + by.y);
        step(2);
    }

    /// From the bag by its Equip button, then drawn in first person.
    void drawFromBag(const std::string& name) {
        const std::string menu = "Players/Player 1/Managers/Canvas/Inventory";
        const auto bag = hero->get<inventoryManager>();
        press("I");
        step(10);
        const int slot = bag->inventoryList.indexWhere([&](const auto& held) { return held->Name == name; });
        ASSERT_GE(slot, 0) << name << " is in the bag";
        tap(fmt::format("{}/Panel/Slots/Window/Content/Inventory Object-{}", menu, slot + 1));
        step(5);
        tap(menu + "/Panel/Actions/Equip");
        step(20);
        press("I");
        step(20);
        press("V");
        stepSeconds(1);
        press("H");
        stepSeconds(1.5f);
    }
    /// Along the view's right, to that x of the hall.
    void strafeTo(float x) {
        drive("key D down");
        EXPECT_TRUE(stepUntil([&] { return station->pointToLocal(hero->position()).x >= x; })) << x;
        drive("key D up");
        step(2);
    }

    Ref<SceneObject> player;
    Ref<usingDevicesSystem> user;
};

TEST_F(TerminalHall, AWrongCodeThenTheRightOneOpensTheKeypadByMouseAndKeys) {
    startAt({-8, 0, -9});
    const auto keypad = station->find("Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    const auto screen = keypad->find("Screen/Keys");
    walkTo(-6.4f);
    use();
    ASSERT_TRUE(terminal->usingDevice);
    const Ref<SceneObject> hud = player->find("Managers/Canvas/Player HUD");
    EXPECT_FALSE(hud->isActive()) << "the walking HUD would lie across the keys of the screen that fills the view";
    for (const char* key : {"1", "2", "3", "4"})
        clickKey(screen, key);
    EXPECT_EQ(terminal->currectCode->text, "1234");
    EXPECT_FALSE(terminal->unlocked);
    EXPECT_FALSE(lampLit("Keypad Lamp"));
    // The code is scene data: its first digit by mouse, the rest by the keyboard's digits.
    clickKey(screen, terminal->code.substr(0, 1));
    for (const char digit : terminal->code.substr(1))
        press(std::string(1, digit));
    step(2);
    EXPECT_TRUE(terminal->unlocked);
    EXPECT_TRUE(lampLit("Keypad Lamp"));
    EXPECT_EQ(station->find("Hack Keypad")->get<accessTerminal>()->totalKeysPressed, 0)
        << "the digits typed into the keypad in use only";
    stepSeconds(terminal->waitDelayAfterUnlock + 1.5f);
    EXPECT_FALSE(keypad->get<electronicDevice>()->usingDevice) << "the player is let go after the delay";
    EXPECT_TRUE(hud->isActive());
    EXPECT_FALSE(user->existInDeviceList(keypad)) << "an opened keypad has nothing more to offer";
    use();
    EXPECT_FALSE(keypad->get<electronicDevice>()->usingDevice);

    // The wallpaper has turned to its unlocked colour, on which the code that opened it still reads. The state's
    // letters have turned to it too, so they stand off the wallpaper, on the screen's ground.
    ASSERT_EQ(terminal->wallPaper->color, terminal->unlockedColor);
    EXPECT_TRUE(standsOut(*terminal->currectCode, terminal->unlockedColor));
    ASSERT_EQ(terminal->stateText->color, terminal->unlockedColor);
    EXPECT_FALSE(terminal->stateText->widget()->screenRect().overlaps(terminal->wallPaper->widget()->screenRect()));
    EXPECT_TRUE(standsOut(*terminal->stateText, keypad->find("Screen/terminal")->get<Image>()->color));
}

TEST_F(TerminalHall, TheSecondKeypadIsHackedByKeysAndSwipes) {
    startAt({-5, 0, -9});
    const auto keypad = station->find("Hack Keypad");
    const auto terminal = keypad->get<accessTerminal>();
    const auto hack = keypad->find("Hack Slot")->get<hackTerminal>();
    const Ref<SceneObject> help = keypad->find("Help");
    const std::string typing = "Click the keys, or type the code.\n[E] Leave\n";
    walkTo(-6.4f);
    use();
    EXPECT_EQ(shownLines(help), typing);
    // Down is never asked, so it fails the first attempt.
    clickKey(keypad->find("Screen/Keys"), "Hack");
    ASSERT_TRUE(hack->usingPanel);
    EXPECT_EQ(shownLines(help), "Press the arrows shown, in turn, with the arrow keys or WASD.\n[E] Leave\n");
    stepSeconds(0.6f);
    // Between the middle two arrows, a little below their middle, where the red lid lies behind the panel, only the
    // panel shows.
    const Ref<SceneObject> panel = keypad->find("Hack Slot/Screen/Row");
    const Rect arrow = panel->find("2")->get<Widget>()->screenRect();
    const Vec2 between{panel->get<Widget>()->screenRect().center().x, arrow.center().y - arrow.height / 4};
    const Asset<Texture> frame = Window::capture();
    const Color drawn = frame->pixel(int(between.x), frame->height - 1 - int(between.y));
    const Color window = panel->get<RawImage>()->color;
    EXPECT_NEAR(drawn.r, window.r, 0.01f);
    EXPECT_NEAR(drawn.g, window.g, 0.01f);
    EXPECT_NEAR(drawn.b, window.b, 0.01f);
    press("DownArrow");
    ASSERT_TRUE(stepUntil([&] { return !hack->usingPanel; }, 3));
    EXPECT_EQ(shownLines(help), typing) << "once the attempt is over";
    stepSeconds(1.5f);

    clickKey(keypad->find("Screen/Keys"), "Hack");
    ASSERT_TRUE(hack->usingPanel);
    stepSeconds(0.6f);
    const List<int> row = hack->order;
    // Left and right by keys, up by a swipe; down is never asked.
    const Vec2 middle{640, 360};
    for (const int direction : row) {
        if (direction == 2)
            swipe(middle, {0, 200});
        else
            press(std::array{"LeftArrow", "RightArrow", "UpArrow"}[direction]);
        step();
    }
    EXPECT_TRUE(hack->hacked);
    step(2);
    EXPECT_TRUE(terminal->unlocked) << "the win types the code in";
    EXPECT_TRUE(lampLit("Hack Lamp"));
}

// The keypad's view says how to type its code and how to leave, in the words of the controls in use, and only while
// the keypad is used.
TEST_F(TerminalHall, TheKeypadSaysHowToTypeItsCodeAndHowToLeave) {
    for (const bool byTouch : {false, true}) {
        settings.touch = byTouch;
        relaunch();
        startAt({-8, 0, -6.4f});
        const Ref<SceneObject> keypad = station->find("Keypad");
        const Ref<SceneObject> help = keypad->find("Help");
        EXPECT_FALSE(help->isActive()) << "before it is used";
        use();
        ASSERT_TRUE(keypad->get<accessTerminal>()->usingDevice);
        if (byTouch) {
            EXPECT_EQ(shownLines(help), "Tap the keys to type the code.\nLeave by the hand button.\n");
        } else {
            EXPECT_EQ(shownLines(help), "Click the keys, or type the code.\n[E] Leave\n");
            drive("pad axis 0 0");
            step(10);
            EXPECT_EQ(shownLines(help), "The right stick moves the ring, and X presses the key in it.\n[Y] Leave\n");
            press("K");
            step(2);
            EXPECT_EQ(shownLines(help), "Click the keys, or type the code.\n[E] Leave\n") << "back on the keys";
        }
        use();
        EXPECT_FALSE(keypad->get<electronicDevice>()->usingDevice);
        EXPECT_FALSE(help->isActive()) << "once left";
    }
}

TEST_F(TerminalHall, TheComputerRefusesAWrongPasswordAndOpensForItsOwn) {
    startAt({-1, 0, -9});
    const auto computer = station->find("Computer")->get<computerDevice>();
    walkTo(-6.8f);
    const std::string placeholder = computer->currentCode->text;
    press("E");
    ASSERT_TRUE(computer->usingDevice);
    const Ref<SceneObject> hud = player->find("Managers/Canvas/Player HUD");
    EXPECT_FALSE(hud->isActive()) << "the walking HUD would lie across the keys of the screen that fills the view";
    step(int(0.3f * 60) - 4);
    press("V");
    EXPECT_EQ(computer->currentCode->text, placeholder) << "no key is typed in the first 0.3 s";
    stepSeconds(1.2f);
    for (const char* key : {"V", "A", "U", "L", "T", "Alpha8", "Return"})
        press(key);
    EXPECT_EQ(computer->currentCode->text, "Password") << "a wrong password";
    clickKey(station->find("Computer/Screen"), "v");
    for (const char* key : {"A", "U", "L", "T", "Alpha9", "Return"})
        press(key);
    EXPECT_TRUE(computer->unlocked);
    stepSeconds(1.5f);
    EXPECT_TRUE(computer->computerUnlockedContent->isActiveSelf());
    EXPECT_TRUE(lampLit("Computer Lamp"));
    press("E");
    stepSeconds(1.5f);
    ASSERT_FALSE(computer->usingDevice);
    EXPECT_TRUE(hud->isActive()) << "back once the player leaves the screen";
}

TEST_F(TerminalHall, ThePadlockTurnsBySwipesOfTouchAndMouseAndByDigitsUntilItOpens) {
    startAt({4, 0, -9});
    const auto lock = station->find("Padlock")->get<padlockSystem>();
    walkTo(-6.4f);
    use();
    ASSERT_TRUE(lock->usingDevice);
    const Ref<SceneObject> second = lock->wheels[1]->wheelTransform;
    // Swiping down raises a dial by one, up lowers it.
    touchSwipe(onScreen(second), {0, -120});

    stepSeconds(0.3f);
    EXPECT_EQ(lock->wheels[1]->currentNumber, 1);
    swipe(onScreen(second), {0, -120});
    stepSeconds(0.3f);
    swipe(onScreen(second), {0, 120});
    stepSeconds(0.3f);
    EXPECT_EQ(lock->wheels[1]->currentNumber, 1) << "down then up";
    // The code is scene data; the digit keys fill the dials from the first.
    for (const char digit : lock->correctCode) {
        press(std::string(1, digit));
        stepSeconds(0.3f);
    }
    EXPECT_TRUE(lock->unlocked);
    EXPECT_TRUE(lampLit("Padlock Lamp"));
    stepSeconds(lock->waitDelayAfterUnlock + 1);
    EXPECT_FALSE(lock->usingDevice);
}

TEST_F(TerminalHall, ThePadsStickTurnsThePadlocksDialsAndMovesBetweenThemUntilItOpens) {
    startAt({4, 0, -9});
    const auto lock = station->find("Padlock")->get<padlockSystem>();
    walkTo(-6.4f);
    use();
    ASSERT_TRUE(lock->usingDevice);
    // The driver plugs the pad in at its first use; up on the left stick turns the marked dial on, right moves on.
    for (int dial = 0; dial < lock->wheels.size(); ++dial) {
        const int digit = lock->correctCode[dial] - '0';
        drive("pad axis 1 -1");
        EXPECT_TRUE(stepUntil([&] { return lock->wheels[dial]->currentNumber == digit; }, 5)) << dial;
        drive("pad axis 1 0");
        stepSeconds(0.3f);
        if (lock->unlocked) break;
        drive("pad axis 0 1");
        step(3);
        drive("pad axis 0 0");
        step(3);
        EXPECT_EQ(lock->currentWheelIndex, dial + 1);
    }
    EXPECT_TRUE(lock->unlocked);
    EXPECT_TRUE(lampLit("Padlock Lamp"));
}

TEST_F(TerminalHall, TheConsoleSteersAndZoomsItsCameraByKeysJoystickAndButton) {
    startAt({-7.5f, 0, -2});
    const auto camera = station->find("Cameras/North Camera")->get<securityCamera>();
    const auto console = station->find("Camera Console");
    walkTo(0.2f);
    use();
    ASSERT_TRUE(camera->activated);
    EXPECT_TRUE(camera->cam->isEnabled());
    const int frames = 20;
    drive("key D down");
    step(frames);
    drive("key D up");
    step();
    // At most its sensitivity a frame, the keys' axis easing in.
    EXPECT_GT(camera->lookAngle.x, frames * camera->sensitivity / 2);
    EXPECT_LE(camera->lookAngle.x, frames * camera->sensitivity);
    const float turned = camera->lookAngle.x;

    const Vec2 stick = onScreen(console->find("**/Stick"));
    drive("mouse at {} {}", stick.x, stick.y);
    drive("key Mouse0 down");
    step(2);
    drive("mouse at {} {}", stick.x - 300, stick.y);
    step(20);
    EXPECT_LT(camera->lookAngle.x, turned - 10) << "dragged left, it turns left";
    drive("key Mouse0 up");
    step(2);
    const float released = camera->lookAngle.x;
    step(10);
    EXPECT_EQ(camera->lookAngle.x, released) << "it stops when the stick is let go";

    const Vec2 zoom = onScreen(console->find("Zoom In"));
    drive("mouse at {} {}", zoom.x, zoom.y);
    drive("key Mouse0 down");
    stepSeconds(3);
    EXPECT_NEAR(camera->cam->fieldOfView, camera->zoomLimit.x, 0.01f);
    drive("key Mouse0 up");
    step(2);
    use();
    EXPECT_FALSE(camera->cam->isEnabled());
    EXPECT_EQ(camera->cam->fieldOfView, camera->originalFov);
}

TEST_F(TerminalHall, AGuardPassesTheLockerWithoutSeeingThePlayerWhoCannotHideOnceSeen) {
    // The guard starts at the far end, walking away.
    startAt({6.6f, 0, -1.5f}, 0.3f);
    const auto locker = station->find("Locker")->get<hideCharacterFixedPlaceSystem>();
    const auto motor = hero->get<playerController>();
    const auto guard = station->find("Guard/Character");
    // From the locker's view the player's sign is the one at the bottom of the screen.
    const Ref<SceneObject> sign = player->find("Managers/Canvas/Hidden");
    use();
    ASSERT_TRUE(locker->hidingCharacter);
    EXPECT_FALSE(motor->isCharacterVisibleToAI());
    EXPECT_FALSE(motor->getMainCollider()->isEnabled());
    EXPECT_TRUE(sign->isActive());
    // Looking about turns the view within its limits.
    drive("mouse by 400 0");
    step(10);
    EXPECT_GT(locker->currentLookAngle.x, 0);
    EXPECT_LE(locker->currentLookAngle.x, locker->rangeAngleY.y);
    const float passing = 2;
    EXPECT_TRUE(stepUntil([&] { return distance(guard->position(), hero->position()) < passing; }, 40))
        << "the guard walks by";
    stepSeconds(2);
    EXPECT_FALSE(locker->characterIsDetected);
    use();
    EXPECT_FALSE(locker->hidingCharacter);
    EXPECT_TRUE(motor->isCharacterVisibleToAI());
    EXPECT_TRUE(motor->getMainCollider()->isEnabled());
    EXPECT_FALSE(sign->isActive());
    ASSERT_TRUE(stepUntil([&] { return locker->characterIsDetected; }, 40)) << "out in the open, he sees the player";
    use();
    EXPECT_FALSE(locker->hidingCharacter) << "a player who is seen cannot hide";
}

TEST_F(TerminalHall, TheRadioPlaysSkipsSeeksAndPauses) {
    startAt({-3, 0, -2});
    const auto radio = station->find("Radio")->get<radioSystem>();
    walkTo(0.2f);
    use();
    ASSERT_TRUE(radio->radioActive);
    ASSERT_EQ(radio->clips.size(), 2) << "the two songs that the build makes";
    const auto clickOn = [&](const std::string& part) {
        click(station->find("Radio/Panel/" + part)->position());
        step(2);
    };
    clickOn("Buttons/Play");
    EXPECT_TRUE(radio->playingSong);
    EXPECT_TRUE(radio->source->isPlaying());
    const std::string first = radio->currentSongNameText->text;
    clickOn("Buttons/Next");
    EXPECT_NE(radio->currentSongNameText->text, first);
    const Ref<SceneObject> knobObject = station->find("Radio/Panel/Position/Rail/Knob");
    const Vec2 knob = onScreen(knobObject);
    // Half the rail along, to the middle of the song.
    const Vec2 middle = eye->get<Camera>()->worldToScreen(knobObject->position() + knobObject->right() * 0.137f).xy();
    drive("mouse at {} {}", knob.x, knob.y);
    drive("key Mouse0 down");
    step(2);
    drive("mouse at {} {}", middle.x, middle.y);
    step(2);
    drive("key Mouse0 up");
    step(3);
    EXPECT_NEAR(radio->source->time(), radio->currentSongLength * 0.5f, radio->currentSongLength * 0.15f)
        << "dragged to the middle of the bar";
    clickOn("Buttons/Pause");
    EXPECT_TRUE(radio->songPaused);
    const float paused = radio->source->time();
    stepSeconds(1);
    EXPECT_NEAR(radio->source->time(), paused, 0.05f);
    clickOn("Buttons/Play");
    EXPECT_FALSE(radio->songPaused);
    stepSeconds(0.5f);
    EXPECT_GT(radio->source->time(), paused);
    use();
    EXPECT_FALSE(radio->playingSong) << "leaving switches it off";
}

TEST_F(TerminalHall, ThePhotoSpotBeepsQuickerAndHigherTowardItsRing) {
    startAt({-3, 0, 2});
    const auto spot = station->find("Photo Spot")->get<cameraPerspectiveSystem>();
    walkTo(4);
    ASSERT_TRUE(spot->playerInside);
    stepSeconds(0.2f);
    const float farPitch = spot->bipAudioSource->pitch;
    const float farRate = spot->soundRate;
    walkTo(4.7f);
    stepSeconds(1.2f);
    EXPECT_GT(spot->bipAudioSource->pitch, farPitch);
    EXPECT_LT(spot->soundRate, farRate);
}

TEST_F(TerminalHall, ThePhoneFollowsTheBeepsToItsPhotoWhichTheGalleryEnlargesAndDeletes) {
    startAt({-3, 0, 2});
    const auto spot = station->find("Photo Spot")->get<cameraPerspectiveSystem>();
    const auto gallery = station->find("Gallery Kiosk/Gallery")->get<cameraCaptureSystem>();
    drawFromBag("Phone");
    const auto phone = player->getInChildren<smartphoneDevice>(Search::includeHidden);
    ASSERT_TRUE(phone->isActivated) << "drawn, its screen and camera are on";
    // In first person it is drawn by the weapons' camera alone: a second view would show its screen twice.
    const int held = phone->smartphoneScreenCanvas->layer();
    List<Ref<Camera>> viewers = Camera::all();
    viewers.removeWhere([&](Ref<Camera> camera) { return camera->target || !camera->layers.contains(held); });
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->object->name(), "Weapons Camera");
    // Into the spot, where the beep rises, then onto its ring.
    walkTo(4);
    ASSERT_TRUE(spot->playerInside);
    stepSeconds(0.2f);
    const float farPitch = spot->bipAudioSource->pitch;
    walkTo(station->pointToLocal(spot->positionToStay->position()).z);
    stepSeconds(1.2f);
    EXPECT_GT(spot->bipAudioSource->pitch, farPitch);
    ASSERT_TRUE(aimAt(spot->positionToLook->position()));
    press("Mouse0");
    step(5);
    EXPECT_TRUE(spot->captureTakenCorrectly);
    EXPECT_TRUE(spot->objectToActiveList[0]->isActiveSelf()) << "its reward shows";
    gallery->checkSettings();
    ASSERT_EQ(Files::listByAge(gallery->currentSaveDataPath, ".png").size(), 1);

    // The phone put away, to the kiosk beside the spot, and its gallery.
    press("H");
    stepSeconds(1);
    strafeTo(station->pointToLocal(gallery->object->position()).x);
    walkTo(station->pointToLocal(gallery->object->position()).z - 1.2f);
    use();
    ASSERT_TRUE(gallery->galleryOpened);
    ASSERT_EQ(gallery->captureList.size(), 1);
    // Pressed where they show, as the mouse would.
    const std::string screen = "Stations/Terminal Hall/Gallery Kiosk/Gallery/";
    const std::string thumbnail = screen + "Photos/Window/Content/" + gallery->captureList[0]->slotSceneObject->name();
    tap(thumbnail);
    step(2);
    // By the mouse, where the button is drawn; its own position is its pivot, on its bottom edge.
    const Vec2 enlarge = drawnMiddle(at(screen + "Enlarge"));
    drive("mouse at {} {}", enlarge.x, enlarge.y);
    press("Mouse0");
    step(2);
    EXPECT_TRUE(gallery->expandedCaptureMenu->isActiveSelf());
    tap(screen + "Enlarged/Close");
    step(2);
    EXPECT_FALSE(gallery->expandedCaptureMenu->isActiveSelf());
    tap(screen + "Delete");
    step(2);
    EXPECT_EQ(gallery->captureList.size(), 1) << "enlarging used the choice up";
    tap(thumbnail);
    step(2);
    tap(screen + "Delete");
    step(2);
    EXPECT_TRUE(gallery->captureList.empty());
    EXPECT_TRUE(Files::listByAge(gallery->currentSaveDataPath, ".png").empty()) << "its file is gone";
}

// Away from the hall's guard, who would bring the player down before the clip is spent.
TEST_F(TerminalHall, TheFlashlightDrawnFromTheBagGoesOutWhenItsClipIsSpent) {
    openStation("Inventory Room", {0, 0, -9}, 0.5f);
    player = at("Players/Player 1");
    drawFromBag("Flashlight");
    const auto light = player->getInChildren<flashlight>(Search::includeHidden);
    const auto weapon = light->weaponManager;
    ASSERT_TRUE(light->isActivated) << "drawing it lights it";
    EXPECT_TRUE(light->mainLight->isActive());
    // A use every useEnergyRate seconds, the first at once, until the clip is empty.
    const float firstUse = light->lastTimeUsed;
    const int left = weapon->weaponSettings.clipSize;
    ASSERT_LT(left, weapon->weaponSettings.ammoPerClip) << "the first use came as it was drawn";
    const int usesLeft = (left + light->amountEnergyUsed - 1) / light->amountEnergyUsed;
    ASSERT_TRUE(stepUntil([&] { return !light->isActivated; }, light->useEnergyRate * float(usesLeft + 1)));
    EXPECT_EQ(weapon->weaponSettings.clipSize, 0);
    EXPECT_NEAR(light->lastTimeUsed - firstUse, light->useEnergyRate * float(usesLeft), 0.1f)
        << "out at the use that empties the clip";
    EXPECT_FALSE(light->isActivated);
    EXPECT_TRUE(light->reloading);
    EXPECT_FALSE(light->mainLight->isActive());
    press("R");
    EXPECT_TRUE(stepUntil([&] { return light->isActivated; }, 5)) << "back on once the clip is full again";
}

TEST_F(TerminalHall, TheFlashlightSpendsItsClipAtItsRateAndGoesOutWhenItIsEmpty) {
    startAt({0, 0, -9}, 0.5f);
    const auto light = player->getInChildren<flashlight>(Search::includeHidden);
    const auto weapon = light->weaponManager;
    // Every second two rounds of five: 3, 1, then 0, and out at the third use.
    light->useEnergyRate = 1;
    light->amountEnergyUsed = 2;
    weapon->weaponSettings.clipSize = 5;
    light->mainCameraTransform = eye;
    light->setFlashlightState(true);
    List<int> left;
    for (int use = 0; use < 3; ++use) {
        stepSeconds(light->useEnergyRate + 0.05f);
        left.add(weapon->weaponSettings.clipSize);
    }
    EXPECT_EQ(left.items, (std::vector<int>{3, 1, 0}));
    EXPECT_FALSE(light->isActivated);
    EXPECT_TRUE(light->reloading);
    EXPECT_FALSE(light->mainLight->isActiveSelf());
    light->changeLightIntensity(true);
    EXPECT_EQ(light->mainFlashlight->intensity, light->highIntensityAmount);
}

} // namespace
} // namespace game
