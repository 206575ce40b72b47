#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace platform {

namespace simulation {
struct Body;
}

enum class ForceMode {
    force,         ///< Newtons, for one step.
    impulse,       ///< Newton seconds.
    acceleration,  ///< Metres a second squared, for one step, whatever the mass.
    velocityChange ///< Metres a second, whatever the mass.
};

/// The world axes along and about which physics may not move a body. Writing its transform still does.
struct FrozenAxes {
    bool x = false, y = false, z = false;
    bool turnX = false, turnY = false, turnZ = false;

    static const FrozenAxes none, position, rotation, all;

    bool operator==(const FrozenAxes&) const = default;
};

inline constexpr FrozenAxes FrozenAxes::none{}, FrozenAxes::position{true, true, true},
    FrozenAxes::rotation{false, false, false, true, true, true}, FrozenAxes::all{true, true, true, true, true, true};

/// Lets physics move its object, with the colliders on and under it. Its pose is the object's: writing that, or an
/// ancestor's, teleports it and keeps its velocity. A force or velocity that is not finite is a fault.
class RigidBody : public Component {
    /// Set by every move of its object or an ancestor's, which reads whether it is live first: declared here, it lies
    /// beside that flag, where after the settings it lay two lines on.
    bool moved = false;

public:
    /// Each step, velocity is multiplied by 1 - drag x step time.
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7; ///< Radians a second.

    RigidBody();
    ~RigidBody() override;

    float mass() const { return mass_; }
    void setMass(float kilograms);
    bool usesGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// A kinematic body moves only with its object. It has no velocity and takes no forces, but it sets off triggers.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    FrozenAxes frozen() const { return frozen_; }
    void setFrozen(FrozenAxes axes);
    bool isRotationFrozen() const { return frozen_.turnX && frozen_.turnY && frozen_.turnZ; }
    /// Leaves the frozen position axes as they are.
    void setRotationFrozen(bool frozen);

    /// From the object's origin along its axes, unscaled. Until it is set, the middle of the solid colliders.
    Vec3 centerOfMass();
    void setCenterOfMass(Vec3 center);
    Vec3 worldCenterOfMass();

    Vec3 velocity() const;
    /// Forces that were added since the last step still apply.
    void setVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 velocity);
    Vec3 velocityAt(Vec3 worldPoint);

    // Forces take effect in the next step, and wake the body. Those on a hidden body are dropped.

    void addForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addLocalForce(Vec3 force, ForceMode mode = ForceMode::force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    void addLocalTorque(Vec3 torque, ForceMode mode = ForceMode::force);
    void addForceAt(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::force);
    /// Pushes away from `center`, with a strength that falls to 0 at `radius` (a radius of 0 reaches everywhere).
    /// The push comes from `upward` metres lower, which throws things up.
    void addExplosionForce(float strength, Vec3 center, float radius, float upward = 0,
                           ForceMode mode = ForceMode::force);

    /// A body that has lain still for two seconds sleeps until something disturbs it.
    bool isSleeping() const;
    void wake();

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { moved = true; }
    void onHierarchyChanged() override;
    void onFieldsChanged() override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;
    friend class WheelCollider;
    LISTS_PRIVATE(RigidBody);

    bool takesForce(Vec3 amount);
    Vec3 nearestSolidPoint(Vec3 point);
    void setDynamic(bool dynamic);
    void stop();
    void refreshMass();
    /// Puts the simulated body where the object is.
    void readPose();
    /// Takes over what was changed since the last step. True if the object was moved.
    bool followObject();
    /// Whether the object was moved since its pose was last read; notes a move that its parent made.
    bool takeMove();
    void applyForces(Vec3 gravity, float seconds);
    void writePose();
    void rememberPose();
    bool isKnownPose(Vec3 position, Quat rotation) const;

    float mass_ = 1;
    bool useGravity_ = true;
    bool kinematic_ = false;
    FrozenAxes frozen_;
    bool ownCenterOfMass_ = false; ///< `centerOfMass` is given, not computed.
    Vec3 centerOfMass_;

    /// What waits for the next step.
    struct Push {
        Vec3 impulse;
        Vec3 velocityChange;

        void add(Vec3 amount, ForceMode mode);
    };
    Push linearPush;
    Push angularPush;

    std::unique_ptr<simulation::Body> simulated;
    bool massStale = true;
    bool movedBeforeStep = false; ///< A move taken when the mass was refreshed between steps.
    /// The object's pose when it and the simulated body last agreed.
    Vec3 knownPosition;
    Vec3 knownLocalPosition;
    Quat knownRotation;
};

} // namespace platform
