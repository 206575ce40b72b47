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

/// By the same keys as a person: E beside the car, then the throttle and a wheel turned a little, so that it
/// circles on the open ground.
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
    for (const char* line : {"key W down", "key D down"}) {
        driver.execute(line);
        app.step();
    }
}

} // namespace

GarageSpeed measureGarage() {
    FreshApp app;
    app.world->openScene("garage");
    Driver driver(*app.world);
    driveOff(app, driver);
    const Vec3 start = objectAtPath("Stations/Car/Car/Body")->position();
    Stopwatch watch;
    stepSeconds(app, measuredSeconds);
    const double elapsedMs = watch.lap();
    app.requireNoFault();

    GarageSpeed result;
    result.speed = measuredSeconds * 1000 / elapsedMs;
    result.playerMetres = distance(objectAtPath("Stations/Car/Car/Body")->position(), start);
    result.lappedMetres = objectAtPath("Course/Lapping Car/Body")->get<WaypointProgressTracker>()->progressDistance;
    return result;
}

} // namespace bench
