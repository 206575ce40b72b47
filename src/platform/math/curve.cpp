/*
 * Builds two-key curves and evaluates a curve by finding the keys on either side of a time and
 * blending them with a cubic Hermite polynomial.
 */
#include "platform/math/curve.h"

#include <algorithm>

namespace platform {

Curve Curve::linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time have no finite slope, so 0 avoids the division by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::easeInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so `span` below is never zero; of several keys at
    // one time, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = t * (1 - t) * span * (from.outSlope * (1 - t) - next->inSlope * t);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace platform
