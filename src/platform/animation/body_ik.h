#pragma once

#include "platform/animation/rig.h"

namespace platform {

/// What one frame asks of a person's limbs and gaze, in world space.
struct BodyIK {
    struct Limb {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
        Vec3 hint;
        float hintWeight = 0;
    };

    struct Gaze {
        std::optional<Vec3> position;
        float bodyWeight = 0;
        float headWeight = 0;
        float eyesWeight = 0;
        float maxDegrees = 0;
    };

    /// None until a limb is asked for. A frame's request is made anew in every frame, and most ask only for the gaze:
    /// the limbs, four times its size, are then neither written nor read.
    std::optional<std::array<Limb, 4>> limbs;
    Gaze gaze;

    Limb& limb(IKGoal goal) { return asked().at(static_cast<int>(goal)); }
    Limb& limb(IKHint hint) { return asked().at(static_cast<int>(hint)); }

    /// Turns the bones, which hold the animated pose.
    void solve(const Rig& rig) const;

private:
    std::array<Limb, 4>& asked() { return limbs ? *limbs : limbs.emplace(); }
};

/// The ankle or wrist.
HumanBone boneOf(IKGoal goal);
/// That bone's rotation in the terms of a goal.
Quat goalRotationOf(IKGoal goal, const SceneObject& bone);

} // namespace platform
