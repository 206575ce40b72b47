#pragma once

#include <vector>

namespace platform {

/// A value over time: cubic between its keys, constant outside them, 0 with no keys.
/// In content: [[time, value], [time, value, inSlope, outSlope], ...]; a key without slopes joins in straight lines.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    std::vector<Key> keys; ///< In order of time.

    static Curve linear(float startTime, float startValue, float endTime, float endValue);
    static Curve easeInOut(float startTime, float startValue, float endTime, float endValue);

    float evaluate(float time) const;
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }
};

} // namespace platform
