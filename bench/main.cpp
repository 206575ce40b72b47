// Prints the figures of docs/performance.md beside their budgets. A miss is marked, and is no error.

#include "crowd.h"
#include "firefight.h"
#include "garage.h"
#include "level.h"
#include "patrols.h"
#include "planners.h"
#include "projectiles.h"
#include "showcase.h"
#include "wheels.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <optional>
#include <sys/resource.h>

namespace bench {
namespace {

/// Between them they have every district, and level 11 has the longest and fullest waves.
constexpr int levels[] = {1, 2, 3, 11, 21};

// Prints two decimals for a value under 100 that has a unit, and none otherwise: 12.346 ms shows
// as 12.35, 250.4 ms as 250 and a bare count of 7 as 7. Output is flushed at once, so that a
// figure is seen before the next long measurement starts.
void show(std::string_view name, double value, std::string_view unit, std::string_view remark = "") {
    fmt::print("  {:<58}{:>10.{}f} {:<3}{}\n", name, value, value < 100 && !unit.empty() ? 2 : 0, unit, remark);
    std::fflush(stdout);
}

// The value is judged before rounding and may equal its budget: 500.3 ms against 500 prints as 500
// and is still marked as missed.
void showAtMost(std::string_view name, double value, std::string_view unit, double budget) {
    show(name, value, unit, fmt::format(" at most {}{}", budget, value <= budget ? "" : "  MISSED"));
}

void showAtLeast(std::string_view name, double value, std::string_view unit, double budget) {
    show(name, value, unit, fmt::format(" at least {}{}", budget, value >= budget ? "" : "  MISSED"));
}

// Linux gives ru_maxrss in kilobytes. It is the highest mark of the whole process so far, so it
// never falls between calls and carries what earlier groups used.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

void reportLevels() {
    for (const int level : levels) {
        fmt::print("Level {}, without drawing\n", level);
        const LevelSpeed speed = measureSpeed(level);
        showAtMost("load", speed.loadMs, "ms", 500);
        showAtLeast("runner phase, against real time", speed.runnerSpeed, "x", 20);
        showAtLeast(fmt::format("fight with {} enemies, against real time", speed.mostEnemies), speed.fightSpeed, "x",
                    20);
        showAtMost(fmt::format("worst frame ({})", speed.worstFrame), speed.worstFrameMs, "ms", 8);
        // If level 3 goes over this budget, the levels after it are marked as well, since the peak
        // stays.
        showAtMost("most resident memory so far", peakResidentMegabytes(), "MB", 200);
    }
}

void reportCrowd() {
    fmt::print("A crowd, for one second of game time\n");
    const double bare = bareBulletCost(200);
    const double few = walkerCost(50), some = walkerCost(200), many = walkerCost(400);
    show("bare Bullet, 200 capsules with 8 rays each", bare, "ms");
    show("50 characters", few, "ms");
    show("200 characters", some, "ms");
    show("400 characters", many, "ms");
    showAtMost("200 characters against bare Bullet", some / bare, "x", 4);
    // Compares the cost per head, to show growth that is worse than linear: 40 ms for 400 and 4 ms
    // for 50 are 0.1 and 0.08 ms each, a ratio of 1.25, within the budget.
    showAtMost("cost of one character among 400 against one among 50", (many / 400) / (few / 50), "x", 1.3);
}

void reportPlanners() {
    constexpr int agents = 100;
    fmt::print("{} agents planning toward goals that move every frame, for one second of game time\n", agents);
    const double ours = agentPlanningCost(agents), detour = detourCrowdCost(agents);
    show("our agents", ours, "ms");
    show("Detour's crowd", detour, "ms");
    showAtMost("our agents against Detour's crowd", ours / detour, "x", 2);
}

void showWalking(Routes routes) {
    // walkingShare gives a fraction from 0 to 1, made a percentage here. Each call sets up and
    // plays the patrol anew, apart from the timed runs.
    show("share of the time that a guard walks, among 25", 100 * walkingShare(25, routes), "%");
    show("among 200", 100 * walkingShare(200, routes), "%");
}

void reportPatrols() {
    fmt::print(
        "Guards on patrol in the compound, with factions, navigation and the motor, for one second of game time\n");
    // The costs come back in the order of the numbers asked for, so index 0 is the compound with
    // no guards; changing the list means changing the indexes below.
    const std::vector<double> costs = patrolCosts({0, 25, 100, 200}, Routes::compound);
    // Taking off the empty compound leaves what the guards add: with 10 ms empty and 15 ms for 25
    // guards, few is 5 ms, or 0.2 ms a guard.
    const double empty = costs[0], few = costs[1] - empty, some = costs[2] - empty, many = costs[3] - empty;
    const double parts = patrolPartsCost(100);
    show("the compound without guards", empty, "ms");
    show("25 guards, beyond that", few, "ms");
    show("100 guards, beyond that", some, "ms");
    show("200 guards, beyond that", many, "ms");
    show("bare Bullet and Detour's crowd, 100 of each", parts, "ms");
    showAtMost("100 guards against bare Bullet and Detour's crowd", some / parts, "x", 3);
    showWalking(Routes::compound);
    show("cost of one guard among 200 against one among 25", (many / 200) / (few / 25), "x");
    // Like with like: on loops of their own, a guard among 200 walks no more of the time than one among 25, and
    // nobody jostles him.
    fmt::print("The same, each guard on a loop of his own\n");
    // This list leaves out the 100, so index 2 stands for 200 guards here, where above it stood
    // for 100.
    const std::vector<double> apart = patrolCosts({0, 25, 200}, Routes::ownLoops);
    const double fewApart = apart[1] - apart[0], manyApart = apart[2] - apart[0];
    show("25 guards, beyond the empty compound", fewApart, "ms");
    show("200 guards, beyond that", manyApart, "ms");
    showWalking(Routes::ownLoops);
    showAtMost("cost of one guard among 200 against one among 25", (manyApart / 200) / (fewApart / 25), "x", 1.3);
    constexpr int alerted = 30;
    fmt::print("A full alert of {} guards, each chasing the player, without drawing\n", alerted);
    // The counts of guards come from the first run alone, while each time is the lowest over all
    // the runs, so the mean and the worst frame may stem from different runs.
    const AlertCost alert = alertCost(alerted);
    show("guards who have him spotted", alert.spotting, "");
    show("guards who fired at him", alert.firing, "");
    show("mean frame", alert.meanFrameMs, "ms");
    showAtMost("worst frame", alert.worstFrameMs, "ms", 8);
}

/// For a simulator, which counts the same at any load (docs/performance.md says how): the guards of the growth's
/// budget, each on a loop of his own.
void playPatrolsUntimed(int guards) {
    constexpr int seconds = 2;
    // playPatrols first plays one second that is not counted, then these two in
    // countedPatrolSeconds, the function by whose name a simulator picks them out.
    playPatrols(guards, seconds, Routes::ownLoops);
    fmt::print("{} guards on loops of their own in the compound for {} s after the first, untimed\n", guards, seconds);
}

void reportWheels() {
    constexpr int cars = 20;
    fmt::print("Cars on a bumpy course, for one second of game time\n");
    const CarCosts costs = carCosts(cars);
    show(fmt::format("{} of Bullet's raycast vehicles", cars), costs.bullet, "ms");
    show(fmt::format("{} cars on wheel colliders", cars), costs.wheels, "ms");
    showAtMost("wheel colliders against Bullet's raycast vehicles", costs.wheels / costs.bullet, "x", 1.5);
    const Parking parked = parkOnSlope();
    // Parking is measured in metres and shown in millimetres: a creep of 0.004 m prints as 4.00
    // and keeps within the budget of 10.
    showAtMost("creep of a car parked on a slope of 10 degrees, in 10 s", parked.creepMetres * 1000, "mm", 10);
    show("fastest that any corner of it moves meanwhile", parked.fastestAtRest * 1000, "mm/s");
}

void reportGarage() {
    fmt::print("The garage, the player driving and the computer's car lapping, without drawing\n");
    const GarageSpeed garage = measureGarage();
    show("metres that the player's car drove", garage.playerMetres, "m");
    show("metres that the computer's car came round its circuit", garage.lappedMetres, "m");
    showAtLeast("against real time", garage.speed, "x", 50);
}

void reportWeapons() {
    constexpr int rounds = 500;
    fmt::print("{} projectiles in flight, each sweeping every step, for one second of game time\n", rounds);
    // The rays are measured among the rounds' own spheres, which they must pass over in both worlds.
    const double bareFlight = bareVolleyCost(rounds, true, false), bare = bareVolleyCost(rounds, true, true);
    // The last flag adds the sweep to our rounds, as it adds the ray to Bullet's, so each pair
    // differs by that work alone.
    const double flying = volleyCost(rounds, false), ours = volleyCost(rounds, true);
    show(fmt::format("bare Bullet, {} flying trigger spheres", rounds), bareFlight, "ms");
    show("the same, each with a ray of the way it flew a step", bare, "ms");
    show(fmt::format("{} projectiles that only fly", rounds), flying, "ms");
    show(fmt::format("{} projectiles that sweep", rounds), ours, "ms");
    // Subtracting the flight leaves the price of the sweeps alone: 50 less 20 ms against 20 less 5
    // ms is 30 / 15 = 2, just within the budget. The quotient rests on two differences, so it
    // swings widely when the rays add little to the flight.
    showAtMost("their sweeps against bare Bullet's rays", (ours - flying) / (bare - bareFlight), "x", 2);
    show("the whole volley against bare Bullet's", ours / bare, "x");
}

void reportFirefight() {
    fmt::print("The range's firefight: eight dummies and the automatic rifle, without drawing\n");
    const FirefightCost cost = measureFirefight();
    show("rounds fired", cost.roundsFired, "");
    showAtMost("mean frame of the cheapest second", cost.meanFrameMs, "ms", 4);
    show("worst frame", cost.worstFrameMs, "ms");
}

void reportDrawing() {
    for (const int level : levels) {
        fmt::print("Level {}, the fullest drawing\n", level);
        const DrawingLoad most = measureDrawing(level);
        show("load and first drawing", most.firstDrawingMs, "ms");
        // Calls and triangles are each the highest of any drawn frame, and may come from different
        // frames.
        showAtMost("draw calls", most.drawCalls, "", 150);
        showAtMost("triangles", most.triangles, "", 100'000);
    }
}

void reportShowcases(const std::string& onlyScene, const std::string& shotsDir) {
    std::vector<Showcase> chosen;
    // An empty name keeps every showcase; an unknown one keeps none and throws, which main turns
    // into a message and a failing exit.
    std::ranges::copy_if(showcases(), std::back_inserter(chosen),
                         [&](const Showcase& showcase) { return onlyScene.empty() || showcase.scene == onlyScene; });
    if (chosen.empty()) throw std::invalid_argument(fmt::format("\"{}\" is no showcase scene", onlyScene));
    // All without drawing first: drawing keeps the renderer and its pictures in memory, and the load then sends them.
    for (const Showcase& showcase : chosen) {
        fmt::print("The {}, walked through without drawing\n", showcase.scene);
        const ShowcaseSpeed speed = measureShowcaseSpeed(showcase);
        show("metres walked", speed.walkedMetres, "m");
        showAtMost("load", speed.loadMs, "ms", 500);
        showAtLeast("against real time", speed.speed, "x", 50);
        showAtMost(fmt::format("worst frame ({})", speed.worstFrame), speed.worstFrameMs, "ms", 8);
        showAtMost("resident memory after the walk", speed.residentMb, "MB", 200);
    }
    for (const Showcase& showcase : chosen) {
        fmt::print("The {}, the fullest of its drawn views\n", showcase.scene);
        const ShowcaseDrawing most = measureShowcaseDrawing(showcase, shotsDir);
        showAtMost(fmt::format("draw calls ({})", most.fullestCalls), most.drawCalls, "", 150);
        showAtMost(fmt::format("triangles ({})", most.fullestTriangles), most.triangles, "", 100'000);
    }
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    std::string only;
    std::string onlyScene;
    std::string shotsDir;
    // Optional, so that a given 0 is told from no option at all.
    std::optional<int> guards;
    CLI::App parser("Measures the game's speed, memory and drawing load.");
    parser.add_option("only", only, "One group of figures")
        ->check(CLI::IsMember(
            {"levels", "crowd", "planners", "patrols", "wheels", "garage", "weapons", "range_firefight", "drawing",
             "scenes"}));
    parser.add_option("--scene", onlyScene, "Only this one of the showcase scenes");
    parser.add_option("--shots", shotsDir, "A folder in which to keep each scene's fullest view as a picture");
    parser.add_option("--guards", guards, "With patrols: only play that many guards, untimed, for a simulator")
        ->check(CLI::NonNegativeNumber);
    // The macro returns from main by itself on a bad argument or on --help, so nothing is measured
    // then.
    CLI11_PARSE(parser, argc, argv);

    try {
        // The levels come first, since the peak of memory can only rise.
        if (only.empty() || only == "levels") bench::reportLevels();
        if (only.empty() || only == "crowd") bench::reportCrowd();
        if (only.empty() || only == "planners") bench::reportPlanners();
        // Takes effect only beside the group "patrols", and returns before the timed reports, so
        // that a simulator runs nothing but the patrols.
        if (guards && only == "patrols") {
            bench::playPatrolsUntimed(*guards);
            return EXIT_SUCCESS;
        }
        if (only.empty() || only == "patrols") bench::reportPatrols();
        if (only.empty() || only == "wheels") bench::reportWheels();
        if (only.empty() || only == "garage") bench::reportGarage();
        if (only.empty() || only == "weapons") bench::reportWeapons();
        if (only.empty() || only == "range_firefight") bench::reportFirefight();
        if (only.empty() || only == "drawing") bench::reportDrawing();
        // Both options reach this group only; with another group chosen they change nothing.
        if (only.empty() || only == "scenes") bench::reportShowcases(onlyScene, shotsDir);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A throw from any group lands here and ends the run: the groups after it are not
        // measured, though the figures already printed stay. A missed budget does not throw and
        // still exits with success.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
