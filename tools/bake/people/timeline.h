#pragma once

#include "people/pose.h"

#include <vector>

namespace bake::people {

/// Key poses in time, and the motion between them.
class Timeline {
public:
    /// Each key is [seconds, pose items..., ease], and starts from the key before it.
    Timeline(const Json& keyList, const Json& namedPoses, bool loops);

    float length() const { return keys.back().time; }

    Pose at(float time) const;

private:
    /// How a key is arrived at.
    enum class Ease {
        Flow,  ///< Through the key without stopping, yet never beyond it: a control that is held stays exactly put.
        Snap,  ///< Ever faster, to stop dead: a blow.
        Burst, ///< Off at full speed, then slowing: a recoil.
        Even
    };

    struct Key {
        float time = 0;
        Pose pose;
        Ease ease = Ease::Flow;
    };

    vec3 slope(size_t key, int control) const;

    std::vector<Key> keys;
    bool loops;
};

} // namespace bake::people
