#include "patrols.h"

#include "ai/brain/find_objectives_system.h"
#include "ai/factions/character_faction_manager.h"
#include "ai/patrols/ai_patrol_system.h"
#include "ai/patrols/ai_way_point_patrol.h"
#include "crowd.h"
#include "fresh_app.h"
#include "planners.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "stopwatch.h"

#include <stdexcept>

namespace bench {
namespace {

using namespace game;

constexpr int framesPerSecond = 60;
constexpr float spacing = 2.4f;     ///< metres between the guards at the start
constexpr float secondsAtPoint = 8; ///< how long a crowd agent heads for one waypoint

/// Open ground of the yard, south of the dock, on which guards may start: row by row from the south-west.
std::vector<Vec3> startsIn(int count) {
    std::vector<Vec3> starts;
    for (int i = 0; static_cast<int>(starts.size()) < count; ++i) {
        const Vec3 at{-26 + (i % 22) * spacing, 0, -22 + (i / 22) * spacing};
        if (at.z > 2) throw std::runtime_error("the yard is full");
        const bool free = !Physics::checkCapsule(at + Vec3::up * 0.7f, at + Vec3::up * 1.5f, 0.6f);
        if (free) starts.push_back(at);
    }
    return starts;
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
    List<Ref<findObjectivesSystem>> brains;
    for (const Vec3 start : startsIn(guards)) {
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
