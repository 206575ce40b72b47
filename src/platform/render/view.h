#pragma once

#include "platform/math/matrix.h"
#include "platform/math/shapes.h"
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {

class Renderer;

/// What a camera, or the sun, sees at one moment.
class View {
public:
    View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers);

    Vec3 eye;
    Quat rotation;
    LayerMask layers;
    std::vector<const Renderer*> leftOut; ///< Not seen, though they may cast shadows into the view.
    Mat4 worldToClip;

    bool leavesOut(const Renderer& renderer) const { return std::ranges::find(leftOut, &renderer) != leftOut.end(); }

    /// May also be true of a box just off a corner of the view.
    bool sees(const Bounds& bounds) const { return seesSwept(bounds, Vec3::zero); }
    /// Whether the box passes through the view on its way along `sweep`, as its shadow does.
    bool seesSwept(const Bounds& bounds, Vec3 sweep) const;
    /// The box's diagonal as a share of the view's height.
    float apparentSize(const Bounds& bounds) const;
    /// The unit direction in which a point is looked at.
    Vec3 sightTo(Vec3 point) const;

private:
    std::array<Vec4, 6> sides; ///< Planes, positive inside.
    float zoom;
    bool parallel;
};

/// Projections take a camera's space (x right, y up, z forward) to clip space.
Mat4 perspectiveProjection(float verticalDegrees, float aspect, float nearClip, float farClip);
Mat4 orthographicProjection(float halfHeight, float aspect, float nearClip, float farClip);

} // namespace platform
