#include "patrols.h"

#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"
#include "crowd.h"
#include "damage/health/health.h"
#include "fresh_app.h"
#include "planners.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "stopwatch.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr float secondsAtPoint = 8; ///< how long a crowd agent heads for one waypoint

// The open ground of the yard within its walls, in metres.
constexpr float yardWest = -26, yardEast = 26, yardSouth = -22, yardNorth = 22;

bool isFreeGround(Vec3 at) { return !Physics::checkCapsule(at + Vec3::up * 0.7f, at + Vec3::up * 1.5f, 0.6f); }

/// The free points of a grid over the yard, `spacing` metres apart.
std::vector<Vec3> freeGroundEvery(float spacing) {
    std::vector<Vec3> points;
    for (float z = yardSouth; z <= yardNorth; z += spacing)
        for (float x = yardWest; x <= yardEast; x += spacing)
            if (isFreeGround({x, 0, z})) points.push_back({x, 0, z});
    return points;
}

/// Whether nothing of the scenery stands between eyes at `at` and the chest of someone at `target`.
bool seesClearly(Vec3 at, Vec3 target) {
    const Vec3 eyes = at + Vec3::up * 1.6f, chest = target + Vec3::up * 1.4f;
    return !Physics::castRay(eyes, chest - eyes, distance(eyes, chest), LayerMask::named({"Default", "Environment"}));
}

/// Guards to the north of a point, facing it, each on a bearing of his own from it, so that nobody stands in another's
/// line of sight to it: where an alert finds every guard near the player. Neighbours by bearing stand at different
/// distances, so that they do not stand shoulder to shoulder; a bearing that the scenery blocks is left out.
std::vector<Vec3> bearingsFacing(Vec3 middle, int count) {
    constexpr float distances[] = {6, 9, 12};  // metres: within sight, and within reach of the guards' pistols
    constexpr float fanFrom = 10, fanTo = 170; // degrees from the east, clear of the walls by the gate
    const int bearings = count * 6 / 5;
    std::vector<Vec3> starts;
    for (int i = 0; i < bearings && static_cast<int>(starts.size()) < count; ++i) {
        const float bearing = (fanFrom + (fanTo - fanFrom) * (i + 0.5f) / bearings) * degreesToRadians;
        const Vec3 at = middle + Vec3{std::cos(bearing), 0, std::sin(bearing)} * distances[i % std::size(distances)];
        if (isFreeGround(at) && seesClearly(at, middle)) starts.push_back(at);
    }
    if (static_cast<int>(starts.size()) < count) throw std::runtime_error("the ground before the player is taken");
    return starts;
}

/// Where guards start, as a scene author spreads them: over the whole yard, as far apart as their number allows, so
/// that each takes up the route nearest him and both routes are walked.
std::vector<Vec3> startsIn(int count) {
    if (count == 0) return {};
    const float area = (yardEast - yardWest) * (yardNorth - yardSouth);
    for (float spacing = std::sqrt(area / count); spacing > 1; spacing *= 0.95f) {
        const std::vector<Vec3> free = freeGroundEvery(spacing);
        if (static_cast<int>(free.size()) < count) continue;
        // Every so many of the free points, so that the extra ones are left out evenly rather than at one end.
        std::vector<Vec3> starts;
        for (int i = 0; i < count; ++i)
            starts.push_back(free[i * free.size() / count]);
        return starts;
    }
    throw std::runtime_error("the yard is full");
}

/// The compound without its people, whose sight would also take up the ground where guards start.
void openEmptyCompound(FreshApp& app) {
    app.world->openScene("compound");
    destroyNow(findObject("Guards"));
    destroyNow(findObject("People"));
}

List<Vec3> wayPointsOf(const AIWayPointPatrol& path) {
    List<Vec3> points;
    for (const auto& patrol : path.patrolList)
        for (const Ref<Transform> point : patrol.wayPoints)
            points.add(point->position());
    return points;
}

/// A route of three waypoints round a point, as an author lays one out: a loop of a few metres.
Ref<AIWayPointPatrol> loopRound(Vec3 middle) {
    constexpr float radius = 1.3f; // metres
    const Ref<SceneObject> routes = createObject("Loop Route");
    const Ref<AIWayPointPatrol> path = routes->add<AIWayPointPatrol>();
    path->waitTimeBetweenPoints = 2;
    AIWayPointPatrol::patrolElementInfo loop{.name = "Loop", .patrolTransform = createObject("Loop", routes)};
    for (int i = 0; i < 3; ++i) {
        const float angle = i * 2 * std::numbers::pi_v<float> / 3;
        const Ref<SceneObject> point = createObject(std::to_string(i + 1), loop.patrolTransform);
        point->setPosition(middle + Vec3{std::cos(angle), 0.1f, std::sin(angle)} * radius);
        loop.wayPoints.add(point);
    }
    path->patrolList.add(loop);
    return path;
}

/// The empty compound with that many guards on those routes, and nobody to fight: the guards only walk their rounds.
void setUpPatrols(FreshApp& app, int guards, Routes routes) {
    openEmptyCompound(app);
    destroyNow(findObject("Players"));
    const Ref<AIWayPointPatrol> compoundRoutes = findComponent<AIWayPointPatrol>();
    for (const Vec3 start : startsIn(guards)) {
        const Ref<SceneObject> guard = clone(loadTemplate("ai/guard"), start, Quat::identity);
        guard->find("Character")->get<AIPatrolSystem>()->patrolPath =
            routes == Routes::compound ? compoundRoutes : loopRound(start);
    }
}

void playSecond(FreshApp& app) {
    for (int frame = 0; frame < framesPerSecond; ++frame)
        app.step();
}

void requireAllOnPatrol(const FreshApp& app) {
    app.requireNoFault();
    for (const Ref<AIPatrolSystem> patrol : findAllComponents<AIPatrolSystem>())
        if (!patrol->patrolAssigned) throw std::runtime_error("a guard is not on patrol");
}

std::vector<double> patrolOnce(int guards, Routes routes) {
    FreshApp app;
    setUpPatrols(app, guards, routes);
    const std::vector<double> seconds = eachSecond([&](int) { playSecond(app); });
    requireAllOnPatrol(app);
    return seconds;
}

/// The seconds that a simulator counts, by this function's name; kept out of line so that the name is there.
[[gnu::noinline]] void countedPatrolSeconds(FreshApp& app, int seconds) {
    for (int second = 0; second < seconds; ++second)
        playSecond(app);
}

/// Rounds in the guard's weapon and in reserve.
int roundsOf(const findObjectivesSystem& guard) {
    const Ref<playerWeaponSystem> weapon = guard.weaponsManager->getCurrentWeaponSystem();
    return weapon ? weapon->weaponSettings.clipSize + weapon->weaponSettings.remainAmmo : 0;
}

AlertCost alertOnce(int guards) {
    FreshApp app;
    openEmptyCompound(app);
    const Ref<AIWayPointPatrol> path = findComponent<AIWayPointPatrol>();
    const Ref<SceneObject> player = findObject("Players/Player 1/Character");
    // He stands the fire throughout, so that every guard goes on shooting.
    player->get<health>()->invincible = true;
    List<Ref<findObjectivesSystem>> brains;
    for (const Vec3 start : bearingsFacing(player->position(), guards)) {
        const Quat facing = Quat::look(player->position() - start, Vec3::up);
        const Ref<SceneObject> guard = clone(loadTemplate("ai/guard"), start, facing);
        guard->find("Character")->get<AIPatrolSystem>()->patrolPath = path;
        brains.add(guard->find("Character")->get<findObjectivesSystem>());
    }
    app.step();
    // The alarm: each guard is told of the player as by his faction, and notices him from wherever he looks.
    for (const Ref<findObjectivesSystem>& brain : brains)
        brain->enemyAlert(player);
    std::vector<int> roundsAtFirst;
    for (const Ref<findObjectivesSystem>& brain : brains)
        roundsAtFirst.push_back(roundsOf(*brain));
    AlertCost cost;
    const auto playSecond = [&](int) {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            Stopwatch watch;
            app.step();
            cost.worstFrameMs = std::max(cost.worstFrameMs, watch.lap());
        }
    };
    cost.meanFrameMs = meanSecond(playSecond) / framesPerSecond;
    app.requireNoFault();
    for (int i = 0; i < guards; ++i) {
        cost.spotting += brains[i]->onSpotted ? 1 : 0;
        cost.firing += roundsOf(*brains[i]) < roundsAtFirst[i] ? 1 : 0;
    }
    return cost;
}

} // namespace

std::vector<double> patrolCosts(const std::vector<int>& guards, Routes routes) {
    // By number of guards, each second in the cheapest run of it.
    std::vector<std::vector<double>> least(guards.size(),
                                           std::vector<double>(secondsMeasured, std::numeric_limits<double>::max()));
    for (int run = 0; run < runsMeasured; ++run)
        for (std::size_t i = 0; i < guards.size(); ++i)
            std::ranges::transform(least[i], patrolOnce(guards[i], routes), least[i].begin(),
                                   [](double cheapest, double now) { return std::min(cheapest, now); });
    std::vector<double> means;
    for (const std::vector<double>& seconds : least)
        means.push_back(std::accumulate(seconds.begin(), seconds.end(), 0.0) / secondsMeasured);
    return means;
}

double walkingShare(int guards, Routes routes) {
    FreshApp app;
    setUpPatrols(app, guards, routes);
    const List<Ref<AIPatrolSystem>> patrols = findAllComponents<AIPatrolSystem>();
    playSecond(app); // As the timed runs do.
    int walking = 0;
    for (int frame = 0; frame < secondsMeasured * framesPerSecond; ++frame) {
        app.step();
        for (const Ref<AIPatrolSystem>& patrol : patrols)
            walking += patrol->settingNextPoint ? 0 : 1;
    }
    return double(walking) / (secondsMeasured * framesPerSecond) / std::max(guards, 1);
}

void playPatrols(int guards, int seconds, Routes routes) {
    FreshApp app;
    setUpPatrols(app, guards, routes);
    playSecond(app); // As the timed runs do: everyone lands and gets up to speed.
    countedPatrolSeconds(app, seconds);
    requireAllOnPatrol(app);
}

AlertCost alertCost(int guards) {
    AlertCost least = alertOnce(guards);
    for (int run = 1; run < runsMeasured; ++run) {
        const AlertCost next = alertOnce(guards);
        least.meanFrameMs = std::min(least.meanFrameMs, next.meanFrameMs);
        least.worstFrameMs = std::min(least.worstFrameMs, next.worstFrameMs);
    }
    return least;
}

double patrolPartsCost(int guards) {
    std::vector<Vec3> starts;
    List<Vec3> points;
    {
        FreshApp app;
        openEmptyCompound(app);
        starts = startsIn(guards);
        points = wayPointsOf(*findComponent<AIWayPointPatrol>());
    }
    const GoalOf goals = [points](int agent, float seconds) {
        return points[(agent + static_cast<int>(seconds / secondsAtPoint)) % points.size()];
    };
    return bareBulletCost(guards) + detourCrowdCost("compound", starts, goals);
}

} // namespace bench
