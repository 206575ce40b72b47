#include "showcase.h"

#include "app/driver.h"
#include "fresh_app.h"
#include "game.h"
#include "platform/render/window.h"
#include "platform/storage/files.h"
#include "stopwatch.h"

#include <fmt/core.h>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr int walkSeconds = 20;
/// As small as the levels are drawn: the processor draws them.
constexpr int drawnWidth = 320, drawnHeight = 180;
constexpr int directions = 8;
constexpr float pixelsPerDegree = 4; // Of the mouse, as the player's camera turns by default.

Ref<SceneObject> hero() { return objectAtPath("Players/Player 1/Character"); }
Ref<SceneObject> eye() { return objectAtPath("Players/Player 1")->find("**/Main Camera"); }

void stepFrames(FreshApp& app, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        app.step();
}

/// Of what is in use: memory freed earlier, by this scene or one before it, is first handed back.
double residentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1048576.0);
}

/// Turns the view with the mouse, as a player would, until it faces that compass direction.
void faceYaw(FreshApp& app, Driver& driver, float yaw) {
    const Vec3 wanted = Quat::euler(0, yaw, 0) * Vec3::forward;
    for (int frame = 0; frame < 3 * framesPerSecond; ++frame) {
        const float turn = signedAngle(eye()->forward().withY(0), wanted, Vec3::up);
        if (std::abs(turn) < 1) break;
        driver.execute(fmt::format("mouse by {} 0", turn * pixelsPerDegree));
        app.step();
    }
    stepFrames(app, framesPerSecond / 2); // The camera comes to rest behind the character.
}

/// An opening cut-in has the camera to itself until it is over.
void awaitPlayersView(FreshApp& app) {
    for (int frame = 0; !eye(); ++frame) {
        if (frame == 60 * framesPerSecond) throw std::runtime_error("the player's camera never came back");
        app.step();
    }
}

} // namespace

ShowcaseSpeed measureShowcaseSpeed(const Showcase& showcase) {
    ShowcaseSpeed result;
    FreshApp app({.seed = 1});
    Stopwatch watch;
    app.world->openScene(showcase.scene);
    app.step();
    result.loadMs = watch.lap();

    // The first key of a visit only sends the scene's title card away, and is kept from the player until it is
    // released: without a tap of its own first, the walk's W walked nobody anywhere.
    Driver driver(*app.world);
    driver.execute("key W down");
    app.step();
    driver.execute("key W up");
    app.step();
    // Forward all the way, weaving left and right two seconds each way, so that the walk meets what stands about.
    driver.execute("key W down");
    double elapsedMs = 0;
    const int frames = walkSeconds * framesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        const Vec3 before = hero()->position();
        driver.execute(frame / (2 * framesPerSecond) % 2 == 0 ? "mouse by 3 0" : "mouse by -3 0");
        watch.lap();
        app.step();
        const double ms = watch.lap();
        elapsedMs += ms;
        if (ms > result.worstFrameMs) {
            result.worstFrameMs = ms;
            result.worstFrame = fmt::format("frame {} of the walk", frame + 1);
        }
        result.walkedMetres += distance(hero()->position(), before);
    }
    app.requireNoFault();
    result.speed = walkSeconds * 1000 / elapsedMs;
    result.residentMb = residentMegabytes();
    return result;
}

ShowcaseDrawing measureShowcaseDrawing(const Showcase& showcase, const std::string& shotsDir) {
    FreshApp app({.screenWidth = drawnWidth, .screenHeight = drawnHeight, .seed = 1});
    app.world->openScene(showcase.scene);
    app.step();
    Driver driver(*app.world);
    ShowcaseDrawing most;
    Asset<Texture> fullest;
    const auto draw = [&](const std::string& view) {
        const Asset<Texture> picture = Window::capture();
        const FrameCosts& costs = appWide<FrameCosts>();
        if (costs.drawCalls > most.drawCalls) {
            most.drawCalls = costs.drawCalls;
            most.fullestCalls = view;
        }
        if (costs.triangles > most.triangles) {
            most.triangles = costs.triangles;
            most.fullestTriangles = view;
            fullest = picture;
        }
    };

    stepFrames(app, framesPerSecond);
    draw("the start");
    std::vector<Viewpoint> places{{"the start", hero()->position().x, hero()->position().y, hero()->position().z}};
    places.insert(places.end(), showcase.viewpoints.begin(), showcase.viewpoints.end());
    awaitPlayersView(app);
    for (const Viewpoint& place : places) {
        hero()->setPosition({place.x, place.y, place.z});
        stepFrames(app, framesPerSecond);
        for (int turn = 0; turn < directions; ++turn) {
            const int yaw = turn * 360 / directions;
            faceYaw(app, driver, yaw);
            draw(fmt::format("{}, facing {} degrees", place.name, yaw));
        }
    }
    app.requireNoFault();
    if (!shotsDir.empty() && fullest)
        Files::write(fmt::format("{}/{}.png", shotsDir, showcase.scene), fullest->encodePng());
    return most;
}

} // namespace bench
