#include "platform/physics/wheel_collider.h"

#include "platform/data/listing.h"
#include "platform/physics/conversions.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/wheels.h"

#include <algorithm>

namespace platform {

COMPONENT(WheelCollider, BASE(Collider), ORDER(-90),
          FIELDS((radius, "m", 0), center, (suspensionTravel, "m", 0), (mass, "kg", 0), (spring, "N/m", 0),
                 (damper, "N s/m", 0), forwardGrip, sidewaysGrip),
          STATE_ALIAS(motorTorque, motorTorque_, "N m"), STATE_ALIAS(brakeTorque, brakeTorque_, "N m", 0),
          STATE_ALIAS(steerAngle, steerAngle_, "degrees"), STATE_ALIAS(spin, spin, "rad/s"), STATE(grounded),
          STATE_ALIAS(contact, contact_), METHODS(setMotorTorque, setBrakeTorque, setSteerAngle, carry));
RECORD(WheelContact, STATE(point, normal, (force, "N", 0), forwardSlip, sidewaysSlip, collider));

namespace {

using simulation::Body;
using simulation::Fixture;

/// The share of its spin that a wheel loses each second to bearings and air, so that one spinning free slows down.
constexpr float spinDrag = 0.2f;
constexpr float leastInertia = 0.01f; ///< Kilogram square metres.
/// Metres that ground may move in one step. Anything more is a teleport, and carries nothing along.
constexpr float longestRide = 1;
constexpr float dampingRatio = 0.4f;

/// Up to the slip of its peak the tyre gives whatever holds it, up to the peak; past that, the curve's value.
float gripAt(const Curve& grip, float slip) {
    const auto peak = std::ranges::max_element(grip.keys, {}, &Curve::Key::value);
    if (peak == grip.keys.end()) return 0;
    return std::abs(slip) <= peak->time ? peak->value : std::max(0.0f, grip.evaluate(std::abs(slip)));
}

btVector3 velocityOf(const Body& body, const btVector3& point) {
    return body.bullet.getVelocityInLocalPoint(point - body.bullet.getCenterOfMassPosition());
}

void push(Body& body, const btVector3& impulse, const btVector3& point) {
    body.bullet.applyImpulse(impulse, point - body.bullet.getCenterOfMassPosition());
}

/// Metres a second at which ground that is not simulated moved through the point in this step.
btVector3 motionOf(const Fixture& ground, const btVector3& point, float seconds) {
    const btVector3 shift = ground.pose(ground.anchor.getWorldTransform().invXform(point)) - point;
    return shift.length() > longestRide ? btVector3(0, 0, 0) : shift / seconds;
}

struct GroundHit {
    const Fixture* fixture = nullptr;
    simulation::Gap gap{};
};

/// The nearest solid that the wheel meets by the layer matrix, but for those of its own body.
GroundHit castDown(const Fixture& wheel, const Body& chassis, simulation::Ray ray) {
    GroundHit nearest;
    const std::uint32_t meets = physicsWorld().simulation.layerMatrix[wheel.layer];
    physicsWorld().space().forEachAlong(ray, {0, 0, 0}, [&](const Fixture& other) {
        if (other.trigger || other.body == &chassis || !(meets >> other.layer & 1)) return;
        if (std::ranges::find(wheel.ignored, &other) != wheel.ignored.end()) return;
        if (const auto gap = other.shape->castRay(other.pose, ray)) {
            nearest = {&other, *gap};
            ray.length = gap->distance;
        }
    });
    return nearest;
}

} // namespace

std::unique_ptr<simulation::Shape> WheelCollider::makeShape(Vec3) const { return nullptr; }

void WheelCollider::carry(float kilograms) {
    requireFinite({kilograms}, "a wheel's load");
    if (suspensionTravel <= 0) throwFault("a wheel with no suspension travel carries nothing on its spring");
    spring = kilograms * Physics::gravity().length() / (suspensionTravel / 2);
    damper = dampingRatio * 2 * std::sqrt(spring * std::max(kilograms, 0.0f));
}

void WheelCollider::setMotorTorque(float newtonMetres) {
    requireFinite({newtonMetres}, "a motor torque");
    if (std::exchange(motorTorque_, newtonMetres) != newtonMetres) wakeBody();
}

void WheelCollider::setBrakeTorque(float newtonMetres) {
    requireFinite({newtonMetres}, "a brake torque");
    const float torque = std::max(newtonMetres, 0.0f);
    if (std::exchange(brakeTorque_, torque) != torque) wakeBody();
}

void WheelCollider::setSteerAngle(float degrees) {
    requireFinite({degrees}, "a steer angle");
    if (std::exchange(steerAngle_, degrees) != degrees) wakeBody();
}

void WheelCollider::onEnable() {
    Collider::onEnable();
    appWide<Wheels>().add(*this);
}

void WheelCollider::onDisable() {
    Collider::onDisable();
    appWide<Wheels>().remove(*this);
    lift();
    spin = 0;
}

void WheelCollider::wakeBody() {
    if (const Ref<RigidBody> owner = body()) owner->wake();
}

bool WheelCollider::mustWake() const {
    const Ref<RigidBody> owner = body();
    if (!grounded || !owner || !owner->simulated->dynamic || owner->simulated->isAwake()) return false;
    const Ref<Collider> ground = contact_.collider;
    return !ground || !ground->isLive() || ground->fixture->changed || ground->fixture->isAwake();
}

void WheelCollider::wakeForStep(float seconds) {
    const Ref<RigidBody> owner = body();
    owner->wake();
    owner->applyForces(Physics::gravity(), seconds);
}

float WheelCollider::inertia() const { return std::max(mass * now.reach * now.reach / 2, leastInertia); }

void WheelCollider::lift() {
    contact_ = {};
    grounded = false;
}

bool WheelCollider::press(float seconds) {
    const Ref<RigidBody> owner = body();
    if (!owner && !std::exchange(warnedNoBody, true))
        logWarning(fmt::format("The wheel {} has no body above it to act on, and does nothing", object->path()));
    if (!owner || !owner->simulated->dynamic) {
        lift();
        spin = 0;
        return false;
    }
    warnedNoBody = false;
    Body& chassis = *owner->simulated;
    if (!chassis.isAwake()) return false; // What it gave last holds the body still.

    const float scale = std::abs(object->worldScale().y);
    const Vec3 top = object->pointToWorld(center);
    const Vec3 down = -object->up();
    requireFinite(top, "a wheel's centre");
    const float length = (suspensionTravel + radius) * scale;
    now = {.chassis = &chassis, .reach = radius * scale};

    const GroundHit hit =
        length > 0 ? castDown(*fixture, chassis, {toBullet(top), toBullet(down), length}) : GroundHit();
    const float spinBefore = spin;
    spin = (spin + motorTorque_ * seconds / inertia()) / (1 + spinDrag * seconds);
    if (!hit.fixture) {
        lift();
        return true;
    }

    const btVector3 point = hit.gap.point;
    const btVector3 normal = hit.gap.normal;
    const btVector3 up = toBullet(-down);
    now.ground = hit.fixture->isDynamic() ? hit.fixture->body : nullptr;
    // A body that its parent has already moved with the ground in this step must not be pushed along once more by
    // that ground's motion: it stands on it as on still ground.
    const bool carriedAlong = now.ground || chassis.alreadyCarried;
    now.groundVelocity = carriedAlong ? Vec3() : fromBullet(motionOf(*hit.fixture, point, seconds));
    const auto shareAlong = [&](const btVector3& direction) {
        const float own = chassis.bullet.computeImpulseDenominator(point, direction);
        return own + (now.ground ? now.ground->bullet.computeImpulseDenominator(point, direction) : 0);
    };

    // The tyre's frame lies in the ground, turned by the steering.
    const Vec3 heading = object->rotation() * (Quat::euler(0, steerAngle_, 0) * Vec3::forward);
    now.forward = projectOnPlane(heading, fromBullet(normal)).normalized();
    now.sideways = cross(fromBullet(normal), now.forward);
    now.point = fromBullet(point);

    const btVector3 slide = toBullet(relativeVelocity());
    const float along = slide.dot(toBullet(now.forward));
    const float pace = std::max(std::abs(along), 1.0f);

    // The spring and damper push along the wheel's up. The damper is solved with the velocity that it leaves, so
    // that it is steady at any step length, and it never does more than stop the closing.
    const float compression = length - hit.gap.distance;
    const float closing = -slide.dot(up);
    const float upShare = shareAlong(up);
    const float sprung = spring * compression * seconds;
    const float damped = damper * seconds * (closing - sprung * upShare) / (1 + damper * seconds * upShare);
    const float load = std::max(0.0f, sprung + damped);
    now.load = fromBullet(up * load);

    grounded = true;
    contact_ = {.point = fromBullet(point),
                .normal = fromBullet(normal),
                .force = load / seconds,
                .forwardSlip = (spinBefore * now.reach - along) / pace,
                .sidewaysSlip = slide.dot(toBullet(now.sideways)) / pace,
                .collider = hit.fixture->collider};
    now.forwardLimit = gripAt(forwardGrip, contact_.forwardSlip) * load;
    now.sidewaysLimit = gripAt(sidewaysGrip, contact_.sidewaysSlip) * load;
    now.forwardShare = shareAlong(toBullet(now.forward));
    now.sidewaysShare = shareAlong(toBullet(now.sideways));
    return true;
}

void WheelCollider::pushLoad() {
    if (now.ground) now.ground->bullet.activate();
    applyGrip(now.load);
}

Vec3 WheelCollider::relativeVelocity() const {
    const btVector3 point = toBullet(now.point);
    const btVector3 ground = now.ground ? velocityOf(*now.ground, point) : toBullet(now.groundVelocity);
    return fromBullet(velocityOf(*now.chassis, point) - ground);
}

void WheelCollider::solveBrake(float seconds) {
    // Friction on the axle: it stops the spin, within its torque, and so can never turn it back.
    const float most = brakeTorque_ * seconds;
    const float total = std::clamp(now.brakeImpulse - spin * inertia(), -most, most);
    spin += (total - now.brakeImpulse) / inertia();
    now.brakeImpulse = total;
    holdStill(most);
}

void WheelCollider::holdStill(float brakeMost) {
    // A brake within its torque holds the wheel exactly, so that rounding cannot turn it back.
    if (std::abs(now.brakeImpulse) < brakeMost) spin = 0;
}

void WheelCollider::solveGrip(float seconds) {
    solveRolling(seconds);
    const float slide = dot(relativeVelocity(), now.sideways);
    const float total =
        std::clamp(now.sidewaysImpulse - slide / now.sidewaysShare, -now.sidewaysLimit, now.sidewaysLimit);
    applyGrip(now.sideways * (total - now.sidewaysImpulse));
    now.sidewaysImpulse = total;
}

// Tyre and brake are solved together: a light wheel between a heavy car and its brake would pass on only a little of
// the brake's hold in each round. Of the three ways that they can end, the first whose impulses are in bounds wins.
void WheelCollider::solveRolling(float seconds) {
    const float inertia = this->inertia();
    const float radius = now.reach;
    const float brakeMost = brakeTorque_ * seconds;
    const float along = dot(relativeVelocity(), now.forward);
    const float slide = along - spin * radius;

    // Both hold: the wheel stops turning, and its contact stops sliding.
    float grip = -along / now.forwardShare;
    float brake = grip * radius - spin * inertia;
    if (std::abs(now.brakeImpulse + brake) > brakeMost) {
        // The brake slips at its torque, and the tyre holds the wheel to the ground.
        brake = std::clamp(now.brakeImpulse + brake, -brakeMost, brakeMost) - now.brakeImpulse;
        grip = (brake * radius / inertia - slide) / (now.forwardShare + radius * radius / inertia);
    }
    if (std::abs(now.forwardImpulse + grip) > now.forwardLimit) {
        // The tyre slides at its grip, and the brake does what it can with the spin that is left.
        grip = std::clamp(now.forwardImpulse + grip, -now.forwardLimit, now.forwardLimit) - now.forwardImpulse;
        const float left = spin - grip * radius / inertia;
        brake = std::clamp(now.brakeImpulse - left * inertia, -brakeMost, brakeMost) - now.brakeImpulse;
    }
    now.forwardImpulse += grip;
    now.brakeImpulse += brake;
    spin += (brake - grip * radius) / inertia;
    holdStill(brakeMost);
    applyGrip(now.forward * grip);
}

void WheelCollider::applyGrip(const Vec3& impulse) {
    const btVector3 point = toBullet(now.point);
    push(*now.chassis, toBullet(impulse), point);
    if (now.ground) push(*now.ground, -toBullet(impulse), point);
}

} // namespace platform
