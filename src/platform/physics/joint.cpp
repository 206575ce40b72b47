#include "platform/physics/joint.h"

#include "platform/data/listing.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/simulation/link.h"

namespace platform {

COMPONENT(Joint, ORDER(-80), FIELDS(anchor, axis, swingAxis),
          PROPERTIES(connectedBody, rest, restPosition, restRotation));
ENUM(Joint::Rest, unknown, onWorld, onBody);
COMPONENT(SwingTwistJoint, BASE(Joint), ORDER(-80), FIELDS(lowTwist, highTwist, swing1, swing2));

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::connect(Ref<RigidBody> body) {
    release();
    connectedBody_ = body;
    rest_ = body ? Rest::onBody : Rest::onWorld;
    restPosition_ = body ? body->object->pointToLocal(object->position()) : object->position();
    restRotation_ = body ? body->object->rotation().inverse() * object->rotation() : object->rotation();
}

void Joint::onCreate() {
    if (rest_ == Rest::unknown) connect(connectedBody_);
}

void Joint::onEnable() { physicsWorld().add(*this); }

void Joint::onDisable() {
    release();
    physicsWorld().remove(*this);
}

void Joint::release() { link.reset(); }

void Joint::prepareStep() {
    if (!ownBody) ownBody = object->get<RigidBody>();
    RigidBody* own = ownBody.get();
    RigidBody* other = connectedBody_.get();
    const bool otherDynamic = other && other->simulated->dynamic;
    if (!own || !(own->simulated->dynamic || otherDynamic)) return;
    if (own == other || !own->isLive() || (rest_ == Rest::onBody && !(other && other->isLive()))) return;

    const bool fresh = !link;
    if (fresh) {
        PhysicsWorld& world = physicsWorld();
        link = std::make_unique<simulation::Link>(world.simulation, other ? *other->simulated : world.ground,
                                                  *own->simulated);
        setLimits(*link);
    }
    for (RigidBody* end : {own, other}) {
        if (!end) continue;
        end->massStale |= fresh; // A jointed body is given more inertia.
        if (end->followObject() || fresh) link->wake();
    }
    if (link->isAwake()) placeFrames();
}

void Joint::placeFrames() {
    Vec3 restPosition = restPosition_;
    Quat restRotation = restRotation_;
    if (connectedBody_) {
        restPosition = connectedBody_->object->pointToWorld(restPosition_);
        restRotation = connectedBody_->object->rotation() * restRotation_;
    }
    const Quat axes = Quat::look(cross(axis, swingAxis), projectOnPlane(swingAxis, axis));
    const Vec3 arm = scaled(anchor, object->worldScale());
    link->setFrames(toBullet(restPosition + restRotation * arm, restRotation * axes),
                    toBullet(object->position() + object->rotation() * arm, object->rotation() * axes));
}

void SwingTwistJoint::setLimits(simulation::Link& link) const {
    constexpr float widestSwing = 85;
    const float first = std::min(swing1, widestSwing);
    link.setLimits(btVector3(lowTwist, -first, -swing2) * SIMD_RADS_PER_DEG,
                   btVector3(highTwist, first, swing2) * SIMD_RADS_PER_DEG);
}

} // namespace platform
