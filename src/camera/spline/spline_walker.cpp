/*
 * Turns frame time into a share of the spline, places the object at that point, and can turn it
 * along the curve; the step's sign and the mode decide what happens at the ends.
 */
#include "camera/spline/spline_walker.h"

#include "camera/spline/bezier_spline.h"

namespace game {

ENUM(SplineWalker::SplineWalkerMode, Once, Loop, PingPong);
COMPONENT(SplineWalker, FIELDS(spline, (duration, "s", 0), lookForward, mode),
          STATE((progress, "", 0, 1), goingForward));

void SplineWalker::onFrame() {
    if (duration > 0)
        advance(Clock::frameTime() / duration);
    else
        progress = 1;

    const Vec3 position = spline->GetPoint(progress);
    object->setLocalPosition(position);
    if (lookForward) object->lookAt(position + spline->GetDirection(progress));
}

void SplineWalker::advance(float step) {
    progress += goingForward ? step : -step;
    if (progress < 0) {
        progress = -progress;
        goingForward = true;
    } else if (progress > 1) {
        goingForward = mode != SplineWalkerMode::PingPong;
        // The overshoot carries over, so the pace stays even: from 1.2 a Loop goes on at 0.2, and
        // a PingPong turns back at 0.8.
        progress = mode == SplineWalkerMode::Once ? 1 : goingForward ? progress - 1 : 2 - progress;
    }
}

} // namespace game
