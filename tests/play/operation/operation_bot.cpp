#include "operation_bot.h"

#include "devices/hacking/hack_terminal.h"
#include "foundation/devices/using_devices_system.h"
#include "foundation/input/mouse_cursor_controller.h"
#include "foundation/input/player_input_manager.h"
#include "hud/cutins/pause_or_resume_player_controller_and_camera_system.h"
#include "hud/dialog/dialog_system.h"
#include "hud/missions/objective_event_system.h"
#include "inventory/stations/save_game_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/widget.h"

namespace game {

namespace {

constexpr int framesPerSecond = 60;

} // namespace

OperationBot::OperationBot(World& world, InputDevice device)
    : driver(world), device(device), walker(world, device), menus(world, device) {
    hero = walker.runner;
    mission = findObject("Mission")->get<objectiveEventSystem>();
}

bool OperationBot::tap(const std::string& path) {
    return driver.execute(fmt::format("tap \"{}\"", path))["ok"].get<bool>();
}

void OperationBot::use() {
    if (device == InputDevice::touch) return tapTouchPanel("More Buttons/Activate Device");
    press(device == InputDevice::pad ? keyName(padKey(0, PadButton::y)) : "E");
}

void OperationBot::tapTouchPanel(const std::string& control) {
    const Ref<SceneObject> panel = hero->get<playerInputManager>()->touchPanel;
    const Vec2 centre = panel->find(control)->get<Widget>()->screenRect().center();
    for (const char* phase : {"down", "up"}) {
        driver.execute(fmt::format("touch 4 {} {} {}", phase, centre.x, centre.y));
        driver.step(3);
    }
}

bool OperationBot::choose(const std::string& path) {
    if (device == InputDevice::keyboardAndMouse) return tap(path);
    try {
        menus.press(path);
        return true;
    } catch (const std::runtime_error& failure) {
        fmt::print("{}\n", failure.what());
        return false;
    }
}

void OperationBot::press(const std::string& key) {
    driver.execute(fmt::format("key {} down", key));
    driver.step(3);
    driver.execute(fmt::format("key {} up", key));
    driver.step(1);
}

bool OperationBot::waitForPlay() {
    const auto opening = findObject("Opening")->get<pauseOrResumePlayerControllerAndCameraSystem>();
    bool started = false;
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
        driver.step(1);
        started = started || opening->playerComponentsPaused;
        if (started && !opening->playerComponentsPaused && !opening->cameraDetached) return true;
    }
    return false;
}

bool OperationBot::walkTo(Vec3 place, float near, float maxSeconds) {
    return walkUntil(
        place, [&] { return distance(hero->position().withY(0), place.withY(0)) < near; }, maxSeconds);
}

bool OperationBot::runTo(Vec3 place, float near, float maxSeconds) {
    driver.execute("key LeftShift down");
    const bool arrived = walkTo(place, near, maxSeconds);
    driver.execute("key LeftShift up");
    return arrived;
}

bool OperationBot::walkUntil(Vec3 place, const std::function<bool()>& arrived, float maxSeconds) {
    if (device != InputDevice::keyboardAndMouse) return pushStickUntil(place, arrived, maxSeconds);
    return walker.moveUntil([&] { return (place - hero->position()).withY(0).normalized(); }, arrived, maxSeconds);
}

// The camera stick turns the view too slowly to circle in on a near place, so the left stick points at it from
// where the view looks, as a player on a pad or a phone steps sideways to a pickup.
bool OperationBot::pushStickUntil(Vec3 place, const std::function<bool()>& arrived, float maxSeconds) {
    for (int frame = 0; frame < maxSeconds * framesPerSecond && !arrived(); ++frame) {
        const Transform& eye = *Camera::main()->object;
        const Vec3 way = (place - hero->position()).withY(0).normalized();
        pushMoveStick(Vec2{dot(way, eye.right().withY(0).normalized()), dot(way, eye.forward().withY(0).normalized())});
        driver.step(1);
    }
    pushMoveStick(std::nullopt);
    driver.step(1);
    return arrived();
}

// A finger lands on the touch stick's centre, which it takes as its rest, and then moves out along the push.
void OperationBot::pushMoveStick(std::optional<Vec2> push) {
    if (device == InputDevice::pad) {
        const Vec2 tilt = push.value_or(Vec2::zero);
        driver.execute(fmt::format("pad axis 0 {}", tilt.x));
        driver.execute(fmt::format("pad axis 1 {}", -tilt.y)); // the pad's own axis grows backward
        return;
    }
    constexpr int finger = 1;
    constexpr float pixelsPerTilt = 70;
    const Ref<SceneObject> panel = hero->get<playerInputManager>()->touchPanel;
    const Vec2 centre = panel->find("Move Stick")->get<Widget>()->screenRect().center();
    if (!push) {
        if (std::exchange(moveFingerDown, false))
            driver.execute(fmt::format("touch {} up {} {}", finger, centre.x, centre.y));
        return;
    }
    if (!std::exchange(moveFingerDown, true)) {
        driver.execute(fmt::format("touch {} down {} {}", finger, centre.x, centre.y));
        driver.step(1);
    }
    const Vec2 at = centre + *push * pixelsPerTilt;
    driver.execute(fmt::format("touch {} move {} {}", finger, at.x, at.y));
}

// Of the devices in reach, a use goes to the nearest: where another lies as near (the chest under the key in its
// tray), the player steps up to the one he wants until it is the one offered.
bool OperationBot::walkUntilOffered(const std::string& path, float maxSeconds) {
    const Ref<SceneObject> target = findObject(path);
    const auto user = hero->get<usingDevicesSystem>();
    return walkUntil(target->position(), [&] { return user->objectToUse == target; }, maxSeconds);
}

bool OperationBot::useDevice(const std::string& path, float near) {
    const Ref<SceneObject> target = findObject(path);
    if (!walkTo(target->position(), near)) {
        fmt::print("stuck at {} {} for {} {}\n", hero->position().x, hero->position().z, target->position().x,
                   target->position().z);
        return false;
    }
    driver.step(10);
    const auto user = hero->get<usingDevicesSystem>();
    const auto offered = [&] { return user->objectToUse == target; };
    if (!offered() && !walkUntil(target->position(), offered, 3)) {
        fmt::print("{} is not offered\n", path);
        return false;
    }
    use();
    driver.step(10);
    return true;
}

bool OperationBot::hearTheBriefing() {
    const auto dialog = hero->parent()->get<dialogSystem>();
    if (!useDevice("Briefing/Handler", 1.6f)) return false;
    for (int line = 0; line < 6 && dialog->dialogActive && !mission->objectiveInProcess; ++line) {
        if (!choose(dialog->nextLineButton->path())) return false;
        driver.step(20);
    }
    // The last line shows the close button.
    if (!choose(dialog->closeDialogButton->path())) return false;
    driver.step(20);
    return mission->objectiveInProcess && !dialog->dialogActive;
}

bool OperationBot::saveAtTheConsole(const std::string& station) {
    if (!useDevice(station, 1.6f)) return false;
    driver.step(30);
    const std::string menu = findObject(station)->path() + "/Save Canvas/Save Menu/";
    if (!choose(menu + "Slots/Window/Content/Save Slot")) return false;
    driver.step(2);
    if (!choose(menu + "Actions/Save")) return false;
    driver.step(2);
    // A finger leaves by the window's close button: the window covers the touch panel's "Activate Device".
    if (device == InputDevice::touch) {
        if (!choose(menu + "Close")) return false;
    } else {
        use();
    }
    driver.step(framesPerSecond);
    return !findObject(station)->get<saveGameSystem>()->usingSaveStation;
}

bool OperationBot::driveTo(Ref<SceneObject> body, Vec3 place, float near) {
    return driveUntil(body, place, [&] { return distance(body->position().withY(0), place.withY(0)) < near; });
}

bool OperationBot::driveUntil(Ref<SceneObject> body, Vec3 place, const std::function<bool()>& arrived, float topSpeed,
                              float maxSeconds) {
    // Turn toward the place when it lies more than a few degrees off the nose.
    constexpr float straightAhead = 4;
    const auto holdKey = [&](const std::string& key, bool down) {
        driver.execute(fmt::format("key {} {}", key, down ? "down" : "up"));
    };
    // The left stick both steers and drives: full ahead, and full over to one side or none.
    const auto steer = [&](int side) {
        if (device == InputDevice::pad) return driver.execute(fmt::format("pad axis 0 {}", side)), void();
        holdKey("D", side > 0);
        holdKey("A", side < 0);
    };
    const auto throttle = [&](bool on) {
        // The pad's own axis grows backward.
        if (device == InputDevice::pad) return driver.execute(fmt::format("pad axis 1 {}", on ? -1 : 0)), void();
        holdKey("W", on);
    };
    const Ref<RigidBody> motion = body->get<RigidBody>();
    for (int frame = 0; frame < maxSeconds * framesPerSecond && !arrived(); ++frame) {
        const Vec3 way = (place - body->position()).withY(0);
        const float turn = signedAngle(body->forward().withY(0), way, Vec3::up);
        steer(turn > straightAhead ? 1 : turn < -straightAhead ? -1 : 0);
        throttle(motion->velocity().length() < topSpeed); // as a driver holds a speed
        driver.step(1);
    }
    steer(0);
    throttle(false);
    return arrived();
}

bool OperationBot::hackKeypad(const std::string& keypad) {
    const Ref<SceneObject> device = findObject(keypad);
    const auto hack = device->find("Hack Slot")->get<hackTerminal>();
    pressOnScreen(device->find("Screen/Keys/Hack"));
    driver.step(2);
    if (!hack->usingPanel) return false;
    driver.step(framesPerSecond / 2); // the panel slides out
    // The panel's directions in its own order: left, right, up, down.
    for (const int direction : List<int>(hack->order)) {
        press(std::array{"LeftArrow", "RightArrow", "UpArrow", "DownArrow"}[direction]);
        driver.step(1);
    }
    return hack->hacked;
}

void OperationBot::typeCode(const std::string& keypad, const std::string& code) {
    for (const char digit : code) {
        if (device == InputDevice::keyboardAndMouse)
            press(std::string(1, digit));
        else
            pressOnScreen(findObject(keypad)->find(fmt::format("Screen/Keys/{}", digit)));
    }
}

// A world screen's key, where the camera, once it has come to the device's view, shows it: a click, a finger, or the
// pad's cursor brought there by the camera stick and clicked by X.
void OperationBot::pressOnScreen(Ref<SceneObject> key) {
    if (device == InputDevice::touch) {
        const Vec3 place = steadyOnScreen(key);
        for (const char* phase : {"down", "up"}) {
            driver.execute(fmt::format("touch 3 {} {} {}", phase, place.x, place.y));
            driver.step(2);
        }
        return;
    }
    pointAt(key);
    press(device == InputDevice::pad ? keyName(padKey(0, PadButton::x)) : "Mouse0");
}

Vec3 OperationBot::pointAt(Ref<SceneObject> key) {
    const Vec3 place = steadyOnScreen(key);
    if (device == InputDevice::pad)
        padCursorTo(place.xy());
    else
        driver.execute(fmt::format("mouse at {} {}", place.x, place.y));
    return place;
}

Vec3 OperationBot::steadyOnScreen(Ref<SceneObject> key) {
    constexpr float still = 0.5f; // pixels in a frame
    Vec3 place = Camera::main()->worldToScreen(key->position());
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
        driver.step(1);
        const Vec3 before = std::exchange(place, Camera::main()->worldToScreen(key->position()));
        if (distance(before.xy(), place.xy()) < still) break;
    }
    return place;
}

// The stick moves the cursor at one speed whatever its tilt, and the cursor shown eases after the place it heads
// for: the stick is pushed along each axis until that place is within a few pixels, and let go while the cursor
// settles there.
void OperationBot::padCursorTo(Vec2 place) {
    constexpr float closeEnough = 5; // pixels, well inside a key
    constexpr int patienceFrames = 5 * framesPerSecond;
    const auto cursor = findComponent<mouseCursorController>();
    const auto heading = [&] {
        return Vec2{cursor->cursorPosition.x, float(appSettings().screenHeight) - cursor->cursorPosition.y};
    };
    const auto push = [&](float toGo) { return std::abs(toGo) < closeEnough ? 0 : toGo > 0 ? 1 : -1; };
    for (int frame = 0; frame < patienceFrames && distance(heading(), place) >= closeEnough; ++frame) {
        const Vec2 toGo = place - heading();
        driver.execute(fmt::format("pad axis 2 {}", push(toGo.x)));
        driver.execute(fmt::format("pad axis 3 {}", -push(toGo.y))); // the pad's own axis grows downward
        driver.step(1);
    }
    driver.execute("pad axis 2 0");
    driver.execute("pad axis 3 0");
    driver.step(framesPerSecond / 2);
}

} // namespace game
