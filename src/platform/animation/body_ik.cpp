#include "platform/animation/body_ik.h"

namespace platform {
namespace {

struct LimbShape {
    HumanBone end;
    Vec3 bend;     ///< Where the middle joint points when it bends, for the upper bone at rest.
    float restYaw; ///< Where the toes or fingers point at rest; degrees from +z.
};

constexpr LimbShape limbShapes[] = {{HumanBone::LeftFoot, Vec3::forward, 0},
                                    {HumanBone::RightFoot, Vec3::forward, 0},
                                    {HumanBone::LeftHand, Vec3::back, -90},
                                    {HumanBone::RightHand, Vec3::back, 90}};

/// A joint nearer than this to the line through its limb, as a share of the upper bone, shows no direction of bend.
constexpr float straightLimb = 0.01f;

const LimbShape& shapeOf(IKGoal goal) { return limbShapes[static_cast<int>(goal)]; }

void turnBy(SceneObject& bone, Quat turn) { bone.setRotation(turn * bone.rotation()); }

/// Turns `bone` so that its descendant `tip` lies toward `target`.
void aim(SceneObject& bone, const SceneObject& tip, Vec3 target) {
    turnBy(bone, Quat::fromTo(tip.position() - bone.position(), target - bone.position()));
}

/// Where the middle joint must be for the limb to end at `target`, or to stretch toward it.
Vec3 jointPosition(Vec3 start, Vec3 target, Vec3 bend, float upperLength, float lowerLength) {
    const float shortest = std::max(std::abs(upperLength - lowerLength), vectorTolerance);
    const float reach = clamp(distance(start, target), shortest, upperLength + lowerLength);
    const float along = (reach * reach + upperLength * upperLength - lowerLength * lowerLength) / (2 * reach);
    const float aside = std::sqrt(std::max(0.f, upperLength * upperLength - along * along));
    return start + (target - start).normalized() * along + bend * aside;
}

void reach(SceneObject& upper, SceneObject& lower, const SceneObject& end, const LimbShape& shape,
           const BodyIK::Limb& limb) {
    const Vec3 start = upper.position();
    const Vec3 target = lerp(end.position(), *limb.position, limb.positionWeight);
    const Vec3 axis = (target - start).normalized();
    if (axis == Vec3::zero) return;
    const float upperLength = distance(start, lower.position());
    const float lowerLength = distance(lower.position(), end.position());

    // The limb swings and twists as a whole before it bends, so that the joint stays the hinge that the clip made.
    aim(upper, end, target);
    Vec3 bend = projectOnPlane(lower.position() - start, axis);
    if (bend.length() < straightLimb * upperLength) bend = projectOnPlane(upper.rotation() * shape.bend, axis);
    const float hintDegrees = signedAngle(bend, projectOnPlane(limb.hint - start, axis), axis);
    const Quat twist = Quat::angleAxis(hintDegrees * limb.hintWeight * limb.positionWeight, axis);
    turnBy(upper, twist);

    aim(upper, lower, jointPosition(start, target, (twist * bend).normalized(), upperLength, lowerLength));
    aim(lower, end, target);
}

void solveLimb(const Rig& rig, const LimbShape& shape, const BodyIK::Limb& limb) {
    const HumanBone middle = *parentOf(shape.end);
    const Ref<SceneObject> end = rig.bone(shape.end);
    const Ref<SceneObject> lower = rig.bone(middle);
    const Ref<SceneObject> upper = rig.bone(*parentOf(middle));
    if (!end || !lower || !upper) return;

    if (limb.positionWeight > 0) reach(*upper, *lower, *end, shape, limb);
    if (limb.rotationWeight > 0)
        end->setRotation(
            slerp(end->rotation(), *limb.rotation * Quat::euler(0, -shape.restYaw, 0), limb.rotationWeight));
}

/// Turns `weight` of the way that takes the face to `direction`, half with each bone.
void turnFace(const Rig& rig, HumanBone first, HumanBone second, Vec3 direction, float weight) {
    if (weight <= 0) return;
    const Quat turn = Quat::fromTo(rig.bone(HumanBone::Head)->forward(), direction);
    const bool hasFirst = bool(rig.bone(first));
    if (hasFirst) turnBy(*rig.bone(first), slerp(Quat::identity, turn, weight / 2));
    if (rig.bone(second)) turnBy(*rig.bone(second), slerp(Quat::identity, turn, hasFirst ? weight / 2 : weight));
}

void solveGaze(const Rig& rig, const BodyIK::Gaze& gaze) {
    const Ref<SceneObject> head = rig.bone(HumanBone::Head);
    if (!head || !gaze.position || *gaze.position == head->position()) return;
    const Vec3 direction = turnToward(head->forward(), (*gaze.position - head->position()).normalized(),
                                      gaze.maxDegrees * degreesToRadians);

    turnFace(rig, HumanBone::Spine, HumanBone::Chest, direction, gaze.bodyWeight);
    turnFace(rig, HumanBone::Neck, HumanBone::Head, direction, gaze.headWeight);
    for (const Ref<SceneObject>& eye : {rig.bone(HumanBone::LeftEye), rig.bone(HumanBone::RightEye)})
        if (eye) turnBy(*eye, slerp(Quat::identity, Quat::fromTo(eye->forward(), direction), gaze.eyesWeight));
}

} // namespace

HumanBone boneOf(IKGoal goal) { return shapeOf(goal).end; }

Quat goalRotationOf(IKGoal goal, const SceneObject& bone) {
    return bone.rotation() * Quat::euler(0, shapeOf(goal).restYaw, 0);
}

void BodyIK::solve(const Rig& rig) const {
    if (!limbs) return solveGaze(rig, gaze);
    // A goal that has weight but was not set holds its limb where the clip put it, also while the gaze turns the body.
    std::array<Limb, 4> wanted = *limbs;
    for (int i = 0; i < std::ssize(wanted); ++i) {
        Limb& limb = wanted[i];
        const Ref<SceneObject> end = rig.bone(limbShapes[i].end);
        if (end && limb.positionWeight > 0 && !limb.position) limb.position = end->position();
        if (end && limb.rotationWeight > 0 && !limb.rotation)
            limb.rotation = goalRotationOf(static_cast<IKGoal>(i), *end);
    }
    solveGaze(rig, gaze);
    for (int i = 0; i < std::ssize(wanted); ++i)
        solveLimb(rig, limbShapes[i], wanted[i]);
}

} // namespace platform
