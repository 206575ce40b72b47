#include "support/runner_bot.h"

#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "movement/hook/grappling_hook.h"
#include "platform/physics/physics.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr int framesPerSecond = 60;

float pitchOf(Vec3 direction, Vec3 up) { return 90 - angleBetween(direction, up); }

} // namespace

RunnerBot::RunnerBot(World& world)
    : driver(world), hook(findComponent<GrapplingHook>()), gravity(hook->object->get<gravitySystem>()) {
    runner = hook->object;
}

void RunnerBot::step() {
    driver.step(1);
    if (afterFrame) afterFrame();
}

void RunnerBot::setKey(std::string_view key, bool down) {
    driver.execute(fmt::format("key {} {}", key, down ? "down" : "up"));
}

float RunnerBot::steerView(Vec3 direction) {
    constexpr float pixelsPerDegree = 0.8f; // Gentle enough not to overshoot the camera's smoothing.
    const Transform& rig = *gravity->playerCameraSceneObject;
    const float yaw = signedAngle(rig.forward(), projectOnPlane(direction, rig.up()), rig.up());
    const float pitch = pitchOf(direction, rig.up()) - pitchOf(hook->MyCamera->forward(), rig.up());
    driver.execute(fmt::format("mouse by {} {}", yaw * pixelsPerDegree, pitch * pixelsPerDegree));
    return angleBetween(direction, hook->MyCamera->forward());
}

bool RunnerBot::aimAt(Vec3 point) {
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        const float left = steerView(point - hook->Hook->position());
        step();
        if (left < 0.3f) return true;
    }
    return false;
}

bool RunnerBot::throwRope() {
    setKey("Q", true);
    step();
    setKey("Q", false);
    if (!hook->isInUse()) return false;
    for (int frame = 0; frame < 5 * framesPerSecond; ++frame) {
        step();
        if (!hook->isInUse() || !runner->isActive()) return true;
    }
    return false;
}

bool RunnerBot::moveUntil(const std::function<Vec3()>& way, const std::function<bool()>& done, float maxSeconds) {
    setKey("W", true);
    for (int frame = 0; frame < maxSeconds * framesPerSecond && !done(); ++frame) {
        steerView(projectOnPlane(way(), gravity->playerCameraSceneObject->up()));
        step();
    }
    setKey("W", false);
    return done();
}

bool RunnerBot::standsOn(Vec3 normal) const {
    return gravity->playerControllerManager->isPlayerOnGround() && angleBetween(gravity->currentNormal, normal) < 2 &&
           angleBetween(runner->up(), normal) < 2;
}

bool RunnerBot::reachRoof(Vec3 roof, float maxSeconds) {
    const Ref<SceneObject> building = Physics::castRay(roof + Vec3::up, Vec3::down, 2, gravity->layer).object;
    const Vec3 underEaves = roof + Vec3::down * 3;
    const auto arrived = [&] {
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
        return dot(normal, toRoof) > 0 ? normal.withY(0).normalized() - Vec3::up
                                       : Vec3::up - normal.withY(0).normalized();
    };
    const auto inReach = [&] {
        const Vec3 from = hook->Hook->position();
        const RayHit hit = Physics::castRay(from, underEaves - from);
        return hit.object == building && hit.distance > 5 && hook->wouldHold(hit) && standsOn(gravity->currentNormal);
    };

    const int lastFrame = Clock::frame() + roundToInt(maxSeconds * framesPerSecond);
    while (!arrived() && Clock::frame() < lastFrame) {
        if (!onBuilding() && inReach() && aimAt(underEaves) && !throwRope()) return false;
        if (moveUntil(way, arrived, 0.5f)) break;
    }
    return arrived();
}

} // namespace game
