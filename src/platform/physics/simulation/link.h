#pragma once

#include "platform/physics/simulation/simulation.h"

namespace platform::simulation {

/// A joint with six axes, each locked, limited or free, which is in the simulation for as long as it exists. It must
/// go before its bodies. Axes 0..2 are along x, y and z of the joint's frame, and 3..5 about them. The first
/// three start locked and the others free.
/// A setting that changes wakes both bodies.
class Link {
public:
    static constexpr int firstTurnAxis = 3;

    Link(Simulation& simulation, Body& parent, Body& child);
    Link(const Link&) = delete;
    ~Link();

    bool ties(const Body& body) const { return &body == &parent || &body == &child; }
    bool isAwake() const { return parent.isAwake() || child.isAwake(); }
    void wake();

    /// The joint's frame in the world, as each of the bodies now carries it.
    void setFrames(const btTransform& onParent, const btTransform& onChild);
    /// Radians that the child's frame may turn about the axes of the parent's. Those about y stay within a right angle.
    /// A low limit above the high one leaves that axis free.
    void setLimits(const btVector3& low, const btVector3& high);
    /// Metres that the child's frame may move along the axes of the parent's.
    void setSlideLimits(const btVector3& low, const btVector3& high);
    /// Pulls one axis toward `rest`, in newtons (newton metres) for each metre (radian) away, less `damping` for each
    /// metre (radian) a second. Bullet softens a spring that would be unstable for the step and masses.
    void setSpring(int axis, float stiffness, float damping, float rest);
    /// Newton metres for each kilogram of the child that resist turning about every axis.
    void setFriction(float perKilogram);
    /// Puts a child back that a violent step has torn away beyond its limits.
    void closeGap();

private:
    /// How the limits along, or about, the three axes are read and written.
    struct Range {
        void (btGeneric6DofSpring2Constraint::*getLow)(btVector3&);
        void (btGeneric6DofSpring2Constraint::*getHigh)(btVector3&);
        void (btGeneric6DofSpring2Constraint::*setLow)(const btVector3&);
        void (btGeneric6DofSpring2Constraint::*setHigh)(const btVector3&);
    };

    void setRange(const Range& range, const btVector3& low, const btVector3& high);
    void wakeIf(bool changed);

    Simulation& simulation;
    Body& parent;
    Body& child;
    btGeneric6DofSpring2Constraint constraint;
};

} // namespace platform::simulation
