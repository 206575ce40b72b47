/*
 * Builds a camera's view from its pose and projection, and answers what lies inside it and how
 * large it looks. The constructor derives six bounding planes from the combined matrix, which the
 * culling test then reads.
 */
#include "platform/render/view.h"

namespace platform {

View::View(Vec3 eye, Quat rotation, const Mat4& projection, LayerMask layers)
    : eye(eye), rotation(rotation), layers(layers),
      worldToClip(projection * Mat4::fromPose(rotation.inverse() * -eye, rotation.inverse())),
      zoom(projection.at(1, 1)), parallel(projection.at(3, 2) == 0) {
    for (int side = 0; side < 6; ++side) {
        const auto term = [&](int column) {
            // Inside means -w <= x <= w, and likewise for y and z. Side 0 is w + x >= 0, side 1 is
            // w - x >= 0.
            return worldToClip.at(3, column) + worldToClip.at(side / 2, column) * (side % 2 ? -1 : 1);
        };
        sides[side] = {term(0), term(1), term(2), term(3)};
    }
}

bool View::seesSwept(const Bounds& bounds, Vec3 sweep) const {
    return std::ranges::all_of(sides, [&](Vec4 side) {
        const Vec3 innermost{side.x < 0 ? bounds.min.x : bounds.max.x, side.y < 0 ? bounds.min.y : bounds.max.y,
                             side.z < 0 ? bounds.min.z : bounds.max.z};
        // If even the innermost corner, moved along the sweep where that helps, is outside one
        // plane, the whole box is.
        return dot(side.xyz(), innermost) + side.w + std::max(dot(side.xyz(), sweep), 0.0f) >= 0;
    });
}

float View::apparentSize(const Bounds& bounds) const {
    const float away = parallel ? 1 : std::max(distance(eye, bounds.center()), 1e-3f);
    // A share of the view's height: at 60 degrees zoom is 1.732, so a 2 m diagonal 10 m away gives
    // 0.173.
    return bounds.size().length() * std::abs(zoom) / (2 * away);
}

Vec3 View::sightTo(Vec3 point) const { return parallel ? rotation * Vec3::forward : (point - eye).normalized(); }

Mat4 perspectiveProjection(float verticalDegrees, float aspect, float nearClip, float farClip) {
    const float zoom = 1 / std::tan(clamp(verticalDegrees, 0.01f, 179) * degreesToRadians / 2);
    Mat4 projection;
    projection.at(0, 0) = zoom / aspect;
    projection.at(1, 1) = zoom;
    projection.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    projection.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
    // Makes w the depth, and marks the view as not parallel.
    projection.at(3, 2) = 1;
    projection.at(3, 3) = 0;
    return projection;
}

Mat4 orthographicProjection(float halfHeight, float aspect, float nearClip, float farClip) {
    Mat4 projection;
    projection.at(0, 0) = 1 / (halfHeight * aspect);
    projection.at(1, 1) = 1 / halfHeight;
    projection.at(2, 2) = 2 / (farClip - nearClip);
    projection.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return projection;
}

} // namespace platform
