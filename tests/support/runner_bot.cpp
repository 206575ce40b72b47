/*
 * Steers the runner to a roof by input alone, through touch, pad, or keyboard and mouse. The lower
 * methods translate one intent, such as forward, rope or look, into the device's commands; aiming,
 * throwing and moving repeat them frame by frame, reading the game's state in between. Reaching a
 * roof alternates between throwing the rope when the building is in range and walking or crawling
 * towards it. Input stays held until it is changed, so aiming and moving both end by letting go.
 */
#include "support/runner_bot.h"

#include "foundation/input/player_input_manager.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"
#include "platform/ui/widget.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr int framesPerSecond = 60;

// The values go into the touch commands as finger numbers, so they must differ for the sticks and
// the button to be held together.
enum Finger { moveFinger, lookFinger, ropeFinger };

// Degrees above the plane square to `up`: 90 straight up, 0 level, -90 straight down.
float pitchOf(Vec3 direction, Vec3 up) { return 90 - angleBetween(direction, up); }

} // namespace

// The scene must already hold a GrapplingHook, as the other references are reached through it.
RunnerBot::RunnerBot(World& world, InputDevice device)
    : driver(world), device(device), hook(findComponent<GrapplingHook>()), gravity(hook->object->get<gravitySystem>()) {
    runner = hook->object;
}

void RunnerBot::step() {
    driver.step(1);
    if (afterFrame) afterFrame();
}

// No push lifts the finger, while a zero push keeps it down at the centre. The call that lands the
// finger ignores the push, so a stick tilts only from the second call on.
void RunnerBot::touch(int finger, const std::string& control, std::optional<Vec2> push) {
    constexpr float pixelsPerTilt = 70;
    const bool wasDown = fingersDown.contains(finger);
    if (!push && !wasDown) return;
    const Ref<SceneObject> panel = runner->get<playerInputManager>()->touchPanel;
    const Vec2 centre = panel->find(control)->get<Widget>()->screenRect().center();
    const auto post = [&](const char* phase, Vec2 at) {
        driver.execute(fmt::format("touch {} {} {} {}", finger, phase, at.x, at.y));
    };
    if (!push) {
        fingersDown.remove(finger);
        return post("up", centre);
    }
    if (!wasDown) {
        fingersDown.add(finger);
        return post("down", centre); // A stick takes its centre from where the finger lands.
    }
    post("move", centre + *push * pixelsPerTilt);
}

void RunnerBot::holdForward(bool down) {
    if (device == InputDevice::touch)
        touch(moveFinger, "Move Stick", down ? std::optional(Vec2::up) : std::nullopt);
    else if (device == InputDevice::pad)
        driver.execute(fmt::format("pad axis 1 {}", down ? -1 : 0));
    else if (down != forwardHeld)
        driver.execute(fmt::format("key W {}", down ? "down" : "up"));
    forwardHeld = down;
}

void RunnerBot::holdRope(bool down) {
    if (device == InputDevice::touch)
        touch(ropeFinger, "More Buttons/Rope", down ? std::optional(Vec2::zero) : std::nullopt);
    else
        driver.execute(fmt::format("key {} {}", device == InputDevice::pad ? "PadButton5" : "Q", down ? "down" : "up"));
}

void RunnerBot::look(Vec2 push) {
    constexpr float mousePixelsPerTilt = 10;
    constexpr float padDeadZone = 0.2f;
    if (device == InputDevice::touch) {
        touch(lookFinger, "Look Stick", push != Vec2::zero ? std::optional(clampLength(push, 1)) : std::nullopt);
    } else if (device == InputDevice::pad) {
        // The tilt starts at the edge of the dead zone, so that a slight push still counts: a push
        // of 0.5 long gives 0.2 + 0.8 * 0.5 = 0.6.
        const Vec2 tilt = push.normalized() * lerp(padDeadZone, 1, push.length());
        driver.execute(fmt::format("pad axis 2 {}", tilt.x));
        driver.execute(fmt::format("pad axis 3 {}", -tilt.y));
    } else if (push != Vec2::zero) {
        driver.execute(fmt::format("mouse by {} {}", push.x * mousePixelsPerTilt, push.y * mousePixelsPerTilt));
    }
}

void RunnerBot::letGo() {
    holdForward(false);
    look(Vec2::zero);
    // A finger changes once a frame, so without a pause the next touches would queue up and lag.
    if (device == InputDevice::touch) step();
}

// Turns the view one frame's worth towards the direction and returns the angle that was left
// before this push. With 10 degrees of yaw to go the push is 0.8, or 8 mouse pixels; a finger's
// push is capped at 1, reached at 12.5 degrees.
float RunnerBot::steerView(Vec3 direction) {
    constexpr float tiltPerDegree = 0.08f; // Gentle enough not to overshoot the camera's smoothing.
    const Transform& rig = *gravity->playerCameraSceneObject;
    // Measured around the rig's own up, so steering also works while the runner clings to a wall.
    const float yaw = signedAngle(rig.forward(), projectOnPlane(direction, rig.up()), rig.up());
    const float pitch = pitchOf(direction, rig.up()) - pitchOf(hook->MyCamera->forward(), rig.up());
    look(Vec2{yaw, pitch} * tiltPerDegree);
    return angleBetween(direction, hook->MyCamera->forward());
}

bool RunnerBot::aimAt(Vec3 point) {
    bool aimed = false;
    for (int frame = 0; frame < 3 * framesPerSecond && !aimed; ++frame) {
        // The direction is taken afresh in each frame, since it starts at the hook, which may move
        // as the view turns.
        aimed = steerView(point - hook->Hook->position()) < 0.3f;
        step();
    }
    letGo();
    return aimed;
}

bool RunnerBot::throwRope() {
    holdRope(true);
    step();
    holdRope(false);
    // The rope did not catch. Below, true means that the pull ended or the runner was switched
    // off; a rope still in use after 300 frames counts as failure.
    if (!hook->isInUse()) return false;
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame) {
        step();
        if (!hook->isInUse() || !runner->isActive()) return true;
    }
    return false;
}

bool RunnerBot::moveUntil(const std::function<Vec3()>& way, const std::function<bool()>& done, float maxSeconds) {
    for (int frame = 0; frame < maxSeconds * framesPerSecond && !done(); ++frame) {
        holdForward(true);
        // Flattened onto the surface the camera rig stands on, so the view stays level with it and
        // forward leads along it.
        steerView(projectOnPlane(way(), gravity->playerCameraSceneObject->up()));
        step();
    }
    letGo();
    // Asked again, because the last frame, or the one that letting go of a touch stick takes, may
    // have settled it.
    return done();
}

// Both the gravity's normal and the runner's body must be within 2 degrees, so a runner still
// turning from one surface to another does not count.
bool RunnerBot::standsOn(Vec3 normal) const {
    return gravity->playerControllerManager->isPlayerOnGround() && angleBetween(gravity->currentNormal, normal) < 2 &&
           angleBetween(runner->up(), normal) < 2;
}

bool RunnerBot::reachRoof(Vec3 roof, float maxSeconds) {
    const Ref<SceneObject> building = Physics::castRay(roof + Vec3::up, Vec3::down, 2, gravity->layer).object;
    const Vec3 underEaves = roof + Vec3::down * 3;
    const auto arrived = [&] {
        // A runner that was switched off also ends the trip, wherever it was; LevelTest therefore
        // checks for the fight itself.
        return !runner->isActive() || (distance(runner->position(), roof) < 1.5f && standsOn(Vec3::up));
    };
    const auto onBuilding = [&] {
        return gravity->playerControllerManager->getCurrentSurfaceBelowPlayer() == building;
    };
    // Straight there: up and over whatever is in the way, and down its far side.
    const auto way = [&] {
        const Vec3 normal = gravity->currentNormal;
        const Vec3 toRoof = (roof - runner->position()).withY(0).normalized();
        if (normal.y > 0.99f) return toRoof;
        // On a wall that faces the goal the way is down, otherwise up. For normal (1, 0, 0) and a
        // goal towards +x this gives (1, -1, 0), of which flattening onto the wall leaves (0, -1,
        // 0).
        return dot(normal, toRoof) > 0 ? normal.withY(0).normalized() - Vec3::up
                                       : Vec3::up - normal.withY(0).normalized();
    };
    const auto inReach = [&] {
        const Vec3 from = hook->Hook->position();
        const RayHit hit = Physics::castRay(from, underEaves - from);
        // The ray must meet the target building first, with nothing in between, from more than 5
        // away and with the runner settled on its surface.
        return hit.object == building && hit.distance > 5 && hook->wouldHold(hit) && standsOn(gravity->currentNormal);
    };

    // Checked only between rounds, so an aim or throw begun in time may run past it.
    const int lastFrame = Clock::frame() + roundToInt(maxSeconds * framesPerSecond);
    while (!arrived() && Clock::frame() < lastFrame) {
        // A failed aim just leads on to more walking, but a failed throw gives up at once.
        if (!onBuilding() && inReach() && aimAt(underEaves) && !throwRope()) return false;
        // Half a second is 30 frames, after which the rope gets another chance from the new place.
        if (moveUntil(way, arrived, 0.5f)) break;
    }
    return arrived();
}

} // namespace game
