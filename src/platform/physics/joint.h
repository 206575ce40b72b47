#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace platform {

class RigidBody;

namespace simulation {
class Link;
}

/// Ties the body of its object to another body, or to the world. The two do not collide with each other.
/// Its public fields are read whenever one of the bodies starts to be simulated.
class Joint : public Component {
public:
    /// What the rest pose was taken against.
    enum class Rest { unknown, onWorld, onBody };

    Vec3 anchor;                    ///< In the object's space, as are the axes.
    Vec3 axis = Vec3::right;        ///< The twist is about this.
    Vec3 swingAxis = Vec3::forward; ///< The first swing is about this, the second about the third axis.

    ~Joint() override;

    Ref<RigidBody> connectedBody() const { return connectedBody_; }
    /// The present pose becomes the rest pose, from which the limits count. For a joint that content connects, the
    /// rest pose is the one in which it is created.
    void connect(Ref<RigidBody> body);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldsChanged() override { release(); }

protected:
    Joint();

    virtual void setLimits(simulation::Link& link) const = 0;

private:
    friend class PhysicsWorld;
    LISTS_PRIVATE(Joint);

    void prepareStep();
    void placeFrames();
    void release();

    Ref<RigidBody> connectedBody_;
    /// The object's rest pose in the space of what it is tied to. Listed, so that a clone of a bent limb keeps it.
    Rest rest_ = Rest::unknown;
    Vec3 restPosition_;
    Quat restRotation_;

    Ref<RigidBody> ownBody;
    std::unique_ptr<simulation::Link> link;
};

/// A ragdoll's joint. Limits are degrees.
class SwingTwistJoint : public Joint {
public:
    /// The twist is the connected body's turn about `axis`, as seen from this one. With the axis to the right, a leg
    /// that swings forward has a positive twist, and a bent knee a negative one.
    float lowTwist = -20;
    float highTwist = 70;
    float swing1 = 40; ///< To either side; at most 85.
    float swing2 = 40;

private:
    void setLimits(simulation::Link& link) const override;
};

} // namespace platform
