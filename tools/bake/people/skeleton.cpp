/*
 * Holds the table of bones in their T pose and answers questions about it. Joints are stored in
 * the figure's space, and offsets between parent and child are derived on demand. Everything is
 * indexed by `Bone`, so the table's rows must keep the order of that enum.
 */
#include "people/skeleton.h"

namespace bake::people {

const std::array<BoneShape, BoneCount>& skeleton() {
    // Built once, on the first call. `along` points down the limb, so it is mirrored for the arms
    // but the same for both legs.
    static const std::array<BoneShape, BoneCount> bones{{
        {"Root", none, {0, 0, 0}, up, 0.1f},
        {"Hips", Root, {0, 0.98f, 0}, up, 0.1f},
        {"Spine", Hips, {0, 1.08f, 0}, up, 0.09f},
        {"Chest", Spine, {0, 1.24f, 0}, up, 0.1f},
        {"Neck", Chest, {0, 1.51f, -0.01f}, up, 0.04f},
        {"Head", Neck, {0, 1.59f, 0}, up, 0.04f},
        {"LeftShoulder", Chest, {-0.05f, 1.44f, -0.01f}, -right, 0.05f},
        {"LeftUpperArm", LeftShoulder, {-0.2f, 1.43f, -0.01f}, -right, 0.06f},
        {"LeftLowerArm", LeftUpperArm, {-0.49f, 1.43f, -0.01f}, -right, 0.05f},
        {"LeftHand", LeftLowerArm, {-0.75f, 1.43f, -0.01f}, -right, 0.03f},
        {"LeftUpperLeg", Hips, {-0.09f, 0.94f, 0}, -up, 0.1f},
        {"LeftLowerLeg", LeftUpperLeg, {-0.09f, 0.52f, 0}, -up, 0.06f},
        {"LeftFoot", LeftLowerLeg, {-0.09f, 0.09f, 0}, -up, 0.04f},
        {"LeftToes", LeftFoot, {-0.09f, 0.02f, 0.13f}, forward, 0.03f},
        {"RightShoulder", Chest, {0.05f, 1.44f, -0.01f}, right, 0.05f},
        {"RightUpperArm", RightShoulder, {0.2f, 1.43f, -0.01f}, right, 0.06f},
        {"RightLowerArm", RightUpperArm, {0.49f, 1.43f, -0.01f}, right, 0.05f},
        {"RightHand", RightLowerArm, {0.75f, 1.43f, -0.01f}, right, 0.03f},
        {"RightUpperLeg", Hips, {0.09f, 0.94f, 0}, -up, 0.1f},
        {"RightLowerLeg", RightUpperLeg, {0.09f, 0.52f, 0}, -up, 0.06f},
        {"RightFoot", RightLowerLeg, {0.09f, 0.09f, 0}, -up, 0.04f},
        {"RightToes", RightFoot, {0.09f, 0.02f, 0.13f}, forward, 0.03f},
    }};
    return bones;
}

// Compares the exact spelling in the table, capitals included, and throws if no row matches.
Bone boneNamed(std::string_view name) {
    for (int bone = 0; bone < BoneCount; ++bone)
        if (skeleton()[bone].name == name) return Bone(bone);
    throw std::runtime_error("unknown bone \"" + std::string(name) + "\"");
}

Bone opposite(Bone bone) {
    // The sides are 14 - 6 = 8 apart, so `LeftHand`, 9, maps to `RightHand`, 17. This holds only
    // while both sides list the same bones in the same order.
    constexpr int bonesPerSide = RightShoulder - LeftShoulder;
    if (bone < LeftShoulder) return bone;
    return Bone(bone < RightShoulder ? bone + bonesPerSide : bone - bonesPerSide);
}

vec3 restOffset(Bone bone) {
    const BoneShape& shape = skeleton()[bone];
    // No bone is turned in the T pose, so a plain difference is already in the parent's frame: the
    // left elbow at x = -0.49 less the upper arm's -0.2 gives -0.29.
    return shape.parent == none ? shape.joint : shape.joint - skeleton()[shape.parent].joint;
}

Model skeletonModel() {
    Model model;
    for (int bone = 0; bone < BoneCount; ++bone)
        model.nodes.push_back({skeleton()[bone].name, skeleton()[bone].parent, restOffset(Bone(bone))});
    return model;
}

} // namespace bake::people
