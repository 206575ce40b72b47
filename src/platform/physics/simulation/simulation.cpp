#include "platform/physics/simulation/simulation.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <utility>

namespace platform::simulation {
namespace {

template <class Items, class Item>
bool holds(const Items& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

/// Whether the two could ever touch: one needs a body, and not the other's.
bool canPair(const Fixture& one, const Fixture& other) { return one.body != other.body; }

/// How far a body that touches a platform must move to keep up with it.
btVector3 carriedShift(const Pair& pair, const Fixture& platform) {
    constexpr float longestRide = 1; // Metres in one step; anything more is a teleport.
    constexpr float steepestSupport = 0.6f;
    const Gap& touch = pair.points[0];
    const btVector3 shift = platform.pose(platform.anchor.getWorldTransform().invXform(touch.point)) - touch.point;
    if (shift.length() > longestRide) return {0, 0, 0};
    const bool standsOn = touch.normal.y() > steepestSupport;
    if (standsOn && pair.friction() > 0) return shift;
    return touch.normal * std::max(shift.dot(touch.normal), 0.0f);
}

} // namespace

Fixture::Fixture() { anchor.forceActivationState(ISLAND_SLEEPING); }

Simulation::Simulation() {
    layerMatrix.fill(~0u);
    dispatcher.setDispatcherFlags(0); // The same contact reach for every shape, whatever its size.
    world.setGravity({0, 0, 0});      // Forces are already in the velocities, for contacts to be foreseen from.

    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_splitImpulsePenetrationThreshold = 0; // Overlap is undone by moving, and never becomes speed.
    settings.m_erp2 = 0.5f;
    // Each island on its own, so that one which has settled stops by the threshold, rather than going on for as long as
    // the least settled of those that Bullet would solve together with it. The solver gives each its iterations.
    settings.m_minimumSolverBatchSize = 1;
    settings.m_leastSquaresResidualThreshold = 1e-8f;
}

Simulation::~Simulation() {
    for (Pair* pair : pairs)
        releaseContacts(*pair);
}

void Simulation::place(Fixture& fixture, const btTransform& pose) {
    if (fixture.isPlaced() && fixture.pose == pose) return;
    fixture.pose = pose;
    fixture.bounds = boundsOf(fixture.shape->bullet(), pose);
    if (!fixture.isPlaced()) {
        fixture.anchor.setWorldTransform(pose);
        broadPhase.insert(fixture);
        requestPairs(fixture);
    } else if (broadPhase.cover(fixture, {0, 0, 0})) {
        requestPairs(fixture);
    }
    markChanged(fixture);
}

void Simulation::withdraw(Fixture& fixture) {
    if (!fixture.isPlaced()) return;
    disturb(fixture);
    while (!fixture.pairs.empty())
        drop(*fixture.pairs.back());
    broadPhase.remove(fixture);
    std::erase(changedFixtures, &fixture);
    if (fixture.needsPairs) std::erase(fixturesNeedingPairs, &fixture);
    fixture.changed = false;
    fixture.needsPairs = false;
}

void Simulation::setShape(Fixture& fixture, std::unique_ptr<Shape> shape) {
    if (!shape) withdraw(fixture);
    for (Pair* pair : fixture.pairs)
        releaseContacts(*pair);
    fixture.shape = std::move(shape);
    if (!fixture.isPlaced()) return;
    fixture.bounds = boundsOf(fixture.shape->bullet(), fixture.pose);
    if (broadPhase.cover(fixture, {0, 0, 0})) requestPairs(fixture);
    disturb(fixture);
}

void Simulation::setBody(Fixture& fixture, Body* body) {
    if (fixture.body == body) return;
    const bool placed = fixture.isPlaced();
    disturb(fixture);
    for (Pair* pair : fixture.pairs)
        releaseContacts(*pair);
    if (placed) broadPhase.remove(fixture);
    if (fixture.body) std::erase(fixture.body->fixtures, &fixture);
    fixture.body = body;
    if (body) body->fixtures.push_back(&fixture);
    if (!placed) return;
    broadPhase.insert(fixture);
    requestPairs(fixture);
}

void Simulation::setLayer(Fixture& fixture, int layer) {
    broadPhase.setLayer(fixture, layer);
    // The new layer may meet what the old one did not.
    if (fixture.isPlaced()) requestPairs(fixture);
    disturb(fixture);
}

void Simulation::disturb(Fixture& fixture) {
    if (!fixture.isPlaced()) return;
    markChanged(fixture);
    fixture.wake();
    for (const Pair* pair : fixture.pairs)
        if (pair->touching && !pair->isTrigger()) pair->other(fixture).wake();
}

void Simulation::setDynamic(Body& body, bool dynamic) {
    if (body.dynamic == dynamic) return;
    body.dynamic = dynamic;
    if (dynamic) {
        world.addRigidBody(&body.bullet, 0, 0);
        body.bullet.forceActivationState(ACTIVE_TAG);
        dynamicBodies.push_back(&body);
    } else {
        world.removeRigidBody(&body.bullet);
        body.bullet.forceActivationState(ISLAND_SLEEPING);
        body.bullet.setIslandTag(-1);
        body.bullet.setCompanionId(-1);
        std::erase(dynamicBodies, &body);
    }
    for (Fixture* fixture : body.fixtures) {
        for (Pair* pair : fixture->pairs)
            releaseContacts(*pair);
        fixture->anchor.setWorldTransform(fixture->pose);
        disturb(*fixture);
    }
}

std::span<const TouchChange> Simulation::step(float seconds) {
    // By index: carrying a rider adds its fixtures to the list.
    for (size_t index = 0; index < changedFixtures.size(); ++index) {
        Fixture& fixture = *changedFixtures[index];
        if (fixture.isDynamic()) continue;
        carryRiders(fixture);
        fixture.anchor.setWorldTransform(fixture.pose);
    }
    for (Body* body : dynamicBodies) {
        body->alreadyCarried = false;
        if (!body->isAwake()) continue;
        for (Fixture* fixture : body->fixtures)
            if (fixture->isPlaced() && broadPhase.cover(*fixture, fixture->velocity() * seconds))
                requestPairs(*fixture);
    }
    findPairs();
    findContacts(seconds);
    world.stepSimulation(seconds, 0);
    for (Body* body : dynamicBodies)
        if (body->isAwake()) catchRunaway(*body, seconds);
    collectTouches();
    for (Fixture* fixture : changedFixtures)
        fixture->changed = false;
    changedFixtures.clear();
    return touches;
}

void Simulation::markChanged(Fixture& fixture) {
    ++fixture.changes;
    if (!std::exchange(fixture.changed, true)) changedFixtures.push_back(&fixture);
}

void Simulation::requestPairs(Fixture& fixture) {
    if (!std::exchange(fixture.needsPairs, true)) fixturesNeedingPairs.push_back(&fixture);
}

void Simulation::findPairs() {
    std::erase_if(pairs, [&](Pair* pair) {
        if (!pair->dropped && !pair->touching && (pair->first->needsPairs || pair->second->needsPairs)) {
            if (!Intersect(pair->first->leaf->volume, pair->second->leaf->volume)) drop(*pair);
        }
        if (pair->dropped) sparePairs.push_back(pair);
        return pair->dropped;
    });
    broadPhase.tidy();
    // Layers that never meet are not paired at all: a large trigger among many bodies of other layers, as a
    // crowd's sight is, would otherwise keep a pair with each of them.
    for (Fixture* fixture : fixturesNeedingPairs) {
        fixture->needsPairs = false;
        const std::uint32_t meets = layerMatrix[fixture->layer];
        broadPhase.forEachNear(fixture->leaf->volume, meets, [&](Fixture& other) {
            if (canPair(*fixture, other) && (meets >> other.layer & 1)) addPair(*fixture, other);
        });
    }
    fixturesNeedingPairs.clear();
}

void Simulation::addPair(Fixture& one, Fixture& other) {
    const bool oneHasFewer = one.pairs.size() < other.pairs.size();
    const Fixture& searched = oneHasFewer ? one : other;
    for (const Pair* pair : searched.pairs)
        if (&pair->other(searched) == (oneHasFewer ? &other : &one)) return;

    if (sparePairs.empty()) sparePairs.push_back(&pairStore.emplace_back());
    Pair* pair = sparePairs.back();
    sparePairs.pop_back();
    *pair = {.first = &one, .second = &other};
    pairs.push_back(pair);
    one.pairs.push_back(pair);
    other.pairs.push_back(pair);
}

void Simulation::drop(Pair& pair) {
    releaseContacts(pair);
    std::erase(pair.first->pairs, &pair);
    std::erase(pair.second->pairs, &pair);
    pair.dropped = true;
}

void Simulation::releaseContacts(Pair& pair) {
    if (pair.algorithm) {
        pair.algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.algorithm);
    }
    if (pair.immediate) dispatcher.releaseManifold(pair.immediate);
    pair.algorithm = nullptr;
    pair.gathered = nullptr;
    pair.immediate = nullptr;
}

bool Simulation::mayMeet(const Fixture& first, const Fixture& second) const {
    if (!canPair(first, second) || !(layerMatrix[first.layer] >> second.layer & 1)) return false;
    if (holds(first.ignored, &second)) return false;
    if (first.trigger || second.trigger) return true;
    return first.isDynamic() && !holds(first.body->jointed, second.body);
}

// A platform has no velocity for friction to pass on, and a rider that sets its own velocity would discard it anyway.
// So riders are moved by the platform's displacement.
void Simulation::carryRiders(const Fixture& platform) {
    if (platform.trigger || platform.pose == platform.anchor.getWorldTransform()) return;
    for (const Pair* pair : platform.pairs) {
        if (!pair->touching || pair->isTrigger() || !pair->first->isDynamic()) continue;
        Body& rider = *pair->first->body;
        rider.bullet.activate();
        if (rider.alreadyCarried) continue;
        const btVector3 shift = carriedShift(*pair, platform) * rider.bullet.getLinearFactor();
        if (shift.fuzzyZero()) continue;
        rider.alreadyCarried = true;
        rider.bullet.translate(shift);
        for (Fixture* fixture : rider.fixtures)
            if (fixture->isPlaced())
                place(*fixture, btTransform(fixture->pose.getBasis(), fixture->pose.getOrigin() + shift));
    }
}

// Contacts are foreseen along the way that a body has before it is solved. One that is deflected, or struck, at speed
// takes another way, and is held back here from whatever it would pass through on that.
void Simulation::catchRunaway(Body& body, float seconds) {
    const btVector3 motion = body.bullet.getLinearVelocity() * seconds;
    const float length = motion.length();
    float overshoot = 0;
    for (const Fixture* fixture : body.fixtures) {
        if (fixture->trigger || !fixture->isPlaced()) continue;
        const float clearance = fixture->shape->thickness() / 2;
        if (length < clearance) continue;
        const Ray way{fixture->pose(fixture->shape->middle()), motion / length, length};
        broadPhase.forEachAlong(way, {0, 0, 0}, [&](const Fixture& other) {
            if (other.trigger || other.isDynamic() || !mayMeet(*fixture, other)) return;
            if (const auto hit = other.shape->castRay(other.pose, way))
                overshoot = std::max(overshoot, length - std::max(hit->distance - clearance, 0.0f));
        });
    }
    if (overshoot > 0) body.bullet.translate(motion * (-overshoot / length));
}

void Simulation::collectTouches() {
    touches.clear();
    for (Pair* pair : pairs) {
        if (pair->tested && !pair->isTrigger()) readContacts(*pair);
        if (pair->touching)
            touches.push_back({pair, pair->wasTouching ? TouchChange::Phase::stay : TouchChange::Phase::enter});
        else if (pair->wasTouching)
            touches.push_back({pair, TouchChange::Phase::exit});
        pair->wasTouching = pair->touching;
    }
}

// Bullet would join bodies whose bounds overlap. Here only contacts and joints do.
void Simulation::World::calculateSimulationIslands() {
    m_islandManager->updateActivationState(this, m_dispatcher1);
    const auto join = [&](const btCollisionObject& one, const btCollisionObject& other) {
        if (one.getIslandTag() >= 0 && other.getIslandTag() >= 0)
            m_islandManager->getUnionFind().unite(one.getIslandTag(), other.getIslandTag());
    };
    for (int index = 0; index < m_dispatcher1->getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(index);
        if (manifold.getNumContacts() > 0) join(*manifold.getBody0(), *manifold.getBody1());
    }
    for (int index = 0; index < m_constraints.size(); ++index)
        join(m_constraints[index]->getRigidBodyA(), m_constraints[index]->getRigidBodyB());
    m_islandManager->storeIslandActivationState(this);
}

} // namespace platform::simulation
