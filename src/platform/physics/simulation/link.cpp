#include "platform/physics/simulation/link.h"

#include <algorithm>

namespace platform::simulation {
namespace {

constexpr int firstTurnAxis = 3;
/// Newton metres for each kilogram of the child. Without some friction in the joints, limbs would swing for ever.
constexpr float jointFriction = 0.1f;

void eraseOne(std::vector<const Body*>& bodies, const Body& body) { bodies.erase(std::ranges::find(bodies, &body)); }

} // namespace

Link::Link(Simulation& simulation, Body& parent, Body& child)
    : simulation(simulation), parent(parent), child(child),
      constraint(parent.bullet, child.bullet, btTransform::getIdentity(), btTransform::getIdentity()) {
    for (int axis = firstTurnAxis; axis < firstTurnAxis + 3; ++axis) {
        constraint.enableMotor(axis, true);
        constraint.setMaxMotorForce(axis, jointFriction * child.bullet.getMass());
    }
    simulation.world.addConstraint(&constraint);
    parent.jointed.push_back(&child);
    child.jointed.push_back(&parent);
}

Link::~Link() {
    simulation.world.removeConstraint(&constraint);
    eraseOne(parent.jointed, child);
    eraseOne(child.jointed, parent);
    wake();
}

void Link::wake() {
    parent.bullet.activate();
    child.bullet.activate();
}

void Link::setFrames(const btTransform& onParent, const btTransform& onChild) {
    constraint.setFrames(parent.bullet.getWorldTransform().inverseTimes(onParent),
                         child.bullet.getWorldTransform().inverseTimes(onChild));
}

void Link::setLimits(const btVector3& low, const btVector3& high) {
    constraint.setAngularLowerLimit(low);
    constraint.setAngularUpperLimit(high);
}

void Link::closeGap() {
    constexpr float widestGap = 0.05f;
    if (!child.isAwake()) return;
    const btVector3 gap = parent.bullet.getWorldTransform()(constraint.getFrameOffsetA().getOrigin()) -
                          child.bullet.getWorldTransform()(constraint.getFrameOffsetB().getOrigin());
    if (gap.length() > widestGap) child.bullet.translate(gap * (1 - widestGap / gap.length()));
}

} // namespace platform::simulation
