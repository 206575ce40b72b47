#pragma once

#include "core/model.h"
#include "people/maths.h"

#include <array>
#include <string_view>

namespace bake::people {

/// The bones of the one skeleton that everybody shares, parents first. The right limbs follow the left in like order.
enum Bone {
    Root,
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    BoneCount
};

struct BoneShape {
    const char* name;
    int parent; ///< `none` for the root.
    vec3 joint; ///< In the T pose, where no bone is turned.
    vec3 along; ///< PaintedMesh on this side of the joint belongs to the bone...
    float fade; ///< ...and is shared with the bone before it within this distance of the joint.
};

const std::array<BoneShape, BoneCount>& skeleton();

/// The middle of the right fist, from the wrist.
inline constexpr vec3 fistCentre{0.08f, -0.02f, 0};
/// Where a handle in the right fist points: out past the thumb, leaning toward the knuckles.
inline constexpr vec3 handleDirection{0.6f, 0, 0.8f};

Bone boneNamed(std::string_view name);

/// The same bone on the other side; a bone of the trunk is its own.
Bone opposite(Bone bone);

/// The joint's place in its parent's frame.
vec3 restOffset(Bone bone);

/// A model of the bare skeleton, in which a bone's number is its node's.
Model skeletonModel();

} // namespace bake::people
