#pragma once

#include "game.h"

namespace game {

/// A path of cubic curves in its object's space. Every third point is a joint, and its neighbours are its handles.
class BezierSpline : public Component {
public:
    /// How the two handles of a joint are tied.
    enum class BezierControlPointMode { Aligned, Free, Mirrored };

    List<Vec3> points;
    List<BezierControlPointMode> modes;     ///< One for each joint.
    List<Ref<Transform>> lookDirectionList; ///< One for each curve.
    bool loop = false;
    int selectedIndex = -1;
    float newPointOffset = 0.2f; ///< Between the points that `Reset` and `AddCurve` make.
    bool showGizmo = false;
    float directionScale = 0.5f; ///< Length of the direction marks among the debug lines.

    // Along the path, in the world; t runs from 0 to 1.

    Vec3 GetPoint(float t) const;
    Vec3 GetVelocity(float t) const;
    Vec3 GetDirection(float t) const { return GetVelocity(t).normalized(); }
    /// The curve that t falls in; one past the last at t = 1.
    int getPointIndex(float t) const;
    Ref<Transform> GetLookTransform(float t) const;
    /// Local Euler angles.
    Vec3 GetLookDirection(float t) const { return GetLookTransform(t)->localEulerAngles(); }
    void setInitialSplinePoint(Vec3 worldPosition);

    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    static Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t);

    // Editing.

    bool Loop() const { return loop; }
    void setLoop(bool closed);
    int ControlPointCount() const { return points.size(); }
    int CurveCount() const { return (points.size() - 1) / 3; }
    Vec3 GetControlPoint(int index) const { return points[index]; }
    /// A joint takes its handles along.
    void SetControlPoint(int index, Vec3 point);
    BezierControlPointMode GetControlPointMode(int index) const { return modes[jointOf(index)]; }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    /// Inserts three points at `index`.
    void AddCurve(int index, bool addingAtTheEnd);
    void removeCurve(int index);
    void setSelectedIndex(int index) { selectedIndex = index; }
    /// Makes it one short straight curve. A spline that is created without points does so by itself.
    void Reset();

    void onCreate() override;
    void onFrame() override;

private:
    struct CurvePlace {
        int firstPoint;
        float t;
    };

    static int jointOf(int index) { return (index + 1) / 3; }
    CurvePlace locate(float t) const;
    void moveHandles(int index, Vec3 point);
    void EnforceMode(int index);
};

} // namespace game
