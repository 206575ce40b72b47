#include "patrols.h"

#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"
#include "damage/health/health.h"
#include "crowd.h"
#include "fresh_app.h"
#include "planners.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "stopwatch.h"

#include <cmath>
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

/// Rows from the south-west, by the player at the gate, 2.4 m apart: where an alert finds every guard near him.
std::vector<Vec3> rowsByTheGate(int count) {
    constexpr float spacing = 2.4f;
    std::vector<Vec3> starts;
    for (int i = 0; static_cast<int>(starts.size()) < count; ++i) {
        const Vec3 at{yardWest + (i % 22) * spacing, 0, yardSouth + (i / 22) * spacing};
        if (at.z > 2) throw std::runtime_error("the yard is full");
        if (isFreeGround(at)) starts.push_back(at);
    }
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

} // namespace

double patrolCost(int guards) {
    FreshApp app;
    openEmptyCompound(app);
    // Nobody to fight: the guards only walk their rounds.
    destroyNow(findObject("Players"));
    const Ref<AIWayPointPatrol> path = findComponent<AIWayPointPatrol>();
    for (const Vec3 start : startsIn(guards)) {
        const Ref<SceneObject> guard = clone(loadTemplate("ai/guard"), start, Quat::identity);
        guard->find("Character")->get<AIPatrolSystem>()->patrolPath = path;
    }
    const double cost = cheapestSecond([&](int) {
        for (int frame = 0; frame < framesPerSecond; ++frame)
            app.step();
    });
    app.requireNoFault();
    for (const Ref<AIPatrolSystem> patrol : findAllComponents<AIPatrolSystem>())
        if (!patrol->patrolAssigned) throw std::runtime_error("a guard is not on patrol");
    return cost;
}

AlertCost alertCost(int guards) {
    FreshApp app;
    openEmptyCompound(app);
    const Ref<AIWayPointPatrol> path = findComponent<AIWayPointPatrol>();
    const Ref<SceneObject> player = findObject("Players/Player 1/Character");
    // He stands the fire throughout, so that every guard goes on shooting.
    player->get<health>()->invincible = true;
    List<Ref<findObjectivesSystem>> brains;
    for (const Vec3 start : rowsByTheGate(guards)) {
        const Ref<SceneObject> guard = clone(loadTemplate("ai/guard"), start, Quat::identity);
        guard->find("Character")->get<AIPatrolSystem>()->patrolPath = path;
        brains.add(guard->find("Character")->get<findObjectivesSystem>());
    }
    app.step();
    // The alarm: each guard is told of the player as by his faction, and notices him from wherever he looks.
    for (const Ref<findObjectivesSystem>& brain : brains)
        brain->enemyAlert(player);
    AlertCost cost;
    const double cheapest = cheapestSecond([&](int) {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            Stopwatch watch;
            app.step();
            cost.worstFrameMs = std::max(cost.worstFrameMs, watch.lap());
        }
    });
    app.requireNoFault();
    cost.meanFrameMs = cheapest / framesPerSecond;
    for (const Ref<findObjectivesSystem>& brain : brains)
        cost.spotting += brain->onSpotted ? 1 : 0;
    return cost;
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
