#pragma once

#include "platform/scene/component.h"

#include <memory>

namespace platform {

class RigidBody;

namespace simulation {
class Link;
}

/// Ties the body of its object to another body, or to the world. The two do not collide with each other.
/// Its public fields are read at every step in which one of the bodies is awake.
class Joint : public Component {
public:
    /// What the rest pose was taken against.
    enum class Rest { unknown, onWorld, onBody };

    Vec3 anchor;                    ///< In the object's space, as are the axes.
    Vec3 axis = Vec3::right;        ///< The twist, the turn or the slide is about or along this.
    Vec3 swingAxis = Vec3::forward; ///< The first swing is about this, the second about the third axis.

    ~Joint() override;

    Ref<RigidBody> connectedBody() const { return connectedBody_; }
    /// The present pose becomes the rest pose, from which the limits count. For a joint that content connects, the
    /// rest pose is the one in which it is created. No body ties it to the world.
    void connect(Ref<RigidBody> body);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldsChanged() override { release(); }

protected:
    Joint();

    /// Sets limits, springs and friction. It runs at each step that the joint acts in, so a change in play counts.
    virtual void configure(simulation::Link& link) const = 0;

    /// Where the object would be at rest, carried along by the connected body.
    Vec3 restPosition() const;
    Quat restRotation() const;
    /// The joint's axes in the object's space: x along `axis`, y along `swingAxis` made square to it.
    Quat axes() const;

private:
    friend class PhysicsWorld;
    LISTS_PRIVATE(Joint);

    /// Whether a step may give it anything to do: it has a link, or either body is in the simulation, or its own body
    /// is missing, which is told.
    bool mayAct();
    void prepareStep();
    /// Whether the joint can act now. A scene error, such as a missing body, is told once.
    bool canHold(const RigidBody* own, const RigidBody* other);
    void warnOnce(std::string_view problem);
    /// A body that its object moves passes on no velocity, so what hangs on it would trail behind: it is moved along.
    void carryAlong(RigidBody& own, RigidBody& frame);
    void placeFrames();
    void release();

    Ref<RigidBody> connectedBody_;
    /// The object's rest pose in the space of what it is tied to. Listed, so that a clone of a bent limb keeps it.
    Rest rest_ = Rest::unknown;
    Vec3 restPosition_;
    Quat restRotation_;

    Ref<RigidBody> ownBody;
    std::unique_ptr<simulation::Link> link;
    bool hadBody = false; ///< A body destroyed in play lets the joint go quietly; a missing one is a scene error.
    bool warned = false;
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
    void configure(simulation::Link& link) const override;
};

/// A joint with one free axis, `axis`, along which it may be limited and sprung. The others are held fast.
/// Amounts count from the rest pose: degrees for a turn, metres for a slide.
class AxisJoint : public Joint {
public:
    bool useLimits = false;
    float lowLimit = 0;
    float highLimit = 0;
    /// Pulls toward `target` with `spring` newtons (newton metres for a turn) for each metre (radian) away, less
    /// `damper` for each metre (radian) a second. A spring too stiff for the step and the masses is softened.
    float spring = 0;
    float damper = 0;
    float target = 0;

protected:
    explicit AxisJoint(bool turns) : turns(turns) {}

    /// How far the object now is from its rest pose along the free axis.
    float fromRest() const;

private:
    void configure(simulation::Link& link) const override;

    const bool turns;
};

/// A hinge, such as a door's. Its angle grows as the object turns about `axis` by our usual sense of rotation: with
/// the axis up, as it turns to the right.
class TurnJoint : public AxisJoint {
public:
    TurnJoint() : AxisJoint(true) {}

    /// Degrees from the rest pose, -180..180.
    float angle() const { return fromRest(); }
};

/// A slide along `axis` without turning, such as a pressure plate's.
class SlideJoint : public AxisJoint {
public:
    SlideJoint() : AxisJoint(false) {}

    /// Metres from the rest pose along the axis.
    float position() const { return fromRest(); }
};

} // namespace platform
