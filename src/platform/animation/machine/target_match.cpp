/*
 * Corrects each frame's root motion so that a chosen bone nears a requested place by the end of a
 * time window. `steer` runs after the layer has advanced: it predicts where the object would stand
 * at the end time, fixes a goal on the first frame inside the window and closes a share of the
 * remaining gap.
 */
#include "platform/animation/machine/target_match.h"

namespace platform {

Vec3 strideInWorld(Vec3 move, Quat rotation, const Rig& rig, const SceneObject& animated) {
    const Ref<SceneObject> hips = rig.bone(HumanBone::Hips);
    const SceneObject& model = hips && hips->parent() ? *hips->parent() : animated;
    return rotation * scaled(move, model.worldScale());
}

bool TargetMatch::steer(const LayerPlayer& layer, Rig& rig, const SceneObject& animated, RootMotion& motion) {
    if (layer.entryCount() != entry) return false;
    const StateRun& run = layer.current();
    if (run.time <= request.startTime) return true;

    // The part of the window that this frame covers. From 0.4 to 0.5 with the end at 0.8 closes
    // 0.1 / 0.4, a quarter of the gap; the frame that reaches the end closes all of it.
    const double from = std::max<double>(run.timeBefore, request.startTime);
    const double to = std::min<double>(run.time, request.endTime);
    // In the last frame this runs backward, to the end time that has just been passed.
    const Stride remaining = run.stride(run.time, request.endTime);
    const Goal unaided{animated.position() + motion.displacement +
                           strideInWorld(remaining.move, motion.rotation, rig, animated),
                       motion.rotation * remaining.turn};
    if (!goal) goal = findGoal(run, rig, animated, unaided);

    // The error is measured anew in each frame, since whoever takes the root motion may not follow it exactly.
    const float share = clamp01((to - from) / (request.endTime - from));
    const Quat turn = slerp(Quat::identity, goal->rotation * unaided.rotation.inverse(), share);
    motion.displacement += (goal->position - unaided.position) * share;
    motion.rotation = turn * motion.rotation;
    return run.time < request.endTime;
}

TargetMatch::Goal TargetMatch::findGoal(const StateRun& run, Rig& rig, const SceneObject& animated,
                                        const Goal& unaided) const {
    // The rig serves as scratch space, so this must come before the frame's own pose is built in
    // it.
    rig.startFromRest();
    run.addPose(rig, request.endTime, 1);
    rig.finishLayer();
    const Vec3 reach = animated.directionToLocal(rig.predictedPosition(request.bone) - animated.position());

    const Quat rotation = slerp(unaided.rotation, request.rotation, request.rotationWeight);
    // The error is in the goal's own axes, so the weights are too: (0, 1, 0) corrects only along
    // the object's y axis.
    const Vec3 error = rotation.inverse() * (request.position - rotation * reach - unaided.position);
    return {unaided.position + rotation * scaled(error, request.positionWeights), rotation};
}

} // namespace platform
