#pragma once

#include "platform/physics/simulation/simulation.h"

namespace platform::simulation {

/// A ball joint with limits, which is in the simulation for as long as it exists. It must go before its bodies.
class Link {
public:
    Link(Simulation& simulation, Body& parent, Body& child);
    Link(const Link&) = delete;
    ~Link();

    bool ties(const Body& body) const { return &body == &parent || &body == &child; }
    bool isAwake() const { return parent.isAwake() || child.isAwake(); }
    void wake();

    /// The joint's frame in the world, as each of the bodies now carries it.
    void setFrames(const btTransform& onParent, const btTransform& onChild);
    /// Radians that the parent's frame may turn about the axes of the child's. Those about y stay within a right angle.
    void setLimits(const btVector3& low, const btVector3& high);
    /// Puts a child back that a violent step has torn away.
    void closeGap();

private:
    Simulation& simulation;
    Body& parent;
    Body& child;
    btGeneric6DofSpring2Constraint constraint;
};

} // namespace platform::simulation
