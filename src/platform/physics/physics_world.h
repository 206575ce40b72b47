#pragma once

#include "platform/physics/simulation/simulation.h"
#include "platform/physics/stale_colliders.h"
#include "platform/physics/touch_events.h"

namespace platform {

class Joint;

/// Keeps the scene and the simulation in step. Components only note their changes; these are taken over before the
/// next query or step.
class PhysicsWorld {
public:
    PhysicsWorld();

    simulation::Simulation simulation;
    simulation::Body ground; ///< What a joint with no connected body is tied to.

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    /// Files the collider as stale under that layer, or under `StaleColliders::anyLayer`.
    void queue(Ref<Collider> collider, int layer) { staleColliders.add(collider, layer); }
    void refreshColliders() { staleColliders.refresh(LayerMask::all); }
    /// Those that may belong to the body now: its own, and those on no layer yet or moved in the tree.
    void refreshCollidersOf(const simulation::Body& body);
    /// The colliders brought up to date: all of them, or those that a query on the layers could meet.
    const simulation::BroadPhase& space() { return space(LayerMask::all); }
    const simulation::BroadPhase& space(LayerMask layers);

    void setDynamic(RigidBody& body, bool dynamic);
    void noteNesting() { bodiesSorted = false; }
    void add(Joint& joint);
    void remove(Joint& joint);
    /// A joint's bodies or settings changed: which joints can act is worked out again before the next step.
    void noteJointChange() { actingStale = true; }
    void releaseJointsOf(const simulation::Body& body);

    void step();

private:
    void writePoses();
    const std::vector<Joint*>& actingJoints();

    Vec3 gravity_;
    StaleColliders staleColliders;
    std::vector<RigidBody*> dynamicBodies;
    bool bodiesSorted = true; ///< Parents come before their children.
    std::vector<Joint*> joints;
    /// Those that a step can give anything to do. A living ragdoll's joints, whose bodies all follow the bones, are
    /// not among them: a crowd has a dozen for each person, and going over them read two bodies for each, every step.
    std::vector<Joint*> acting;
    bool actingStale = false;
    TouchEvents events;
};

inline PhysicsWorld& physicsWorld() { return appWide<PhysicsWorld>(); }

} // namespace platform
