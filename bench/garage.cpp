/*
 * Plays the garage with scripted keys and gives how much faster than real time it runs. The car is
 * entered and its throttle held before timing starts; then each measured frame steers, times
 * app.step alone and adds the distance that the car's body moved. The distances show whether the
 * cars really drove, which the speed alone would not tell.
 */
#include "garage.h"

#include "app/driver.h"
#include "fresh_app.h"
#include "stopwatch.h"
#include "vehicles/ai_driver/waypoint_progress_tracker.h"

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr int measuredSeconds = 20;

void stepSeconds(FreshApp& app, float seconds) {
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame)
        app.step();
}

/// By the same keys as a person: E beside the car, then the throttle.
void driveOff(FreshApp& app, Driver& driver) {
    const Ref<SceneObject> car = objectAtPath("Stations/Car/Car/Body");
    const Ref<SceneObject> hero = objectAtPath("Players/Player 1/Character");
    hero->setPosition(car->pointToWorld({-1.8f, 0, 0}));
    hero->setRotation(car->rotation() * Quat::euler(0, 90, 0));
    stepSeconds(app, 1);
    for (const char* line : {"key E down", "key E up"}) {
        driver.execute(line);
        app.step();
    }
    stepSeconds(app, 2);
    driver.execute("key W down");
}

/// Weaves left and right, a second each way, so that the car stays on the open ground.
void steer(Driver& driver, int frame) {
    // Keys change only on whole seconds: D is held from frame 0, A from frame 60, D again from
    // frame 120. The old key is let go first, so that both are never held at once.
    if (frame % framesPerSecond != 0) return;
    const bool right = frame / framesPerSecond % 2 == 0;
    driver.execute(right ? "key A up" : "key D up");
    driver.execute(right ? "key D down" : "key A down");
}

} // namespace

GarageSpeed measureGarage() {
    FreshApp app;
    app.world->openScene("garage");
    Driver driver(*app.world);
    driveOff(app, driver);
    const Ref<SceneObject> car = objectAtPath("Stations/Car/Car/Body");
    GarageSpeed result;
    double elapsedMs = 0;
    for (int frame = 0; frame < measuredSeconds * framesPerSecond; ++frame) {
        const Vec3 before = car->position();
        steer(driver, frame);
        Stopwatch watch;
        app.step();
        elapsedMs += watch.lap();
        result.playerMetres += distance(car->position(), before);
    }
    app.requireNoFault();
    // Twenty seconds of game played in 400 ms give 20 * 1000 / 400 = 50.
    result.speed = measuredSeconds * 1000 / elapsedMs;
    result.lappedMetres = objectAtPath("Course/Lapping Car/Body")->get<WaypointProgressTracker>()->progressDistance;
    return result;
}

} // namespace bench
