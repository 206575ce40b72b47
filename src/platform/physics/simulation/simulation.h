#pragma once

#include "platform/physics/simulation/broad_phase.h"
#include "platform/physics/simulation/island_solver.h"

#include <array>
#include <deque>

namespace platform::simulation {

/// A change in, or the continuing of, a touch between two fixtures.
struct TouchChange {
    enum class Phase { enter, stay, exit };

    const Pair* pair;
    Phase phase;
};

/// Bullet's world, with collision detection done per fixture. It knows nothing of the scene.
class Simulation {
public:
    Simulation();
    ~Simulation();

    /// For each layer, the mask of the layers that it meets.
    std::array<std::uint32_t, 32> layerMatrix;

    /// Puts a fixture, which has a shape, at a pose; it joins the simulation if it was out.
    void place(Fixture& fixture, const btTransform& pose);
    /// Takes it out. Its touches end unreported.
    void withdraw(Fixture& fixture);
    /// These three keep the fixture's touches.
    void setShape(Fixture& fixture, std::unique_ptr<Shape> shape);
    void setBody(Fixture& fixture, Body* body);
    /// After a change to its layer, material or ignored pairs: wakes what it touches and tests its pairs again.
    void disturb(Fixture& fixture);
    /// Moves it to another layer: its pairs are sorted out again.
    void setLayer(Fixture& fixture, int layer);

    void setDynamic(Body& body, bool dynamic);

    /// Advances by the bodies' present velocities. The touches hold until the simulation is next changed.
    std::span<const TouchChange> step(float seconds);

    const BroadPhase& space() const { return broadPhase; }

private:
    friend class Link;

    /// Solves, integrates and puts to sleep. Its contacts are in the dispatcher before it steps.
    class World : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void performDiscreteCollisionDetection() override {}
        void calculateSimulationIslands() override;
    };

    // Pairs, in simulation.cpp.
    void markChanged(Fixture& fixture);
    void requestPairs(Fixture& fixture);
    void findPairs();
    void addPair(Fixture& one, Fixture& other);
    void drop(Pair& pair);
    void releaseContacts(Pair& pair);
    bool mayMeet(const Fixture& first, const Fixture& second) const;
    void carryRiders(const Fixture& platform);
    void catchRunaway(Body& body, float seconds);
    void collectTouches();

    // Contact points, in contacts.cpp.
    void findContacts(float seconds);
    void proposeContacts(Pair& pair, float seconds);
    void gatherContacts(Pair& pair, float seconds);
    void foreseeImpact(Pair& pair, float seconds);
    void acceptCandidates(Fixture& fixture, float seconds);
    void addImmediatePoint(Pair& pair, const Gap& gap, float seconds);
    static void readContacts(Pair& pair);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase unusedBroadPhase;
    IslandSolver solver;
    World world{&dispatcher, &unusedBroadPhase, &solver, &configuration};

    BroadPhase broadPhase;
    std::vector<Body*> dynamicBodies;
    std::vector<Fixture*> changedFixtures;
    std::vector<Fixture*> fixturesNeedingPairs;
    std::vector<Fixture*> fixturesWithCandidates;
    std::deque<Pair> pairStore;
    std::vector<Pair*> sparePairs;
    std::vector<Pair*> pairs; ///< In the order in which they arose, which is the order of their events.
    std::vector<TouchChange> touches;
    btManifoldArray manifoldScratch;
};

} // namespace platform::simulation
