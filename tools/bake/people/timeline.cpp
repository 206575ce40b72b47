/*
 * Turns a list of timed keys into a full pose at a given moment. The constructor lays each key's
 * items over a copy of the pose before it, so that a key names just what changes. `at` picks the
 * two keys round a time and blends their controls by the ease of the later one, with `slope`
 * giving the speeds for a flowing motion. Feet and hands are corrected last, since the blend would
 * overwrite them.
 */
#include "people/timeline.h"

#include <map>

namespace bake::people {
namespace {

/// A foot that is planted in two different places steps from one to the other.
void liftSteppingFeet(Pose& pose, const Pose& from, const Pose& to) {
    for (const Side side : {Left, Right}) {
        const vec3 start = from.at(side, Limb::Foot);
        const vec3 end = to.at(side, Limb::Foot);
        // Height 0 counts as planted. Skipping equal places also keeps the divisions below from
        // dividing by zero.
        if (start.y != 0 || end.y != 0 || start == end) continue;
        vec3& foot = pose.at(side, Limb::Foot);
        const float done = glm::distance(start, foot) / glm::distance(start, end);
        // A parabola, 0 at both ends and highest halfway: a step of 0.2 rises 0.05, and one of 0.4
        // is held to 0.08 instead of 0.1.
        foot.y = std::min(glm::distance(start, end) * 0.25f, 0.08f) * 4 * done * (1 - done);
    }
}

/// A hand that takes hold or lets go moves straight to or from its grip, which a free hand's key does not name.
void keepGrips(Pose& pose, const Pose& from, const Pose& to) {
    for (const Side side : {Left, Right}) {
        if (from.at(side, Limb::Pin).x == 0)
            pose.at(side, Limb::Grip) = to.at(side, Limb::Grip);
        else if (to.at(side, Limb::Pin).x == 0)
            pose.at(side, Limb::Grip) = from.at(side, Limb::Grip);
    }
}

} // namespace

Timeline::Timeline(const Json& keyList, const Json& namedPoses, bool loops) : loops(loops) {
    static const std::map<Json, Ease> eases{{">snap", Ease::Snap}, {">burst", Ease::Burst}, {">even", Ease::Even}};
    for (const Json& items : keyList) {
        Key key{items.at(0).get<float>(), keys.empty() ? Pose{} : keys.back().pose};
        // Strictly rising times keep the spans above zero, which `slope` and `at` divide by.
        if (keys.empty() ? key.time != 0 : key.time <= keys.back().time)
            throw std::runtime_error("keys must start at 0 and rise: " + items.dump());
        for (size_t i = 1; i < items.size(); ++i) {
            if (eases.contains(items[i]))
                key.ease = eases.at(items[i]);
            else
                key.pose.apply(items[i], namedPoses);
        }
        keys.push_back(key);
    }
    if (keys.size() < 2) throw std::runtime_error("a clip needs two keys or more");
}

vec3 Timeline::slope(size_t key, int control) const {
    const size_t last = keys.size() - 1;
    if (!loops && (key == 0 || key == last)) return vec3(0);
    const auto rateInto = [&](size_t i) {
        return (keys[i].pose.controls[control] - keys[i - 1].pose.controls[control]) /
               (keys[i].time - keys[i - 1].time);
    };
    // In a loop the first and last key are one moment, so both use the rates of the last and first
    // spans and get the same slope.
    const vec3 before = rateInto(key == 0 ? last : key);
    const vec3 after = rateInto(key == last ? 1 : key + 1);
    // Stays 0 where a control turns back or rests; rates of 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
    vec3 result{0};
    // The harmonic mean is never steep enough to overshoot.
    for (int i = 0; i < 3; ++i)
        if (before[i] * after[i] > 0) result[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return result;
}

Pose Timeline::at(float time) const {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time)
        ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = glm::clamp((time - from.time) / span, 0.f, 1.f);

    Pose pose;
    for (int control = 0; control < Pose::controlCount; ++control) {
        const vec3 a = from.pose.controls[control];
        const vec3 b = to.pose.controls[control];
        vec3& value = pose.controls[control];
        switch (to.ease) {
        // A slope is per second while `t` runs from 0 to 1 over the span, hence the factor.
        case Ease::Flow: value = cubic(a, slope(next - 1, control) * span, b, slope(next, control) * span, t); break;
        case Ease::Snap: value = glm::mix(a, b, t * t); break;
        case Ease::Burst: value = glm::mix(b, a, std::pow(1 - t, 2.5f)); break;
        case Ease::Even: value = glm::mix(a, b, t); break;
        }
    }
    liftSteppingFeet(pose, from.pose, to.pose);
    keepGrips(pose, from.pose, to.pose);
    return pose;
}

} // namespace bake::people
