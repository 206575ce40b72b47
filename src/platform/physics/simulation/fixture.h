#pragma once

#include "platform/physics/friction_material.h"
#include "platform/physics/simulation/shape.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace platform {
class Collider;
class RigidBody;
} // namespace platform

namespace platform::simulation {

struct Fixture;
struct Pair;

/// Metres within which surfaces get a contact point, and within which a touch lasts.
inline constexpr float contactReach = 0.02f;

/// A contact in the making. The gap's normal points toward the fixture that holds it.
struct Candidate {
    Pair* pair;
    Gap gap;
    float way; ///< Metres until it is made; for one that is within reach already, the gap.
};

/// A mass that Bullet moves. Its frame is the centre of mass; its geometry is in its fixtures.
struct Body {
    Body() : bullet(0, nullptr, &noShape) {}

    bool isAwake() const { return dynamic && bullet.isActive(); }
    bool canTurn() const { return !bullet.getAngularFactor().isZero(); }

    // What each step reads of every body and pair comes first, in one cache line with the start of Bullet's body.
    RigidBody* component = nullptr;
    std::vector<Fixture*> fixtures;
    bool dynamic = false;        ///< In the simulation now. Otherwise it is kinematic or hidden.
    bool alreadyCarried = false; ///< It has followed a parent or a platform since the last step.
    btEmptyShape noShape;
    btRigidBody bullet;
    std::vector<const Body*> jointed; ///< It does not collide with these.
};

/// A collider as the simulation sees it. Each has its own place in the broad phase and its own pairs, rather than
/// being a child of a compound shape, so it keeps its identity, layer and material in hits and contacts.
struct Fixture {
    Fixture();

    bool isPlaced() const { return leaf != nullptr; }
    bool isDynamic() const { return body && body->dynamic; }
    bool isAwake() const { return body && body->isAwake(); }
    void wake() const {
        if (isDynamic()) body->bullet.activate();
    }
    /// What the solver pushes when this is touched.
    btCollisionObject& solverObject() { return isDynamic() ? body->bullet : anchor; }
    btVector3 velocity() const { return isDynamic() ? body->bullet.getLinearVelocity() : btVector3(0, 0, 0); }

    // What each step reads of every pair's fixtures, and each move of its collider, comes first, in one cache line.
    Collider* collider = nullptr;
    Body* body = nullptr;
    std::unique_ptr<Shape> shape;
    btDbvtNode* leaf = nullptr;
    int layer = 0;
    bool trigger = false;
    bool changed = false; ///< Since the last step, so its pairs are tested even if all is at rest.
    /// Grows at each change to its place, shape, layer or body, so that what was found from it is known to hold.
    std::uint32_t changes = 0;
    bool needsPairs = false;
    btTransform pose = btTransform::getIdentity();
    Box bounds;
    const FrictionMaterial* material = nullptr;
    std::vector<Fixture*> ignored;

    std::vector<Pair*> pairs;
    std::vector<Candidate> candidates;
    btCollisionObject anchor; ///< Stands in for a body where none is simulated. Holds the pose at the last step.
};

/// Two fixtures that are near each other. If only one is dynamic, it is the first.
struct Pair {
    static constexpr int mostPoints = 4;

    bool isTrigger() const { return first->trigger || second->trigger; }
    Fixture& other(const Fixture& one) const { return &one == first ? *second : *first; }
    float friction() const { return frictionBetween(first->material, second->material); }

    Fixture* first;
    Fixture* second;
    btCollisionAlgorithm* algorithm = nullptr; ///< Gathers the several points that a tumbling body rests on.
    btPersistentManifold* gathered = nullptr;  ///< The algorithm's points.
    btPersistentManifold* immediate = nullptr; ///< Points that are found anew in each step.
    bool tested = false;                       ///< In this step.
    bool touching = false;
    bool wasTouching = false;
    bool dropped = false;

    btVector3 relativeVelocity{0, 0, 0}; ///< Of the second against the first, before solving.
    Gap points[mostPoints];              ///< Normals point toward the first.
    int pointCount = 0;
};

} // namespace platform::simulation
