#include "camera/rig/focus_area.h"

#include "camera/locked/camera_axis.h"

namespace game {
namespace {

/// Shifts the span from `low` to `high` so that it takes in the one from `min` to `max`; gives the shift.
float takeIn(float& low, float& high, float min, float max) {
    const float shift = min < low ? min - low : max > high ? max - high : 0;
    low += shift;
    high += shift;
    return shift;
}

} // namespace

FocusArea FocusArea::around(const Bounds& body, const cameraAxis& sizes) {
    const Vec3 middle = body.center();
    FocusArea area;
    area.left = middle.x - sizes.widthBoundLeft;
    area.right = middle.x + sizes.widthBoundRight;
    area.bottom = body.min.y;
    area.top = body.min.y + sizes.heightBoundTop;
    area.front = middle.z + sizes.depthBoundFront;
    area.backward = middle.z - sizes.depthBoundBackward;
    area.centre = area.bounds().center();
    return area;
}

void FocusArea::update(const Bounds& body) {
    velocity = {takeIn(left, right, body.min.x, body.max.x), takeIn(bottom, top, body.min.y, body.max.y),
                takeIn(backward, front, body.min.z, body.max.z)};
    centre = bounds().center();
}

} // namespace game
