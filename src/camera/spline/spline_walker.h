#pragma once

#include "game.h"

namespace game {

class BezierSpline;

/// Moves its object along a spline. It writes the spline's world points as local ones, so keep its parent at the
/// origin.
class SplineWalker : public Component {
public:
    enum class SplineWalkerMode { Once, Loop, PingPong };

    Ref<BezierSpline> spline;
    float duration = 0; ///< Seconds for one pass. With none it stands at the end.
    bool lookForward = false;
    SplineWalkerMode mode = SplineWalkerMode::Once;
    float progress = 0;
    bool goingForward = true;

    void onFrame() override;

private:
    void advance(float step);
};

} // namespace game
