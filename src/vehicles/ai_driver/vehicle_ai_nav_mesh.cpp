/*
 * Compares the vehicle's speed and heading with its target in `onStep` and sends the answer as a
 * "Move" record. Caution first sets a desired speed, `aimPoint` then shifts the aim sideways and
 * may lower that speed, and steering and throttle are worked out from the two results.
 * `onContactStay` takes no part in the sending: it leaves a deadline, a slowdown and an offset in
 * fields that `aimPoint` reads on later steps. `onCreate` must have fetched the rigid body before
 * the first step.
 */
#include "vehicles/ai_driver/vehicle_ai_nav_mesh.h"

#include "platform/physics/physics.h"

namespace game {

RECORD(vehicleAINavMesh::movementInfo,
       STATE((steering, "", -1, 1), (accel, "", -1, 1), (footbrake, "", -1, 1), (handbrake, "", 0, 1)));
ENUM(vehicleAINavMesh::BrakeCondition, NeverBrake, TargetDirectionDifference, TargetDistance);
COMPONENT(vehicleAINavMesh,
          FIELDS((m_CautiousSpeedFactor, "", 0, 1), (m_CautiousMaxAngle, "degrees", 0), (m_CautiousMaxDistance, "m", 0),
                 (m_CautiousAngularVelocityFactor, "degrees s"), m_SteerSensitivity, m_AccelSensitivity,
                 m_BrakeSensitivity, (m_LateralWanderDistance, "m"), m_LateralWanderSpeed,
                 (m_AccelWanderAmount, "", 0, 1), m_AccelWanderSpeed, m_BrakeCondition, m_Target,
                 m_StopWhenTargetReached, (m_ReachTargetThreshold, "m", 0), (maxSpeed, "mph", 0)),
          STATE(m_Driving, m_RandomPerlin, (m_AvoidOtherCarTime, "s"), m_AvoidOtherCarSlowdown,
                (m_AvoidPathOffset, "m"), m_Rigidbody, movementVehicleInfo, (currentSpeed, "mph")),
          METHODS(SetTarget));

namespace {

constexpr float milesAnHourEachMetreASecond = 2.2369363f;
constexpr float degreesEachRadian = 57.29578f;

} // namespace

void vehicleAINavMesh::onCreate() {
    // Used as the second noise coordinate, so that drivers with equal settings wander differently.
    m_RandomPerlin = Random().range(0.0f, 100.0f);
    m_Rigidbody = object->get<RigidBody>();
}

void vehicleAINavMesh::SetTarget(Ref<Transform> target) {
    // A null target is accepted: `onStep` then keeps sending the stop values.
    m_Target = target;
    m_Driving = true;
}

void vehicleAINavMesh::onStep() {
    const Vec3 velocity = m_Rigidbody->velocity();
    currentSpeed = velocity.length() * milesAnHourEachMetreASecond;
    if (!m_Target || !m_Driving) {
        sendStopValues();
        return;
    }

    // The speed in its own unit against a speed value: a fast car looks where it goes, a slow one where it points.
    const Vec3 forward = velocity.length() > maxSpeed * 0.1f ? velocity : object->forward();
    float speed = desiredSpeed(forward);
    // `aimPoint` takes `speed` by reference and may lower it, so it has to run before
    // `throttleFor`.
    const Vec3 localAim = object->pointToLocal(aimPoint(speed));
    movementInfo& move = *movementVehicleInfo;
    move.steering = steeringToward(localAim);
    move.accel = throttleFor(speed);
    move.footbrake = move.accel;
    move.handbrake = 0;
    object->send("Move", movementVehicleInfo);

    // Tested after sending, so the arriving step still drives and the stop values follow on the
    // next one.
    if (m_StopWhenTargetReached && localAim.length() < m_ReachTargetThreshold) m_Driving = false;
}

void vehicleAINavMesh::sendStopValues() {
    *movementVehicleInfo = {0, 0, -1, 1};
    object->send("Move", movementVehicleInfo);
}

float vehicleAINavMesh::desiredSpeed(Vec3 forward) const {
    if (m_BrakeCondition == BrakeCondition::NeverBrake) return maxSpeed;
    // With `maxSpeed` 50, a factor of 0.05 and caution 0.5, this gives 26.25, halfway between 50
    // and 2.5.
    return lerp(maxSpeed, maxSpeed * m_CautiousSpeedFactor, caution(forward));
}

float vehicleAINavMesh::caution(Vec3 forward) const {
    // Spin becomes degrees so that it compares with a corner: 1 radian a second times 30 is 30,
    // which is caution 0.6 against a maximum of 50.
    const float spin = m_Rigidbody->angularVelocity().length() * m_CautiousAngularVelocityFactor;
    if (m_BrakeCondition == BrakeCondition::TargetDirectionDifference) {
        const float corner = angleBetween(m_Target->forward(), forward);
        return clamp01(std::max(spin, corner) / m_CautiousMaxAngle);
    }
    // At 75 m of a 100 m limit this is 0.25; beyond the limit the clamp holds it at 0.
    const float near = clamp01(1 - distance(m_Target->position(), object->position()) / m_CautiousMaxDistance);
    return std::max(clamp01(spin / m_CautiousMaxAngle), near);
}

Vec3 vehicleAINavMesh::aimPoint(float& speed) const {
    const float now = Clock::now();
    float offset = 0;
    if (now < m_AvoidOtherCarTime) {
        speed *= m_AvoidOtherCarSlowdown;
        offset = m_AvoidPathOffset;
    } else {
        // Recentres the noise around 0: a value of 0.75 with a distance of 3 puts the aim 1.5 m to
        // the target's right.
        offset = (2 * smoothNoise(now * m_LateralWanderSpeed, m_RandomPerlin) - 1) * m_LateralWanderDistance;
    }
    return m_Target->position() + m_Target->right() * offset;
}

float vehicleAINavMesh::throttleFor(float speed) const {
    // By default 10 mph too slow gives throttle 0.4, while 1 mph too fast already gives full
    // braking.
    const float sensitivity = speed < currentSpeed ? m_BrakeSensitivity : m_AccelSensitivity;
    const float wander = smoothNoise(Clock::now() * m_AccelWanderSpeed, m_RandomPerlin);
    return clamp((speed - currentSpeed) * sensitivity, -1, 1) *
           ((1 - m_AccelWanderAmount) + wander * m_AccelWanderAmount);
}

float vehicleAINavMesh::steeringToward(Vec3 localAim) const {
    // Zero is straight ahead and positive is right; at 0.05 per degree the steering is full from
    // 20 degrees.
    const float bearing = std::atan2(localAim.x, localAim.z) * degreesEachRadian;
    return clamp(bearing * m_SteerSensitivity, -1, 1) * sign(currentSpeed);
}

void vehicleAINavMesh::onContactStay(const Contact& contact) {
    if (!contact.body || !contact.body->object->get<vehicleAINavMesh>()) return;
    const Vec3 other = object->pointToLocal(contact.body->object->position());
    // Renewed while the cars touch, so avoidance lasts one second past the last contact.
    m_AvoidOtherCarTime = Clock::now() + 1;
    m_AvoidOtherCarSlowdown =
        angleBetween(object->forward(), contact.body->object->position() - object->position()) < 90 ? 0.5f : 1;
    // A car on the right gives a positive sign and so a negative offset, which moves the aim left.
    m_AvoidPathOffset = -m_LateralWanderDistance * sign(std::atan2(other.x, other.z));
}

} // namespace game
