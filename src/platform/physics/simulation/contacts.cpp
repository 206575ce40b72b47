#include "platform/physics/simulation/queries.h"
#include "platform/physics/simulation/simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

namespace platform::simulation {
namespace {

/// Metres within which a touch begins. It lasts out to `contactReach`, so that a resting contact does not flicker.
constexpr float touchDistance = 0.005f;
/// Metres a second at which overlapping bodies are moved apart.
constexpr float partingSpeed = 4;
/// Metres of overlap that a tumbling body is left with. Pushed right out, a limb would be pulled back in by its joints
/// in every step, and tremble.
constexpr float restingOverlap = 0.004f;
/// Metres that a tumbling body may dip under the plane of a face, and still be taken to slide over it.
constexpr float skimmingDepth = 0.04f;

Convex convexOf(const Fixture& fixture) { return {fixture.shape->convex(), fixture.pose}; }

Box reachOf(const Fixture& fixture) {
    Box box = fixture.bounds;
    box.Expand(btVector3(contactReach, contactReach, contactReach));
    return box;
}

bool mayReach(const Pair& pair, const btVector3& motion) {
    Box way = reachOf(*pair.first);
    way.SignedExpand(motion);
    return Intersect(way, pair.second->bounds);
}

bool triggerOverlaps(const Pair& pair) {
    if (!Intersect(pair.first->bounds, pair.second->bounds)) return false;
    const Fixture& convex = pair.first->shape->isConvex() ? *pair.first : *pair.second;
    return overlaps(convexOf(convex), pair.other(convex));
}

/// A body that cannot turn, or a ball, is held by the one nearest point of each piece that it meets.
bool restsOnOnePoint(const Fixture& fixture) {
    return !fixture.isDynamic() || !fixture.body->canTurn() || fixture.shape->isSphere();
}

/// Visits the contacts that the pair's first fixture has, or will make within `motion`, with each piece of the second.
void forEachCandidate(Pair& pair, const btVector3& motion, auto&& visit) {
    const Convex mover = convexOf(*pair.first);
    const float length = motion.length();
    pair.second->shape->forEachPiece(pair.second->pose, reachOf(*pair.first), motion, [&](const Convex& piece) {
        const Gap now = gapBetween(mover, piece);
        if (now.distance < contactReach) return visit(Candidate{&pair, now, now.distance}, piece);
        if (length < now.distance) return;
        const btVector3 direction = motion / length;
        if (const auto impact = sweep(mover, direction, length, piece, now)) {
            const float clearance = -impact->normal.dot(direction) * impact->distance;
            visit(Candidate{&pair, {impact->point, impact->normal, clearance}, impact->distance}, piece);
        }
    });
}

/// Whether a contact lies in or under the surface of a nearer one. Such is the edge of the next box or triangle of a
/// flat floor: it cannot be struck, but its slanted normal would kick a sliding body upward.
bool isBuried(const Candidate& candidate, const Candidate& nearer) {
    constexpr float seamHeight = 0.005f;
    if (candidate.pair->second->isDynamic() || nearer.pair->second->isDynamic()) return false;
    // Each of two level floors is touched, though one point of each is enough.
    if (candidate.pair != nearer.pair && candidate.gap.normal.dot(nearer.gap.normal) > 0.999999f) return false;
    return (candidate.gap.point - nearer.gap.point).dot(nearer.gap.normal) < seamHeight;
}

/// Gives a body that lies in the plane of a face of the scenery that face's normal, so that it does not trip on its
/// edge.
class SeamlessResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        const auto convex = [](const btCollisionObjectWrapper* side) {
            return Convex{*static_cast<const btConvexShape*>(side->getCollisionShape()), side->getWorldTransform()};
        };
        std::optional<btVector3> face;
        if (m_body1Wrap->getCollisionObject()->isStaticObject() && distance < contactReach)
            face = skimmedFace(convex(m_body0Wrap), {0, 0, 0}, convex(m_body1Wrap), skimmingDepth);
        btManifoldResult::addContactPoint(face.value_or(normal), point, face ? distance * normal.dot(*face) : distance);
    }
};

void prepareForSolver(btManifoldPoint& point, const Pair& pair, float seconds, float errorReduction) {
    point.m_combinedFriction = pair.friction();
    point.m_distance1 = std::max(point.m_distance1, -partingSpeed * seconds / errorReduction);
}

} // namespace

void Simulation::findContacts(float seconds) {
    for (Pair* pair : pairs) {
        const auto stirs = [](const Fixture* fixture) { return fixture->changed || fixture->isAwake(); };
        pair->tested = stirs(pair->first) || stirs(pair->second);
        if (!pair->tested) continue;
        if (pair->second->isDynamic() && !pair->first->isDynamic()) std::swap(pair->first, pair->second);
        if (pair->isTrigger()) {
            pair->touching = mayMeet(*pair->first, *pair->second) && triggerOverlaps(*pair);
            continue;
        }

        pair->relativeVelocity = pair->second->velocity() - pair->first->velocity();
        if (!mayReach(*pair, pair->relativeVelocity * -seconds) || !mayMeet(*pair->first, *pair->second)) {
            releaseContacts(*pair);
            continue;
        }
        if (pair->immediate) pair->immediate->clearManifold();
        if (restsOnOnePoint(*pair->first) && restsOnOnePoint(*pair->second)) {
            proposeContacts(*pair, seconds);
        } else {
            gatherContacts(*pair, seconds);
            foreseeImpact(*pair, seconds);
        }
    }
    for (Fixture* fixture : fixturesWithCandidates)
        acceptCandidates(*fixture, seconds);
    fixturesWithCandidates.clear();
}

void Simulation::proposeContacts(Pair& pair, float seconds) {
    if (pair.algorithm) releaseContacts(pair);
    std::vector<Candidate>& candidates = pair.first->candidates;
    forEachCandidate(pair, pair.relativeVelocity * -seconds, [&](const Candidate& candidate, const Convex&) {
        if (candidates.empty()) fixturesWithCandidates.push_back(pair.first);
        candidates.insert(std::ranges::upper_bound(candidates, candidate.way, {}, &Candidate::way), candidate);
    });
}

void Simulation::acceptCandidates(Fixture& fixture, float seconds) {
    auto accepted = fixture.candidates.begin();
    for (const Candidate& candidate : fixture.candidates) {
        const auto buries = [&](const Candidate& nearer) { return isBuried(candidate, nearer); };
        if (std::any_of(fixture.candidates.begin(), accepted, buries)) continue;
        addImmediatePoint(*candidate.pair, candidate.gap, seconds);
        *accepted++ = candidate;
    }
    fixture.candidates.clear();
}

void Simulation::gatherContacts(Pair& pair, float seconds) {
    Fixture& first = *pair.first;
    Fixture& second = *pair.second;
    const btCollisionObjectWrapper one(nullptr, &first.shape->bullet(), &first.solverObject(), first.pose, -1, -1);
    const btCollisionObjectWrapper other(nullptr, &second.shape->bullet(), &second.solverObject(), second.pose, -1, -1);
    if (!pair.algorithm) pair.algorithm = dispatcher.findAlgorithm(&one, &other, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    SeamlessResult result(&one, &other);
    pair.algorithm->processCollision(&one, &other, world.getDispatchInfo(), &result);
    manifoldScratch.resize(0);
    pair.algorithm->getAllContactManifolds(manifoldScratch);
    pair.gathered = manifoldScratch.size() > 0 ? manifoldScratch[0] : nullptr;
    for (int index = 0; pair.gathered && index < pair.gathered->getNumContacts(); ++index) {
        btManifoldPoint& point = pair.gathered->getContactPoint(index);
        if (point.m_distance1 < 0) point.m_distance1 = std::min(point.m_distance1 + restingOverlap, 0.0f);
        prepareForSolver(point, pair, seconds, world.getSolverInfo().m_erp2);
    }
}

// A body that would sink deep into the other, or pass it, within this step is stopped where it arrives.
void Simulation::foreseeImpact(Pair& pair, float seconds) {
    const btVector3 motion = pair.relativeVelocity * -seconds;
    float harmless = pair.first->shape->thickness() / 4;
    if (pair.second->isDynamic()) harmless = std::min(harmless, pair.second->shape->thickness() / 4);
    if (motion.length() < harmless) return;
    std::optional<Candidate> soonest;
    forEachCandidate(pair, motion, [&](const Candidate& candidate, const Convex& piece) {
        if (skimmedFace(convexOf(*pair.first), motion, piece, skimmingDepth)) return;
        const float depth = -motion.dot(candidate.gap.normal) - candidate.gap.distance;
        if (depth > harmless && (!soonest || candidate.way < soonest->way)) soonest = candidate;
    });
    if (!soonest) return;
    // Through the centre of mass: held by a corner, the body would swing on through the wall.
    Gap& gap = soonest->gap;
    const btVector3 centre = pair.first->body->bullet.getCenterOfMassPosition();
    gap.point = centre - gap.normal * (centre - gap.point).dot(gap.normal);
    addImmediatePoint(pair, gap, seconds);
}

void Simulation::addImmediatePoint(Pair& pair, const Gap& gap, float seconds) {
    if (!pair.immediate)
        pair.immediate = dispatcher.getNewManifold(&pair.first->solverObject(), &pair.second->solverObject());
    if (pair.immediate->getNumContacts() == MANIFOLD_CACHE_SIZE) return;

    // A foreseen point lies ahead of the body. It acts where that part of the body is now, or a ball would be spun.
    const bool ball = pair.first->shape->isSphere();
    const btVector3 onFirst = ball ? convexOf(*pair.first).support(-gap.normal) : gap.point + gap.normal * gap.distance;
    btManifoldPoint point(onFirst, gap.point, gap.normal, gap.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = gap.point;
    prepareForSolver(point, pair, seconds, world.getSolverInfo().m_erp2);
    pair.immediate->addManifoldPoint(point, true);
}

void Simulation::readContacts(Pair& pair) {
    const float reach = pair.wasTouching ? contactReach : touchDistance;
    pair.pointCount = 0;
    for (const btPersistentManifold* manifold : {pair.gathered, pair.immediate}) {
        for (int index = 0; manifold && index < manifold->getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold->getContactPoint(index);
            if (pair.pointCount == Pair::mostPoints) break;
            if (point.getDistance() > reach && point.getAppliedImpulse() <= 0) continue;
            const bool swapped = manifold->getBody0() != &pair.first->solverObject();
            pair.points[pair.pointCount++] = {swapped ? point.m_positionWorldOnA : point.m_positionWorldOnB,
                                              swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB,
                                              point.getDistance()};
        }
    }
    pair.touching = pair.pointCount > 0;
    if (pair.touching == pair.wasTouching) return;
    // Something may have been moved into a sleeper, or from under it.
    pair.first->wake();
    pair.second->wake();
}

} // namespace platform::simulation
