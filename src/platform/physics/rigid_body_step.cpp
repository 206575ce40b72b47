// How a body enters a physics step, and how it comes out.

#include "platform/physics/conversions.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/fixture.h"

namespace platform {
namespace {

// Kilograms. Bullet takes a mass of 0 for a body that nothing can move, so refreshMass() passes on
// no less than this.
constexpr float leastMass = 1e-4f;
constexpr float topSpeed = 1e4f;
/// Square metres for each kilogram. A thin limb that turned more easily about its length would never settle.
constexpr float leastInertia = 0.002f;
// Stands in for `leastInertia` while the body has entries in `jointed`.
constexpr float leastJointedInertia = 0.02f;

// Bullet multiplies by these factors: 1 lets motion along an axis through, 0 stops it.
btVector3 freeAxes(bool x, bool y, bool z) { return btVector3(!x, !y, !z); }

bool hasMass(const simulation::Fixture* fixture) { return !fixture->trigger && fixture->isPlaced(); }

btVector3 middleOf(const simulation::Fixture& fixture) { return fixture.pose(fixture.shape->middle()); }

/// The mean over a body's solid fixtures, weighted by their volumes.
btVector3 meanOver(const simulation::Body& body, const btVector3& ifNone, auto&& valueOf) {
    // Volumes of 1 and 3 with values of 0 and 4 give (0 x 1 + 4 x 3) / 4 = 3.
    btVector3 sum(0, 0, 0);
    float volume = 0;
    for (const simulation::Fixture* fixture : body.fixtures) {
        if (!hasMass(fixture)) continue;
        sum += valueOf(*fixture) * fixture->shape->volume();
        volume += fixture->shape->volume();
    }
    // A body with triggers alone has no volume to divide by.
    return volume > 0 ? sum / volume : ifNone;
}

/// Of one kilogram in the fixture's shape, about the axes of `frame`.
btVector3 inertiaOf(const simulation::Fixture& fixture, const btTransform& frame) {
    // A shape that is not convex keeps 0 here, and so counts as a point at its middle.
    btVector3 own(0, 0, 0);
    if (fixture.shape->isConvex()) fixture.shape->bullet().calculateLocalInertia(1, own);
    const btMatrix3x3 turn = frame.getBasis().transposeTimes(fixture.pose.getBasis());
    const btVector3 arm = frame.invXform(middleOf(fixture));
    btVector3 inertia(0, 0, 0);
    // The squared row turns the shape's own inertia into the frame's axes, of which only the
    // diagonal is kept. The rest is the squared distance from the axis: an arm of (3, 4, 0) adds
    // 16, 9 and 25.
    for (int axis = 0; axis < 3; ++axis)
        inertia[axis] = (turn[axis] * turn[axis]).dot(own) + arm.length2() - arm[axis] * arm[axis];
    return inertia;
}

// A vector that is not finite comes out not finite too, so applyForces() can still detect it
// afterwards.
btVector3 limited(const btVector3& vector, float length) {
    return vector.length2() > length * length ? vector * (length / vector.length()) : vector;
}

// Exact, with no tolerance: however small a change is, it counts as a move.
bool isIdentical(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool isIdentical(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

// The order matters: the centre of mass places the body in readPose(), and the inertia is then
// taken about that new frame.
void RigidBody::refreshMass() {
    massStale = false;
    if (!ownCenterOfMass_) {
        const btTransform pose = toBullet(object->position(), object->rotation());
        centerOfMass_ = fromBullet(meanOver(*simulated, {0, 0, 0}, [&](const simulation::Fixture& fixture) {
            return pose.invXform(middleOf(fixture));
        }));
    }
    // A move read here, between steps, is still the step's to take: a parent may have carried the body.
    movedBeforeStep |= takeMove();
    // Overwrites the known pose and clears `moved`, so takeMove() has to come first.
    readPose();
    if (!simulated->dynamic) return;

    btRigidBody& bullet = simulated->bullet;
    btVector3 inertia = meanOver(*simulated, {1, 1, 1}, [&](const simulation::Fixture& fixture) {
        return inertiaOf(fixture, bullet.getWorldTransform());
    });
    inertia.setMax(btVector3(1, 1, 1) * (simulated->jointed.empty() ? leastInertia : leastJointedInertia));
    const float kilograms = std::max(mass_, leastMass);
    // To Bullet, an inertia of 0 is an endless one.
    bullet.setMassProps(kilograms, isRotationFrozen() ? btVector3(0, 0, 0) : inertia * kilograms);
    bullet.setLinearFactor(freeAxes(frozen_.x, frozen_.y, frozen_.z));
    bullet.setAngularFactor(freeAxes(frozen_.turnX, frozen_.turnY, frozen_.turnZ));
    bullet.updateInertiaTensor();
}

// Bullet's frame sits at the centre of mass: an unturned object at height 2 with a centre 0.5 up
// puts it at 2.5. writePose() takes the same offset off again.
void RigidBody::readPose() {
    rememberPose();
    simulated->bullet.setCenterOfMassTransform(toBullet(knownPosition + knownRotation * centerOfMass_, knownRotation));
}

void RigidBody::rememberPose() {
    knownPosition = object->position();
    knownLocalPosition = object->localPosition();
    knownRotation = object->rotation();
    moved = false;
}

bool RigidBody::isKnownPose(Vec3 position, Quat rotation) const {
    return isIdentical(position, knownPosition) && isIdentical(rotation, knownRotation);
}

// Clears the flag even if the object ended up exactly where it was, which is no teleport. The
// known pose stays as it was until readPose().
bool RigidBody::takeMove() {
    const bool teleported = std::exchange(moved, false) && !isKnownPose(object->position(), object->rotation());
    // If the old local position no longer leads to the old world position, the parent has moved.
    // With a parent gone from 0 to 2 and a local 1, 3 is not the known 1.
    if (const Ref<SceneObject> parent = object->parent(); parent && teleported)
        simulated->alreadyCarried |= parent->pointToWorld(knownLocalPosition) != knownPosition;
    return teleported;
}

bool RigidBody::followObject() {
    // takeMove() stands first so that it runs in either case. refreshMass() then finds the flag
    // cleared, and does not note the same move for the next step.
    const bool teleported = takeMove() || movedBeforeStep;
    movedBeforeStep = false;
    if (massStale)
        refreshMass();
    else if (teleported)
        readPose();
    return teleported;
}

void RigidBody::applyForces(Vec3 gravity, float seconds) {
    btRigidBody& bullet = simulated->bullet;
    btVector3 linear = bullet.getLinearVelocity() + toBullet(linearPush.velocityChange) +
                       toBullet(linearPush.impulse) * bullet.getInvMass();
    if (useGravity_) linear += toBullet(gravity) * seconds;
    // Drag also slows what was added just now. The floor of 0 keeps a large drag from reversing
    // the motion: 100 over 0.02 s would give a factor of -1.
    linear *= bullet.getLinearFactor() * std::max(0.0f, 1 - drag * seconds);
    bullet.setLinearVelocity(limited(linear, topSpeed));

    btVector3 angular = bullet.getAngularVelocity() + toBullet(angularPush.velocityChange) +
                        bullet.getInvInertiaTensorWorld() * toBullet(angularPush.impulse);
    angular *= bullet.getAngularFactor() * std::max(0.0f, 1 - angularDrag * seconds);
    bullet.setAngularVelocity(limited(angular, maxAngularVelocity));
    // Emptied before the check, so that a bad push cannot return in the next step.
    linearPush = angularPush = {};

    // One test serves both: an infinity or NaN in either survives the sum, and opposite infinities
    // make NaN.
    if ((velocity() + angularVelocity()).isFinite()) return;
    stop();
    throwFault("its forces or drag make a velocity that is not finite");
}

void RigidBody::writePose() {
    // A sleeper is written too when a body above it has just dragged its object along.
    if (!simulated->isAwake() && !moved) return;
    const btRigidBody& bullet = simulated->bullet;
    // A body that cannot turn keeps the rotation it had, free of rounding from Bullet's matrix.
    const Quat rotation = simulated->canTurn() ? fromBullet(bullet.getOrientation()) : knownRotation;
    const Vec3 position = fromBullet(bullet.getCenterOfMassPosition()) - rotation * centerOfMass_;
    if (!position.isFinite()) {
        // The object has not been written yet, so readPose() brings the simulated body back to its
        // last place.
        stop();
        readPose();
        throwFault("the step gave it a pose that is not finite, and was undone");
    }
    // After a move the object is no longer at the known pose, so even an unchanged result must be
    // written, rotation included.
    if (!moved && isKnownPose(position, rotation)) return;
    if (moved || simulated->canTurn())
        object->setPose(position, rotation);
    else
        object->setPosition(position);
    // Also clears the `moved` that this write has set, or the next step would take it for a
    // teleport.
    rememberPose();
}

} // namespace platform
