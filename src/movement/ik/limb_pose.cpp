/*
 * Reduces a bobbing pose to a plain one, draws a pose's points as debug spheres and hands one
 * point to the animator as a limb goal.
 */
#include "movement/ik/limb_pose.h"

#include "platform/animation/animator.h"
#include "platform/render/debug_draw.h"

namespace game {

RECORD(LimbGoal, FIELDS(Name, limb, position));
RECORD(LimbHint, FIELDS(Name, limb, position));
RECORD(LimbPose, FIELDS(IKGoals, IKHints));
RECORD(CarriedPose, FIELDS(IKGoals, IKHints, bodyPosition));
RECORD(BobbingGoal, FIELDS(Name, limb, position, limbMovementAmount, originalLocalPosition));
RECORD(BobbingPose, FIELDS(IKGoals, IKHints));

LimbPose BobbingPose::points() const {
    LimbPose pose{{}, IKHints};
    // Adding through a LimbGoal reference copies the base part alone, which drops the movement
    // amount and the original local position.
    for (const LimbGoal& goal : IKGoals)
        pose.IKGoals.add(goal);
    return pose;
}

void setGoalAt(Animator& animator, IKGoal goal, Ref<Transform> point, float weight) {
    // Reads the point once, so a moving point needs a new call.
    animator.setIKGoal(goal, point->position(), point->rotation(), weight);
}

void drawPose(const LimbPose& pose, float radius) {
    for (const LimbGoal& goal : pose.IKGoals)
        DebugDraw::sphere(goal.position->position(), radius, Color::yellow);
    for (const LimbHint& hint : pose.IKHints)
        DebugDraw::sphere(hint.position->position(), radius, Color::blue);
}

} // namespace game
