/*
 * Ties two bodies with a Bullet constraint that is registered in the world, and in both bodies'
 * `jointed` lists, from constructor to destructor. The limit and spring setters compare the
 * constraint's state with what it held before and wake the pair only on a difference, so repeating
 * the same values lets resting bodies sleep. Apart from the solver, `closeGap` moves the child
 * directly when the joint has come apart.
 */
#include "platform/physics/simulation/link.h"

#include <algorithm>

namespace platform::simulation {
namespace {

// The body must be in the list, since erasing at the end iterator is undefined. One entry goes per
// call, so a second link between the same pair keeps its own.
void eraseOne(std::vector<const Body*>& bodies, const Body& body) { bodies.erase(std::ranges::find(bodies, &body)); }

} // namespace

Link::Link(Simulation& simulation, Body& parent, Body& child)
    : simulation(simulation), parent(parent), child(child),
      constraint(parent.bullet, child.bullet, btTransform::getIdentity(), btTransform::getIdentity()) {
    simulation.world.addConstraint(&constraint);
    parent.jointed.push_back(&child);
    child.jointed.push_back(&parent);
}

Link::~Link() {
    // The world holds a bare pointer to the constraint, so it must let go before the member is
    // destroyed.
    simulation.world.removeConstraint(&constraint);
    eraseOne(parent.jointed, child);
    eraseOne(child.jointed, parent);
    wake();
}

void Link::wake() {
    parent.bullet.activate();
    child.bullet.activate();
}

void Link::wakeIf(bool changed) {
    if (changed) wake();
}

void Link::setFrames(const btTransform& onParent, const btTransform& onChild) {
    // Each world frame is stored relative to its body: with no rotation, a body at x = 2 and a
    // frame at x = 5 give 3.
    constraint.setFrames(parent.bullet.getWorldTransform().inverseTimes(onParent),
                         child.bullet.getWorldTransform().inverseTimes(onChild));
}

void Link::setLimits(const btVector3& low, const btVector3& high) {
    using Constraint = btGeneric6DofSpring2Constraint;
    setRange({&Constraint::getAngularLowerLimit, &Constraint::getAngularUpperLimit, &Constraint::setAngularLowerLimit,
              &Constraint::setAngularUpperLimit},
             low, high);
}

void Link::setSlideLimits(const btVector3& low, const btVector3& high) {
    using Constraint = btGeneric6DofSpring2Constraint;
    setRange({&Constraint::getLinearLowerLimit, &Constraint::getLinearUpperLimit, &Constraint::setLinearLowerLimit,
              &Constraint::setLinearUpperLimit},
             low, high);
}

void Link::setRange(const Range& range, const btVector3& low, const btVector3& high) {
    btVector3 oldLow(0, 0, 0), oldHigh(0, 0, 0);
    (constraint.*range.getLow)(oldLow);
    (constraint.*range.getHigh)(oldHigh);
    (constraint.*range.setLow)(low);
    (constraint.*range.setHigh)(high);
    wakeIf(oldLow != low || oldHigh != high);
}

void Link::setSpring(int axis, float stiffness, float damping, float rest) {
    // Returns copies, so `before` keeps the old values while the setters below run.
    const auto settings = [&] {
        if (axis < firstTurnAxis) {
            const btTranslationalLimitMotor2& slide = *constraint.getTranslationalLimitMotor();
            return std::tuple(slide.m_enableSpring[axis], slide.m_springStiffness[axis], slide.m_springDamping[axis],
                              slide.m_equilibriumPoint[axis]);
        }
        const btRotationalLimitMotor2& turn = *constraint.getRotationalLimitMotor(axis - firstTurnAxis);
        return std::tuple(turn.m_enableSpring, turn.m_springStiffness, turn.m_springDamping, turn.m_equilibriumPoint);
    };
    const auto before = settings();
    // Damping alone keeps the spring on, as a brake without a pull.
    const bool on = stiffness > 0 || damping > 0;
    constraint.enableSpring(axis, on);
    constraint.setStiffness(axis, stiffness);
    constraint.setDamping(axis, damping);
    constraint.setEquilibriumPoint(axis, rest);
    wakeIf(settings() != before);
}

void Link::setFriction(float perKilogram) {
    for (int axis = firstTurnAxis; axis < firstTurnAxis + 3; ++axis) {
        constraint.enableMotor(axis, true);
        // The motor's target speed is left alone, and its strength grows with mass: 0.5 per
        // kilogram on a 4 kg child allows 2 newton metres.
        constraint.setMaxMotorForce(axis, perKilogram * child.bullet.getMass());
    }
}

void Link::closeGap() {
    constexpr float widestGap = 0.05f;
    if (!child.isAwake()) return;
    const btTransform onParent = parent.bullet.getWorldTransform() * constraint.getFrameOffsetA();
    const btVector3 offset = onParent.invXform(child.bullet.getWorldTransform()(constraint.getFrameOffsetB().getOrigin()));
    btVector3 low(0, 0, 0), high(0, 0, 0);
    constraint.getLinearLowerLimit(low);
    constraint.getLinearUpperLimit(high);
    // A free axis, with low above high, keeps its offset and so adds nothing to the gap.
    btVector3 allowed = offset;
    for (int axis = 0; axis < firstTurnAxis; ++axis)
        if (low[axis] <= high[axis]) allowed[axis] = std::clamp(offset[axis], low[axis], high[axis]);
    const btVector3 gap = onParent.getBasis() * (allowed - offset);
    // Leaves the last 0.05 for the solver: a gap of 0.2 scales by 0.75, moving the child 0.15.
    if (gap.length() > widestGap) child.bullet.translate(gap * (1 - widestGap / gap.length()));
}

} // namespace platform::simulation
