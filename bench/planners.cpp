/*
 * Puts the platform's NavAgent and Detour's crowd through the same starts, goals and game times.
 * cheapestFrames turns each second that cheapestSecond plays into sixty frames, so the first
 * second goes untimed and the cheapest of the next ten counts. Scenes, meshes and agents are made
 * before that timing starts. The crowd that is asked for by count alone goes through the overload
 * that takes a scene, which builds its own Detour mesh from that scene's triangles.
 */
#include "planners.h"

#include "fresh_app.h"
#include "platform/navigation/mesh_builder.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "stopwatch.h"

#include <numbers>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <stdexcept>

namespace bench {
namespace {

using namespace platform;

constexpr int framesPerSecond = 60;
constexpr float goalCircle = 20;    ///< metres from the middle, across the pillars
constexpr float goalTurning = 0.3f; ///< radians a second

// Rows of ten, 1.2 m apart: agent 23 starts at x = -27 + 3 * 1.2 = -23.4 and z = -27 + 2 * 1.2 =
// -24.6.
Vec3 startOf(int agent) { return {-27 + (agent % 10) * 1.2f, 0, -27 + (agent / 10) * 1.2f}; }

Vec3 goalOf(int agent, int count, float seconds) {
    // The agents' goals are spread evenly round the circle: at second 0, agent 5 of 20 has a
    // quarter turn and so goes to (0, 0, 20). At 0.3 radians a second on a radius of 20 m, each
    // goal moves at 6 m/s.
    const float angle = seconds * goalTurning + agent * 2 * std::numbers::pi_v<float> / count;
    return Vec3{std::cos(angle), 0, std::sin(angle)} * goalCircle;
}

/// Plays seconds of frames, giving each the game time.
double cheapestFrames(const std::function<void(float seconds)>& frame) {
    return cheapestSecond([&](int second) {
        // Time runs on from second to second, so that the goals never jump: frame 30 of second 2
        // is played at 2.5.
        for (int i = 0; i < framesPerSecond; ++i)
            frame(second + float(i) / framesPerSecond);
    });
}

/// Detour's crowd, with its steering and avoidance switched on.
class DetourCrowd {
public:
    DetourCrowd(std::shared_ptr<dtNavMesh> searched, const NavSettings& settings, const std::vector<Vec3>& starts,
                GoalOf goalsOfAgents)
        : mesh(std::move(searched)), crowd(dtAllocCrowd(), dtFreeCrowd), goals(std::move(goalsOfAgents)) {
        const int count = static_cast<int>(starts.size());
        if (!mesh || !crowd->init(count, settings.agentRadius, mesh.get())) throw std::runtime_error("no crowd");
        const NavAgent ours;
        dtCrowdAgentParams agent{};
        agent.radius = settings.agentRadius;
        agent.height = settings.agentHeight;
        agent.maxAcceleration = 8;
        // The speed of a NavAgent with its defaults, so that both sides walk equally fast.
        agent.maxSpeed = ours.speed;
        // This range and the next grow with the agent: a radius of 0.5 m would give 6 m and 15 m.
        agent.collisionQueryRange = settings.agentRadius * 12;
        agent.pathOptimizationRange = settings.agentRadius * 30;
        agent.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
        agent.obstacleAvoidanceType = 3;
        agent.separationWeight = 2;
        // Each agent's index in the crowd must be its place in starts, because frame() uses that
        // one number for the goal and for the agent.
        for (int i = 0; i < count; ++i)
            if (crowd->addAgent(&starts[i].x, &agent) != i) throw std::runtime_error("a crowd agent is off the mesh");
    }

    void frame(float seconds) {
        const int count = crowd->getAgentCount();
        for (int i = 0; i < count; ++i) {
            const Vec3 goal = goals(i, seconds);
            // The crowd takes a target only as a polygon and a point on it, so the goal is first
            // moved to the nearest point of the mesh. Where none is within reach, the polygon
            // stays 0, the request is refused and the agent keeps the target it had.
            dtPolyRef polygon = 0;
            Vec3 onMesh;
            crowd->getNavMeshQuery()->findNearestPoly(&goal.x, reach, crowd->getFilter(0), &polygon, &onMesh.x);
            crowd->requestMoveTarget(i, polygon, &onMesh.x);
        }
        crowd->update(1.0f / framesPerSecond, nullptr);
    }

    // Called once the timing is over: agents who dropped out would cost the crowd little and
    // flatter its figure.
    void requireAllWalking() {
        for (int i = 0; i < crowd->getAgentCount(); ++i)
            if (crowd->getAgent(i)->state != DT_CROWDAGENT_STATE_WALKING)
                throw std::runtime_error("a crowd agent has lost the mesh");
    }

private:
    static constexpr float reach[3] = {2, 4, 2};

    // Declared before the crowd, and so destroyed after it, because the crowd keeps a bare pointer
    // to the mesh.
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtCrowd> crowd;
    GoalOf goals;
};

} // namespace

double agentPlanningCost(int count) {
    FreshApp app;
    app.world->openScene("planners");
    List<Ref<NavAgent>> agents;
    for (int i = 0; i < count; ++i) {
        agents.add(createObject("Agent")->add<NavAgent>());
        agents.last()->object->setPosition(startOf(i));
    }
    const double cost = cheapestFrames([&](float seconds) {
        for (int i = 0; i < count; ++i) {
            if (!agents[i]->setDestination(goalOf(i, count, seconds))) throw std::runtime_error("an agent is lost");
            // The agent is moved by hand and the app takes no step here, so the figure holds the
            // planning and this move but no whole frames of the game.
            agents[i]->object->moveBy(agents[i]->desiredVelocity() / framesPerSecond);
        }
    });
    app.requireNoFault();
    return cost;
}

double detourCrowdCost(int count) {
    std::vector<Vec3> starts;
    for (int i = 0; i < count; ++i)
        starts.push_back(startOf(i));
    return detourCrowdCost("planners", starts,
                           [count](int agent, float seconds) { return goalOf(agent, count, seconds); });
}

double detourCrowdCost(const std::string& scene, const std::vector<Vec3>& starts, const GoalOf& goals) {
    FreshApp app;
    app.world->openScene(scene);
    const Ref<NavMesh> authored = findComponent<NavMesh>();
    // The authored size is the full extent, so half of it goes to each side: a size of 60 round a
    // centre at 0 spans -30 to 30.
    const Vec3 center = authored->object->position();
    const MeshBuilder ground(Physics::staticTriangles(authored->layers), center - authored->size / 2,
                             center + authored->size / 2, authored->settings);
    DetourCrowd crowd(ground.assemble({}), authored->settings, starts, goals);
    const double cost = cheapestFrames([&](float seconds) { crowd.frame(seconds); });
    crowd.requireAllWalking();
    return cost;
}

} // namespace bench
