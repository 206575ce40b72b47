#pragma once

#include "platform/animation/animator.h"
#include "platform/animation/machine/layer_player.h"

namespace platform {

/// Bends a state's root motion so that a hand or foot arrives at a given point. See `Animator::matchTarget`.
class TargetMatch {
public:
    struct Request {
        Vec3 position;
        Quat rotation;
        HumanBone bone;
        Vec3 positionWeights;
        float rotationWeight;
        float startTime;
        float endTime;
    };

    TargetMatch(const Request& request, const LayerPlayer& layer) : request(request), entry(layer.entryCount()) {}

    /// Corrects the motion of the layer's last advance. False once the match is over or its state has been left.
    bool steer(const LayerPlayer& layer, Rig& rig, const SceneObject& animated, RootMotion& motion);

private:
    /// Where the object should stand at the end time.
    struct Goal {
        Vec3 position;
        Quat rotation;
    };

    Goal findGoal(const StateRun& run, Rig& rig, const SceneObject& animated, const Goal& unaided) const;

    Request request;
    int entry;
    std::optional<Goal> goal;
};

/// A stride of the clips, made from that pose, in world space and at the size of the model.
Vec3 strideInWorld(Vec3 move, Quat rotation, const Rig& rig, const SceneObject& animated);

} // namespace platform
