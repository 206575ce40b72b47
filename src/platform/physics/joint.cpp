/*
 * Ties an object's body to another body or to the world through a simulation link that is built
 * only once a step can use it. Connecting stores the rest pose in the space of what the joint is
 * tied to. Each prepared step checks that the joint can hold, builds a link if there is none, lets
 * the bodies follow their objects, passes on limits and springs and, while the link is awake,
 * places its two frames. Disabling, reconnecting or changing fields drops the link, and a later
 * step builds a new one. Limits and readings both count from the stored rest pose.
 */
#include "platform/physics/joint.h"

#include "platform/data/listing.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/link.h"

namespace platform {

COMPONENT(Joint, ORDER(-80), FIELDS((anchor, "m"), axis, swingAxis), PROPERTIES(connectedBody),
          STATE_ALIAS(rest, rest_), STATE_ALIAS(restPosition, restPosition_, "m"),
          STATE_ALIAS(restRotation, restRotation_));
ENUM(Joint::Rest, unknown, onWorld, onBody);
COMPONENT(SwingTwistJoint, BASE(Joint), ORDER(-80),
          FIELDS((lowTwist, "degrees"), (highTwist, "degrees"), (swing1, "degrees"), (swing2, "degrees")));
// The two share their members but not their units.
COMPONENT(TurnJoint, BASE(Joint), ORDER(-80),
          FIELDS(useLimits, (lowLimit, "degrees", -180, 180), (highLimit, "degrees", -180, 180),
                 (spring, "N m/radian", 0), (damper, "N m s/radian", 0), (target, "degrees")));
COMPONENT(SlideJoint, BASE(Joint), ORDER(-80),
          FIELDS(useLimits, (lowLimit, "m"), (highLimit, "m"), (spring, "N/m", 0), (damper, "N s/m", 0), (target, "m")));

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::connect(Ref<RigidBody> body) {
    release();
    connectedBody_ = body;
    // A body that is already gone is a fault of the caller, not a wish to be tied to the world: the joint holds
    // nothing, as it would had the body gone in play.
    if (body.lostTarget()) warnOnce("was connected to a body that is already destroyed, and holds nothing");
    // A lost body is recorded as `onBody`, so `canHold` refuses it for want of a live body;
    // `onWorld` would pin the object in place.
    rest_ = body || body.lostTarget() ? Rest::onBody : Rest::onWorld;
    restPosition_ = body ? body->object->pointToLocal(object->position()) : object->position();
    restRotation_ = body ? body->object->rotation().inverse() * object->rotation() : object->rotation();
}

void Joint::onCreate() {
    // A clone or loaded state arrives with its rest pose known. Taking it again here would make
    // the present, perhaps bent, pose the new zero of the limits.
    if (rest_ == Rest::unknown) connect(connectedBody_);
}

void Joint::onEnable() { physicsWorld().add(*this); }

void Joint::onDisable() {
    // The rest pose is kept, so after enabling again the limits still count from the same pose.
    release();
    physicsWorld().remove(*this);
}

void Joint::release() {
    link.reset();
    physicsWorld().noteJointChange();
}

void Joint::warnOnce(std::string_view problem) {
    // One flag serves every problem, so only the first one that a joint meets is logged.
    if (std::exchange(warned, true)) return;
    logWarning(fmt::format("WARNING: the joint on \"{}\" {}", object->path(), problem));
}

bool Joint::canHold(const RigidBody* own, const RigidBody* other) {
    if (!own) {
        if (!hadBody) warnOnce("has no rigid body on its object, and holds nothing");
        return false;
    }
    if (own == other) {
        warnOnce("is connected to its own body, and holds nothing");
        return false;
    }
    const bool otherDynamic = other && other->simulated->dynamic;
    // A null `other` is the world, which counts as not dynamic. With neither end dynamic there is
    // nothing for the link to move.
    if (!(own->simulated->dynamic || otherDynamic)) return false;
    return own->isLive() && (rest_ != Rest::onBody || (other && other->isLive()));
}

bool Joint::mayAct() {
    if (!ownBody) ownBody = object->get<RigidBody>();
    const RigidBody* other = connectedBody_.get();
    // A missing own body also returns true, so that `prepareStep` runs and `canHold` can warn of
    // it.
    return link || !ownBody || ownBody->simulated->dynamic || (other && other->simulated->dynamic);
}

void Joint::prepareStep() {
    if (!ownBody) ownBody = object->get<RigidBody>();
    // Once set, this stays set after the body is gone, which is how `canHold` tells a destroyed
    // body from one that never was.
    hadBody |= bool(ownBody);
    RigidBody* own = ownBody.get();
    RigidBody* other = connectedBody_.get();
    if (!canHold(own, other)) return;

    const bool fresh = !link;
    if (fresh) {
        PhysicsWorld& world = physicsWorld();
        // The connected body or the ground is the first end and the own body the second;
        // `placeFrames` gives its frames in the same order.
        link = std::make_unique<simulation::Link>(world.simulation, other ? *other->simulated : world.ground,
                                                  *own->simulated);
    }
    // This comes before the loop, so that `followObject` there finds the own object already at its
    // carried pose.
    if (other && !other->simulated->dynamic && !fresh) carryAlong(*own, *other);
    for (RigidBody* end : {own, other}) {
        if (!end) continue;
        end->massStale |= fresh; // A jointed body is given more inertia.
        // `followObject` stands first because it must run for both ends; with `fresh` in front, a
        // new link would skip it.
        if (end->followObject() || fresh) link->wake();
    }
    configure(*link);
    if (link->isAwake()) placeFrames();
}

void Joint::carryAlong(RigidBody& own, RigidBody& frame) {
    const Vec3 oldPosition = frame.knownPosition;
    const Quat oldRotation = frame.knownRotation;
    // An object inside the frame's has already moved with its parent, and carrying it as well
    // would move it twice.
    if (!frame.followObject() || own.object->isInside(frame.object)) return;
    const Quat turn = frame.object->rotation() * oldRotation.inverse();
    const Ref<SceneObject> carried = own.object;
    // The offset is turned about the frame's old position. If the frame shifts from x = 0 to x = 1
    // without turning, a body at (0, -2, 0) goes to (1, -2, 0).
    carried->setPose(frame.object->position() + turn * (carried->position() - oldPosition), turn * carried->rotation());
}

Vec3 Joint::restPosition() const {
    return connectedBody_ ? connectedBody_->object->pointToWorld(restPosition_) : restPosition_;
}

Quat Joint::restRotation() const {
    return connectedBody_ ? connectedBody_->object->rotation() * restRotation_ : restRotation_;
}

Quat Joint::axes() const {
    // Any square axis will do when the two are given parallel, as a hinge or a slide needs only the first.
    const Vec3 second = projectOnPlane(swingAxis, axis).normalized();
    const Vec3 up = second == Vec3::zero ? turnAxis(axis, axis) : second;
    return Quat::look(cross(axis, up), up);
}

void Joint::placeFrames() {
    const Quat restTurn = restRotation();
    const Quat frame = axes();
    const Vec3 arm = scaled(anchor, object->worldScale());
    // Both frames use the same scaled anchor and axes, so they coincide in the rest pose, and what
    // parts them is what the limits measure.
    link->setFrames(toBullet(restPosition() + restTurn * arm, restTurn * frame),
                    toBullet(object->position() + object->rotation() * arm, object->rotation() * frame));
}

void SwingTwistJoint::configure(simulation::Link& link) const {
    constexpr float widestSwing = 85;
    /// Newton metres for each kilogram of the child. Without some friction in the joints, limbs would swing for ever.
    constexpr float jointFriction = 0.1f;
    const float first = std::min(swing1, widestSwing);
    // The components follow `axes()`: x is the twist, y the first swing and z the second.
    link.setLimits(btVector3(lowTwist, -first, -swing2) * SIMD_RADS_PER_DEG,
                   btVector3(highTwist, first, swing2) * SIMD_RADS_PER_DEG);
    link.setFriction(jointFriction);
}

void AxisJoint::configure(simulation::Link& link) const {
    // Bullet counts a turn the other way round.
    const float unit = turns ? -SIMD_RADS_PER_DEG : 1;
    const float widest = turns ? 180 : infinity;
    // The negative unit of a turn reverses the limits' order, hence the `min` and `max` below: -30
    // and 90 degrees become about 0.52 and -1.57 radians, and -1.57 is the low one.
    const float first = std::clamp(lowLimit, -widest, widest) * unit;
    const float second = std::clamp(highLimit, -widest, widest) * unit;
    // Low above high leaves the axis free.
    const btVector3 low(useLimits ? std::min(first, second) : 1, 0, 0);
    const btVector3 high(useLimits ? std::max(first, second) : -1, 0, 0);
    // Equal limits of zero hold an axis fast. The y and z of `low` and `high` are zero too, so
    // only x is ever free.
    const btVector3 fast(0, 0, 0);
    link.setLimits(turns ? low : fast, turns ? high : fast);
    link.setSlideLimits(turns ? fast : low, turns ? fast : high);
    link.setSpring(turns ? simulation::Link::firstTurnAxis : 0, spring, damper, target * unit);
}

// Reads the objects' poses and not the link, so it also answers while the joint has no link.
float AxisJoint::fromRest() const {
    const Vec3 along = axis.normalized();
    if (!turns) {
        const Vec3 arm = scaled(anchor, object->worldScale());
        const Vec3 shift = object->position() + object->rotation() * arm - (restPosition() + restRotation() * arm);
        return dot(shift, restRotation() * along);
    }
    // The turn about the axis that is left when the swings are taken out of the turn from rest.
    const Quat turn = restRotation().inverse() * object->rotation();
    const float degrees = 2 * std::atan2(dot({turn.x, turn.y, turn.z}, along), turn.w) * radiansToDegrees;
    // Twice the arc tangent spans -360 to 360, as a quaternion and its negative are the same turn:
    // 270 is returned as -90.
    return degrees > 180 ? degrees - 360 : degrees < -180 ? degrees + 360 : degrees;
}

} // namespace platform
