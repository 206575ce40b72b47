#pragma once

#include "platform/data/list.h"
#include "platform/math/vector.h"

namespace platform {

enum class PathStatus {
    complete, ///< ends at the goal
    partial,  ///< ends as near as one can get: the goal is cut off, or outside the level
    invalid,  ///< there is no mesh at the start
};

struct NavPath {
    PathStatus status = PathStatus::invalid;
    List<Vec3> corners; ///< on the mesh, start and end included; none when invalid

    bool exists() const { return status != PathStatus::invalid; }
};

/// What a mesh polygon is, as a bit of an area mask: `1 << area`.
enum class NavArea {
    ground, ///< built from the colliders
    jump,   ///< a jump link
};

/// Every area: the mask of a walker that may go anywhere.
constexpr int allAreas = -1;

/// A gap that is crossed by jumping.
struct Jump {
    Vec3 start;
    Vec3 end;
    bool bothWays = true;
};

/// The measures of those who walk on a mesh, and how finely it is built. Lengths in metres.
struct NavSettings {
    float agentRadius = 0.4f; ///< the distance kept from walls and edges
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float maxSlope = 45;   ///< degrees
    float cellSize = 0.2f; ///< halving it makes the build four times as slow
};

} // namespace platform
