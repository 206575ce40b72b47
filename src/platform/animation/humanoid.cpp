/*
 * Lists the names of the bones and limb goals, finds a bone by its name and tells which bone it
 * hangs from.
 */
#include "platform/animation/humanoid.h"

#include "platform/data/listing.h"

namespace platform {

ENUM(HumanBone, Hips, Spine, Chest, Neck, Head, LeftEye, RightEye, LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand,
     RightShoulder, RightUpperArm, RightLowerArm, RightHand, LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
     RightUpperLeg, RightLowerLeg, RightFoot, RightToes);
ENUM(IKGoal, LeftFoot, RightFoot, LeftHand, RightHand);
ENUM(IKHint, LeftKnee, RightKnee, LeftElbow, RightElbow);

std::optional<HumanBone> humanBoneNamed(std::string_view name) {
    // The match is exact, capitals included: "Hips" is found and "hips" is not.
    for (const Enumerator& bone : listingOf<HumanBone>->enumerators)
        if (name == bone.name) return static_cast<HumanBone>(bone.value);
    return std::nullopt;
}

std::optional<HumanBone> parentOf(HumanBone bone) {
    using enum HumanBone;
    switch (bone) {
    case Hips: return std::nullopt;
    case LeftUpperLeg:
    case RightUpperLeg: return Hips;
    case LeftShoulder:
    case RightShoulder: return Chest;
    case RightEye: return Head;
    // The other bones directly follow their parent in the enum, as LeftHand follows LeftLowerArm.
    // Reordering it would break this.
    default: return static_cast<HumanBone>(static_cast<int>(bone) - 1);
    }
}

} // namespace platform
