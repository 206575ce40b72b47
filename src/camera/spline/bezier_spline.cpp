/*
 * Evaluates and edits a chain of cubic curves in which neighbours share a joint, so n curves take
 * 3n + 1 points and n + 1 modes. A query by t has locate pick the curve and the place along it,
 * works in local space and turns the result into world space. Moving a point or changing a mode
 * ends in EnforceMode, which adjusts the opposite handle. In a loop the first and last joints
 * stand for one place, so edits to one are copied to the other.
 */
#include "camera/spline/bezier_spline.h"

#include "platform/render/debug_draw.h"

namespace game {

ENUM(BezierSpline::BezierControlPointMode, Aligned, Free, Mirrored);
COMPONENT(BezierSpline,
          FIELDS(points, modes, lookDirectionList, loop, selectedIndex, newPointOffset, showGizmo, directionScale),
          METHODS(setInitialSplinePoint, setLoop, removeCurve, setSelectedIndex, Reset));

namespace {

constexpr int fewestPoints = 4;

} // namespace

// De Casteljau's construction: the cubic is a blend of the quadratics over its first three and
// last three points.
Vec3 BezierSpline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

// The derivative of a cubic is three times the quadratic over the differences of its points. Four
// points 0.2 apart in a line give 3 x 0.2 = 0.6 throughout, which is the length of that curve.
Vec3 BezierSpline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 3 * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

Vec3 BezierSpline::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) { return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t); }

Vec3 BezierSpline::GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * lerpUnclamped(p1 - p0, p2 - p1, t);
}

int BezierSpline::getPointIndex(float t) const { return static_cast<int>(clamp01(t) * CurveCount()); }

BezierSpline::CurvePlace BezierSpline::locate(float t) const {
    // At t = 1 getPointIndex is one past the last curve, and the limit turns that into the end of
    // the last one. With two curves, t = 0.75 gives first point 3 and 0.5 along; t = 1 gives first
    // point 3 and 1 along.
    const int curve = std::min(getPointIndex(t), CurveCount() - 1);
    return {curve * 3, clamp01(t) * CurveCount() - curve};
}

Vec3 BezierSpline::GetPoint(float t) const {
    const auto [i, along] = locate(t);
    return object->pointToWorld(GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], along));
}

Vec3 BezierSpline::GetVelocity(float t) const {
    const auto [i, along] = locate(t);
    return object->worldMatrix().transformVector(
        GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], along));
}

Ref<Transform> BezierSpline::GetLookTransform(float t) const {
    // Curves beyond the end of the list share its last entry. The list must not be empty.
    return lookDirectionList[std::min(getPointIndex(t), lookDirectionList.size() - 1)];
}

void BezierSpline::setInitialSplinePoint(Vec3 worldPosition) { points[0] = object->pointToLocal(worldPosition); }

void BezierSpline::setLoop(bool closed) {
    loop = closed;
    if (!loop) return;
    modes.last() = modes[0];
    // Setting the first point to where it already is moves no handle, but copies it onto the last
    // point and lines up the handles across the seam.
    SetControlPoint(0, points[0]);
}

void BezierSpline::SetControlPoint(int index, Vec3 point) {
    // Must run before the point is stored, as the handles' shift is measured from the old
    // position.
    if (index % 3 == 0) moveHandles(index, point);
    points[index] = point;
    EnforceMode(index);
}

void BezierSpline::moveHandles(int index, Vec3 point) {
    const Vec3 delta = point - points[index];
    const int last = points.size() - 1;
    // At the seam both end points move, along with the handles next to them: with 7 points, moving
    // 0 also sets 6 and shifts 5 and 1. On an open path an end joint has one handle, and hasIndex
    // skips the other.
    const bool seam = loop && (index == 0 || index == last);
    if (seam) points[last - index] = point;
    for (int handle : {seam ? last - 1 : index - 1, seam ? 1 : index + 1})
        if (points.hasIndex(handle)) points[handle] += delta;
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = jointOf(index);
    const int last = modes.size() - 1;
    modes[joint] = mode;
    if (loop && (joint == 0 || joint == last)) modes[last - joint] = mode;
    EnforceMode(index);
}

/// Brings the handle on the other side of the joint into line with the one at `index`.
void BezierSpline::EnforceMode(int index) {
    const int joint = jointOf(index);
    const BezierControlPointMode mode = modes[joint];
    if (mode == BezierControlPointMode::Free || (!loop && (joint == 0 || joint == modes.size() - 1))) return;

    const int middle = joint * 3;
    // The handle before the joint leads unless the edited point is the one after it. Round the
    // seam the search skips the duplicate end point: with 7 points, joint 0 has handles 5 and 1.
    int fixed = middle > 0 ? middle - 1 : points.size() - 2;
    int enforced = middle + 1 < points.size() ? middle + 1 : 1;
    if (index > middle) std::swap(fixed, enforced);

    // Mirrored copies the leading handle's length, Aligned keeps the other's own. With the leading
    // handle 1 m from the joint and the other 3 m, the other ends up at 1 m or stays at 3 m,
    // opposite in both cases.
    Vec3 tangent = points[middle] - points[fixed];
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.normalized() * distance(points[middle], points[enforced]);
    points[enforced] = points[middle] + tangent;
}

void BezierSpline::AddCurve(int index, bool addingAtTheEnd) {
    // The new points run on from the one before `index`, which must therefore be at least 1.
    // Appending at 4 to a curve that ends at 0.8, with an offset of 0.2, gives 1.0, 1.2 and 1.4.
    const Vec3 from = points[index - 1];
    for (int i = 0; i < 3; ++i)
        points.insert(index + i, from + Vec3::forward * (newPointOffset * (i + 1)));
    modes.add(modes.last());
    EnforceMode(std::max(index - 4, 0));
    if (loop) {
        points.last() = points[0];
        modes.last() = modes[0];
        EnforceMode(0);
    }
    selectedIndex = addingAtTheEnd ? points.size() - 1 : index + 2;
}

void BezierSpline::removeCurve(int index) {
    if (index % 3 != 0) {
        logInfo("This point can't be removed");
        return;
    }
    if (points.size() <= fewestPoints) {
        logInfo("At least two points must be configured for the spline");
        return;
    }
    const bool lastJoint = index == points.size() - 1;
    // An inner joint goes with its two handles, an end joint with the two handles of its curve. Of
    // 7 points, removing 3 takes 2 to 4, removing 6 takes 4 to 6 and removing 0 takes 0 to 2.
    const int first = lastJoint ? index - 2 : std::max(index - 1, 0);
    for (int i = 0; i < 3; ++i)
        points.removeAt(first);
    modes.removeAt(index / 3);
    selectedIndex = lastJoint ? index - 3 : index;
    if (points.size() == fewestPoints) loop = false;
}

void BezierSpline::Reset() {
    points.clear();
    for (int i = 1; i <= fewestPoints; ++i)
        points.add(Vec3::forward * (newPointOffset * i));
    modes = {BezierControlPointMode::Aligned, BezierControlPointMode::Aligned};
    selectedIndex = 0;
}

void BezierSpline::onCreate() {
    if (points.empty()) Reset();
}

void BezierSpline::onFrame() {
    if (!showGizmo) return;
    const int segments = CurveCount() * 10;
    for (int i = 0; i < segments; ++i) {
        const float t = float(i) / segments;
        // Rounding can carry the last end slightly past 1, which the clamp in locate absorbs.
        DebugDraw::line(GetPoint(t), GetPoint(t + 1.f / segments));
        DebugDraw::ray(GetPoint(t), GetDirection(t) * directionScale, Color::green);
    }
}

} // namespace game
