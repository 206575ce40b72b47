#include "firefight.h"

#include "app/driver.h"
#include "fresh_app.h"
#include "stopwatch.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/placement/ik_weapon_system.h"

#include <fmt/core.h>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;

/// The player at the middle of the arc with the rifle drawn, by the same keys as a person: E at the stand, then the
/// walk back to the middle.
void armAtTheMiddle(FreshApp& app, Driver& driver) {
    const Ref<SceneObject> station = objectAtPath("Stations/Firefight");
    const Ref<SceneObject> hero = objectAtPath("Players/Player 1/Character");
    hero->setPosition(station->pointToWorld({0, 0, -5.8f}));
    hero->setRotation(station->rotation());
    for (int frame = 0; frame < framesPerSecond; ++frame)
        app.step();
    for (const char* line : {"key E down", "key E up", "key W down"}) {
        driver.execute(line);
        app.step();
    }
    while (station->pointToLocal(hero->position()).z < 0)
        app.step();
    for (const char* line : {"key W up", "key H down", "key H up"}) {
        driver.execute(line);
        app.step();
    }
    for (int frame = 0; frame < framesPerSecond; ++frame)
        app.step();
}

} // namespace

FirefightCost measureFirefight() {
    FreshApp app({.seed = 1});
    app.world->openScene("range");
    app.step();
    Driver driver(*app.world);
    armAtTheMiddle(app, driver);

    const Ref<playerWeaponSystem> rifle =
        objectAtPath("Players/Player 1")->find("**/Weapons/Rifle")->get<IKWeaponSystem>()->weaponSystemManager;
    const int firstClip = rifle->weaponSettings.clipSize + rifle->weaponSettings.remainAmmo;
    driver.execute("key Mouse0 down");
    FirefightCost cost;
    const double cheapest = cheapestSecond([&](int second) {
        // Sweep the arc one way and back each second, so that every dummy is under fire.
        const int sweep = second % 2 == 0 ? 12 : -12;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            driver.execute(fmt::format("mouse by {} 0", sweep));
            Stopwatch watch;
            app.step();
            cost.worstFrameMs = std::max(cost.worstFrameMs, watch.lap());
        }
    });
    driver.execute("key Mouse0 up");
    app.requireNoFault();
    cost.meanFrameMs = cheapest / framesPerSecond;
    cost.roundsFired = firstClip - rifle->weaponSettings.clipSize - rifle->weaponSettings.remainAmmo;
    return cost;
}

} // namespace bench
