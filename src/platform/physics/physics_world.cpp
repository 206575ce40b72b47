/*
 * Carries state between the scene and the simulation, and holds the lists of dynamic bodies and
 * joints that a step works through. A step takes over scene changes, prepares joints, applies
 * forces, simulates, writes poses back and only then delivers touch events. Changes to colliders,
 * joints and nesting are merely noted through queues and flags, and settled when a query or the
 * step next needs them. Layers set apart in the settings are cleared from the layer matrix at
 * construction.
 */
#include "platform/physics/physics_world.h"

#include "platform/data/listing.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation/link.h"
#include "platform/physics/wheels.h"
#include "platform/scene/clock.h"

#include <chrono>

namespace platform {

/// content/physics.json.
struct PhysicsSettings {
    /// No layer of the one set meets any of the other.
    struct Separation {
        LayerMask layers;
        LayerMask from;
    };

    Vec3 gravity{0, -9.81f, 0};
    List<Separation> apart;
};

RECORD(PhysicsSettings, FIELDS((gravity, "m/s/s"), apart));
RECORD(PhysicsSettings::Separation, FIELDS(layers, from));
PHASE_TASK(simulation, 0, PhysicsWorld, step);

namespace {

int depthOf(const RigidBody* body) {
    int depth = 0;
    for (Ref<SceneObject> above = body->object->parent(); above; above = above->parent())
        ++depth;
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    const auto settings = loadRecord<PhysicsSettings>("physics.json");
    gravity_ = settings.gravity;
    for (const PhysicsSettings::Separation& apart : settings.apart) {
        for (int layer = 0; layer < layerCount; ++layer) {
            // Both rows are cleared, so the ban holds from either side: with layers {2} from {5},
            // row 2 loses bit 5 and row 5 loses bit 2.
            if (apart.layers.contains(layer)) simulation.layerMatrix[layer] &= ~apart.from.bits;
            if (apart.from.contains(layer)) simulation.layerMatrix[layer] &= ~apart.layers.bits;
        }
    }
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    // The step gives no forces to sleeping bodies, so without waking they would not feel the new
    // gravity.
    for (RigidBody* body : dynamicBodies)
        body->wake();
}

const simulation::BroadPhase& PhysicsWorld::space(LayerMask layers) {
    staleColliders.refresh(layers);
    return simulation.space();
}

void PhysicsWorld::refreshCollidersOf(const simulation::Body& body) {
    // Those filed under no layer come first: a collider that joins or leaves the body is among them, so the body's
    // own list holds still while its fixtures are refreshed.
    staleColliders.refresh(LayerMask::none);
    for (const simulation::Fixture* fixture : body.fixtures)
        if (fixture->collider->queued) fixture->collider->refresh();
}

void PhysicsWorld::setDynamic(RigidBody& body, bool dynamic) {
    // Without this return a body could enter `dynamicBodies` twice and be given its forces twice
    // in a step.
    if (body.simulated->dynamic == dynamic) return;
    simulation.setDynamic(*body.simulated, dynamic);
    noteJointChange();
    if (dynamic) {
        dynamicBodies.push_back(&body);
        noteNesting();
    } else {
        std::erase(dynamicBodies, &body);
    }
}

void PhysicsWorld::add(Joint& joint) {
    joints.push_back(&joint);
    noteJointChange();
}

void PhysicsWorld::remove(Joint& joint) {
    std::erase(joints, &joint);
    // Erased at once rather than marked stale, so that no pointer to a removed joint stays in the
    // list.
    std::erase(acting, &joint);
}

const std::vector<Joint*>& PhysicsWorld::actingJoints() {
    if (std::exchange(actingStale, false)) {
        acting.clear();
        std::ranges::copy_if(joints, std::back_inserter(acting), &Joint::mayAct);
    }
    return acting;
}

void PhysicsWorld::releaseJointsOf(const simulation::Body& body) {
    if (body.jointed.empty()) return;
    for (Joint* joint : joints)
        if (joint->link && joint->link->ties(body)) joint->release();
}

void PhysicsWorld::step() {
    const float seconds = Clock::frameTime();
    if (seconds <= 0) return;
    refreshColliders();
    // Bodies are woken before forces are applied, since that loop passes over sleeping ones.
    for (RigidBody* body : dynamicBodies)
        if (body->followObject()) body->wake();
    for (Joint* joint : actingJoints())
        joint->prepareStep();
    for (RigidBody* body : dynamicBodies)
        if (!body->isSleeping()) guarded(body, "the physics step", [&] { body->applyForces(gravity_, seconds); });
    appWide<Wheels>().step(seconds);

    const auto start = std::chrono::steady_clock::now();
    const auto touches = simulation.step(seconds);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    appWide<FrameCosts>().physicsMs += spent.count();

    for (Joint* joint : acting)
        if (joint->link) joint->link->closeGap();
    // Touches are recorded first but delivered after the poses are written, so handlers find
    // objects where the step left them.
    events.record(touches);
    writePoses();
    events.deliver();
}

void PhysicsWorld::writePoses() {
    // A child written before its parent would be carried along again when the parent moves.
    if (!std::exchange(bodiesSorted, true)) std::ranges::stable_sort(dynamicBodies, {}, depthOf);
    for (RigidBody* body : dynamicBodies)
        guarded(body, "the physics step", [&] { body->writePose(); });
}

} // namespace platform
