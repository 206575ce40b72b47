/*
 * Ties a scene object to a Bullet body and gathers what game code asks of it until the world's
 * step. Velocities go straight to Bullet, while a change of mass only marks it stale, to be worked
 * out when next needed. Forces and torques add up in two pushes instead of reaching Bullet at
 * once. Enabling, disabling and a change of kinematic meet in `setDynamic`, which releases the
 * joints, swaps the mass and queues the colliders for a refresh. Waking does nothing unless the
 * body is dynamic.
 */
#include "platform/physics/rigid_body.h"

#include "platform/data/listing.h"
#include "platform/physics/collider.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/simulation/queries.h"
#include "platform/scene/clock.h"

namespace platform {

COMPONENT(RigidBody, ORDER(-100), FIELDS((drag, "/s", 0), (angularDrag, "/s", 0), (maxAngularVelocity, "radians/s", 0)),
          PROPERTIES((mass, "kg", 0), useGravity, kinematic, frozen, ownCenterOfMass, centerOfMass),
          METHODS(setMass, setUseGravity, setKinematic, setRotationFrozen, setVelocity, setAngularVelocity, wake));
RECORD(FrozenAxes, FIELDS(x, y, z, turnX, turnY, turnZ));
ENUM(ForceMode, force, impulse, acceleration, velocityChange);

RigidBody::RigidBody() : simulated(std::make_unique<simulation::Body>()) {
    // Bullet lets a body fall asleep only while both speeds stay below their limits: one that
    // drifts at 0.05 m/s but turns at 0.3 radians/s stays awake.
    constexpr float stillSpeed = 0.1f;
    constexpr float stillTurning = 0.25f;
    simulated->component = this;
    simulated->bullet.setSleepingThresholds(stillSpeed, stillTurning);
    // Gravity comes from the world's step through `applyForces`, so Bullet must not add its own on
    // top.
    simulated->bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

RigidBody::~RigidBody() = default;

void RigidBody::setMass(float kilograms) {
    requireFinite({kilograms}, "a mass");
    mass_ = kilograms;
    massStale = true;
}

void RigidBody::setUseGravity(bool use) {
    if (std::exchange(useGravity_, use) != use) wake();
}

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) != kinematic) onFieldsChanged();
}

void RigidBody::setFrozen(FrozenAxes axes) {
    if (std::exchange(frozen_, axes) == axes) return;
    massStale = true;
    wake();
}

void RigidBody::setRotationFrozen(bool frozen) { setFrozen({frozen_.x, frozen_.y, frozen_.z, frozen, frozen, frozen}); }

Vec3 RigidBody::centerOfMass() {
    // Only its own colliders move it: a car's anti-roll asks four times a step, and bringing every stale collider of
    // the world up to date then refreshed a crowd's twice, as they moved again before the step.
    physicsWorld().refreshCollidersOf(*simulated);
    // Checked after the refresh, so that the mass is worked out from the colliders as they are
    // now.
    if (massStale) refreshMass();
    return centerOfMass_;
}

void RigidBody::setCenterOfMass(Vec3 center) {
    requireFinite(center, "a centre of mass");
    centerOfMass_ = center;
    ownCenterOfMass_ = true;
    massStale = true;
    wake();
}

// The centre is turned and shifted with the object but not scaled by it.
Vec3 RigidBody::worldCenterOfMass() { return object->position() + object->rotation() * centerOfMass(); }

Vec3 RigidBody::velocity() const { return fromBullet(simulated->bullet.getLinearVelocity()); }

void RigidBody::setVelocity(Vec3 velocity) {
    requireFinite(velocity, "a velocity");
    if (kinematic_) return;
    simulated->bullet.setLinearVelocity(toBullet(velocity));
    // A zero velocity does not wake the body, so code that stops it every frame still lets it
    // sleep.
    if (velocity != Vec3::zero) wake();
}

Vec3 RigidBody::angularVelocity() const { return fromBullet(simulated->bullet.getAngularVelocity()); }

void RigidBody::setAngularVelocity(Vec3 velocity) {
    requireFinite(velocity, "an angular velocity");
    if (kinematic_) return;
    simulated->bullet.setAngularVelocity(toBullet(velocity));
    if (velocity != Vec3::zero) wake();
}

Vec3 RigidBody::velocityAt(Vec3 worldPoint) {
    // The turning adds its own part at a distance from the centre of mass: at (0, 2, 0) radians/s,
    // a point 3 m along x gains (0, 0, -6) m/s.
    return velocity() + cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

// Four modes come down to two sums. With a step of 0.02 s, a force of 10 adds 0.2 to `impulse` and
// an acceleration of 10 adds 0.2 to `velocityChange`; the two instant modes add the full 10 to
// theirs.
void RigidBody::Push::add(Vec3 amount, ForceMode mode) {
    const bool overTime = mode == ForceMode::force || mode == ForceMode::acceleration;
    const bool byMass = mode == ForceMode::force || mode == ForceMode::impulse;
    (byMass ? impulse : velocityChange) += overTime ? amount * Clock::stepTime() : amount;
}

bool RigidBody::takesForce(Vec3 amount) {
    requireFinite(amount, "a force");
    // A zero force returns before `wake`, so adding nothing every frame does not keep a body
    // awake.
    if (!simulated->dynamic || amount.squaredLength() == 0) return false;
    wake();
    return true;
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (takesForce(force)) linearPush.add(force, mode);
}

void RigidBody::addLocalForce(Vec3 force, ForceMode mode) { addForce(object->directionToWorld(force), mode); }

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (takesForce(torque)) angularPush.add(torque, mode);
}

void RigidBody::addLocalTorque(Vec3 torque, ForceMode mode) { addTorque(object->directionToWorld(torque), mode); }

void RigidBody::addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    requireFinite(worldPoint, "the point of a force");
    addForce(force, mode);
    // The turn depends on how the mass is spread, so the modes that ignore the mass are given it back.
    const Vec3 torque = cross(worldPoint - worldCenterOfMass(), force);
    // On a 3 kg body, an acceleration of 2 at right angles to an arm of 1 m becomes a torque of 6,
    // while the straight push remains an acceleration.
    if (mode == ForceMode::acceleration)
        addTorque(torque * mass_, ForceMode::force);
    else if (mode == ForceMode::velocityChange)
        addTorque(torque * mass_, ForceMode::impulse);
    else
        addTorque(torque, mode);
}

void RigidBody::addExplosionForce(float strength, Vec3 center, float radius, float upward, ForceMode mode) {
    // The sum puts all the numbers through one check, as any that is not finite spoils it.
    requireFinite(center + Vec3{strength, upward}, "an explosion");
    // The strength fades linearly with the distance to the nearest solid point: 4 m away with a
    // radius of 10 leaves 0.6 of it. A radius of zero or less means no fading at all.
    const float share = radius > 0 ? 1 - distance(center, nearestSolidPoint(center)) / radius : 1;
    if (share <= 0) return;
    // Lowering the source tilts the push upwards; the share above still goes by the true centre.
    const Vec3 source = center + Vec3::down * upward;
    Vec3 point = nearestSolidPoint(source);
    // With the source at the nearest point there is no direction to push in, so the centre of mass
    // is tried next, and straight up if that coincides too.
    if (point == source) point = worldCenterOfMass();
    const Vec3 away = point == source ? Vec3::up : (point - source).normalized();
    addForceAt(away * (strength * share), point, mode);
}

Vec3 RigidBody::nearestSolidPoint(Vec3 point) {
    // Starting from the centre of mass gives a body without solid colliders an answer as well.
    // Asking for it also refreshes the body's own colliders before the loop reads them.
    Vec3 nearest = worldCenterOfMass();
    for (const simulation::Fixture* fixture : simulated->fixtures) {
        if (fixture->trigger || !fixture->shape) continue;
        const Vec3 candidate = fromBullet(simulation::closestPoint(toBullet(point), *fixture));
        if (distance(candidate, point) < distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

bool RigidBody::isSleeping() const { return !simulated->isAwake(); }

void RigidBody::wake() {
    if (simulated->dynamic) simulated->bullet.activate();
}

void RigidBody::onEnable() {
    for (Ref<Collider> collider : object->getAllInChildren<Collider>())
        collider->onHierarchyChanged();
    onFieldsChanged();
}

void RigidBody::onDisable() {
    setDynamic(false);
    // Detaching takes the fixture off this very list, so the loop draws from the back until it is
    // empty instead of iterating over it.
    while (!simulated->fixtures.empty()) {
        simulation::Fixture& fixture = *simulated->fixtures.back();
        physicsWorld().simulation.setBody(fixture, nullptr);
        fixture.collider->onHierarchyChanged();
    }
    physicsWorld().releaseJointsOf(*simulated);
}

void RigidBody::onHierarchyChanged() {
    moved = true;
    physicsWorld().noteNesting();
}

void RigidBody::onFieldsChanged() {
    if (kinematic_) stop();
    // This comes before `wake`, which would pass over a body that is not yet dynamic.
    setDynamic(isLive() && !kinematic_);
    massStale = true;
    wake();
}

void RigidBody::setDynamic(bool dynamic) {
    if (simulated->dynamic == dynamic) return;
    physicsWorld().releaseJointsOf(*simulated);
    // Bullet sorts bodies by whether they have a mass as they are added. The true one follows before the next step.
    simulated->bullet.setMassProps(dynamic ? 1 : 0, {0, 0, 0});
    simulated->bullet.updateInertiaTensor();
    physicsWorld().setDynamic(*this, dynamic);
    // Pushes gathered before the switch are dropped, so a body that turns dynamic again does not
    // start with old forces.
    linearPush = angularPush = {};
    for (const simulation::Fixture* fixture : simulated->fixtures)
        fixture->collider->queueRefresh();
}

void RigidBody::stop() {
    simulated->bullet.setLinearVelocity({0, 0, 0});
    simulated->bullet.setAngularVelocity({0, 0, 0});
}

} // namespace platform
