#pragma once

#include "platform/math/curve.h"
#include "platform/physics/collider.h"

namespace platform {

namespace simulation {
struct Body;
}

/// Where a wheel met the ground in the last step. All zero while it is in the air.
struct WheelContact {
    Vec3 point;
    Vec3 normal;            ///< Out of the ground.
    float force = 0;        ///< Newtons with which the suspension pressed.
    float forwardSlip = 0;  ///< + when the tyre turns faster than the ground passes under it.
    float sidewaysSlip = 0; ///< + when it slides toward its right.
    Ref<Collider> collider; ///< The ground.
};

/// A wheel on a spring, which acts on the body of its object or of the nearest ancestor. It has no solid shape: a ray
/// along its own down finds the ground, whatever way that lies, and casts, contacts and triggers never meet it.
/// It acts on nothing while it is disabled, or while its body is kinematic; it then reads as in the air.
///
/// The tyre grips until the force that would hold it exceeds the peak of its curve times the load; past the peak it
/// slides with the curve's value. Forces are taken against the ground's own motion, so it drives on moving things.
class WheelCollider : public Collider {
public:
    // Shape and suspension. Lengths are in the object's space and scale with its y.

    float radius = 0.35f;
    Vec3 center;                   ///< The wheel's centre at the top of its travel.
    float suspensionTravel = 0.3f; ///< Metres down from `center` to the lowest place of the wheel's centre.
    float mass = 25;               ///< Kilograms. The spin's inertia is mass x radius squared / 2.
    /// Newtons a metre of compression, and Newton seconds a metre. The defaults carry a quarter of 1,500 kg at half
    /// travel, with 0.4 of critical damping; `carry` sets them for another load.
    float spring = 24525;
    float damper = 2426;
    /// Grip as a share of the load, by the absolute slip. The highest key is the peak.
    Curve forwardGrip{{{0, 0}, {0.3f, 1}, {0.8f, 0.7f}}};
    Curve sidewaysGrip{{{0, 0}, {0.15f, 1}, {0.5f, 0.7f}}};

    /// Sets spring and damper so that the wheel carries `kilograms` at half travel, damped at 0.4 of critical.
    void carry(float kilograms);

    // Inputs. They hold until they are set again; a change wakes the body.

    float motorTorque() const { return motorTorque_; }
    /// Newton metres; + drives the wheel toward the object's +z.
    void setMotorTorque(float newtonMetres);
    float brakeTorque() const { return brakeTorque_; }
    /// Newton metres, at least 0. A brake stops the spin and never turns it back.
    void setBrakeTorque(float newtonMetres);
    float steerAngle() const { return steerAngle_; }
    /// Degrees about the object's up; + steers right. The object's transform does not turn with it.
    void setSteerAngle(float degrees);

    // Outputs of the last step.

    /// Signed: + rolls forward.
    float turnsPerMinute() const { return spin * turnsPerMinuteEachRadianPerSecond; }
    bool touchesGround() const { return grounded; }
    const WheelContact& contact() const { return contact_; }

    void onEnable() override;
    void onDisable() override;
    /// It is read afresh in each step, and without a shape a move changes nothing that the simulation holds.
    void onMoved() override {}

private:
    friend class Wheels;
    LISTS_PRIVATE(WheelCollider);

    static constexpr float turnsPerMinuteEachRadianPerSecond = 9.5492966f;

    std::unique_ptr<simulation::Shape> makeShape(Vec3 scale) const override;

    void wakeBody();
    /// Gives a sleeping body the gravity that the step passed over while it slept.
    void wakeForStep(float seconds);
    /// True when the body sleeps on ground that moves or went away, so that it must take this step.
    bool mustWake() const;
    /// Finds the ground, and the load and slips with which the wheel meets it, before any wheel pushes; false when the
    /// wheel takes no part in this step.
    bool press(float seconds);
    void pushLoad();
    /// Of the contact point against the ground.
    Vec3 relativeVelocity() const;
    /// In the air.
    void solveBrake(float seconds);
    void solveGrip(float seconds);
    void solveRolling(float seconds);
    void holdStill(float brakeMost);
    /// On the body at the contact, and back on the ground.
    void applyGrip(const Vec3& impulse);
    /// Reads as in the air.
    void lift();
    float inertia() const;

    float motorTorque_ = 0;
    float brakeTorque_ = 0;
    float steerAngle_ = 0;

    float spin = 0; ///< Radians a second.
    WheelContact contact_;
    bool grounded = false;
    bool warnedNoBody = false;

    /// What the present step works with.
    struct Step {
        simulation::Body* chassis = nullptr;
        simulation::Body* ground = nullptr; ///< Only when it is simulated.
        Vec3 groundVelocity;                ///< Of the contact point, for ground that is not simulated.
        Vec3 point;                         ///< Of the contact.
        Vec3 load;                          ///< The suspension's impulse.
        Vec3 forward;                       ///< Along the ground.
        Vec3 sideways;
        float reach = 0;                           ///< Metres from the centre to the contact point of the tyre.
        float forwardShare = 0, sidewaysShare = 0; ///< Inverse effective masses of body and ground.
        float forwardLimit = 0, sidewaysLimit = 0; ///< Newton seconds.
        float forwardImpulse = 0, sidewaysImpulse = 0, brakeImpulse = 0;
    } now;
};

} // namespace platform
