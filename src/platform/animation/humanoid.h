#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The bones of the skeleton that all people share, named as their objects are. A parent comes before its children.
/// At rest they stand in a T pose, facing +z, and none is rotated. A model may lack some: ours have no eyes.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes
};

inline constexpr int humanBoneCount = static_cast<int>(HumanBone::RightToes) + 1;

/// The end of a limb: an ankle or a wrist.
enum class IKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
/// The middle joint of the same limb.
enum class IKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

std::optional<HumanBone> humanBoneNamed(std::string_view name);
/// Nothing for the hips.
std::optional<HumanBone> parentOf(HumanBone bone);

} // namespace platform
