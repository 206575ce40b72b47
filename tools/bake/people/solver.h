#pragma once

#include "people/pose.h"
#include "people/skeleton.h"

namespace bake::people {

/// One moment of a clip, as it is stored.
struct Frame {
    vec3 rootPosition;
    vec3 hipsPosition;                     ///< From the root.
    std::array<quat, BoneCount> rotations; ///< Each from its parent.
};

/// Turns the bones so that hands and feet are where the pose puts them.
Frame solve(const Pose& pose);

/// Where a joint is in a frame, root motion included.
vec3 jointPosition(const Frame& frame, Bone bone);

} // namespace bake::people
