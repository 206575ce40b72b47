#pragma once

#include "game.h"

namespace platform {
class RigidBody;
}

namespace game {

/// Drives a vehicle with nobody at the wheel: every physics step it turns the position of its target into steering,
/// throttle and brake, slows for corners, wanders a little, side-steps other computer cars that it touches, and sends
/// the result to its own object as "Move".
class vehicleAINavMesh : public Component {
public:
    /// One physics step of driving input. Sent as the same record every time, overwritten in place, so that a
    /// receiver may keep it.
    struct movementInfo {
        float steering = 0;  ///< -1..1, + turns right.
        float accel = 0;     ///< -1..1; - brakes or reverses.
        float footbrake = 0; ///< `accel` while driving, -1 when stopped.
        float handbrake = 0; ///< 0 while driving, 1 when stopped.
    };

    /// How caution, which lowers the desired speed, is measured.
    enum class BrakeCondition { NeverBrake, TargetDirectionDifference, TargetDistance };

    // Caution.
    float m_CautiousSpeedFactor = 0.05f;        ///< Share of `maxSpeed` left at full caution.
    float m_CautiousMaxAngle = 50;              ///< Degrees at which caution is full.
    float m_CautiousMaxDistance = 100;          ///< Metres to the target below which caution rises.
    float m_CautiousAngularVelocityFactor = 30; ///< Degrees of caution per radian a second of spin.

    // Response of the controls.
    float m_SteerSensitivity = 0.05f; ///< Steering per degree of bearing.
    float m_AccelSensitivity = 0.04f; ///< Throttle per unit of speed short of the desired one.
    float m_BrakeSensitivity = 1;     ///< Brake per unit of speed above it.

    // Wander, which keeps computer cars from driving like trains.
    float m_LateralWanderDistance = 3; ///< Metres sideways; also how far it side-steps another car.
    float m_LateralWanderSpeed = 0.1f; ///< Time scale of the sideways noise.
    float m_AccelWanderAmount = 0.1f;  ///< Share of the throttle that wanders.
    float m_AccelWanderSpeed = 0.1f;   ///< Time scale of the throttle noise.

    BrakeCondition m_BrakeCondition = BrakeCondition::TargetDistance;
    bool m_Driving = false;
    Ref<Transform> m_Target;
    bool m_StopWhenTargetReached = false;
    float m_ReachTargetThreshold = 2; ///< Metres.
    float maxSpeed = 0;               ///< Miles an hour, the unit of `currentSpeed`.

    // What it keeps.
    float m_RandomPerlin = 0;          ///< This driver's place in the noise, 0..100.
    float m_AvoidOtherCarTime = 0;     ///< Game time until which it is avoiding another car.
    float m_AvoidOtherCarSlowdown = 0; ///< Speed factor while avoiding: 0.5 behind the other car, else 1.
    float m_AvoidPathOffset = 0;       ///< Metres sideways of the aim point while avoiding.
    Ref<RigidBody> m_Rigidbody;
    Shared<movementInfo> movementVehicleInfo = Shared<movementInfo>::make();
    float currentSpeed = 0; ///< Miles an hour.

    /// Starts driving toward `target`.
    void SetTarget(Ref<Transform> target);

    void onCreate() override;
    void onStep() override;
    void onContactStay(const Contact& contact) override;

private:
    void sendStopValues();
    float desiredSpeed(Vec3 forward) const;
    float caution(Vec3 forward) const;
    /// Target position moved sideways by the wander or the side-step; lowers `speed` while avoiding.
    Vec3 aimPoint(float& speed) const;
    float throttleFor(float speed) const;
    float steeringToward(Vec3 localAim) const;
};

} // namespace game
