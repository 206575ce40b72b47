/*
 * Samples keyed tracks and works out what a stretch of play yields: the root's motion and the
 * events passed. Play is counted in passes, which timeAt turns into seconds by wrapping or
 * clamping. Root motion and events both take a ClipSpan, so one frame's span can begin where the
 * last one ended.
 */
#include "platform/animation/clip.h"

#include "platform/animation/clip_set.h"
#include "platform/animation/samples.h"
#include "platform/data/values.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

float eased(float t, KeyEase ease) {
    switch (ease) {
    case KeyEase::linear: return t;
    case KeyEase::smooth: return t * t * (3 - 2 * t);
    case KeyEase::in: return t * t;
    case KeyEase::out: return t * (2 - t);
    // Holds the value of the key before until this key's time, when interpolate has moved on to
    // the next pair.
    case KeyEase::step: return 0;
    }
    return t;
}

// Expects at least one key. Times outside the keys take the nearer end's value, which also keeps
// both walks below inside the list.
Vec4 interpolate(const std::vector<ClipTrack::Key>& keys, float time) {
    if (time >= keys.back().time) return keys.back().value;
    if (time <= keys.front().time) return keys.front().value;

    // Baked keys are spread evenly, so this guess is right or nearly so.
    const float share = (time - keys.front().time) / (keys.back().time - keys.front().time);
    const ClipTrack::Key* key = &keys[static_cast<std::size_t>(share * (keys.size() - 1))];
    while (key->time > time)
        --key;
    // Passing keys of equal time leaves key->time <= time < key[1].time, so the division below is
    // never by zero.
    while (key[1].time <= time)
        ++key;
    const ClipTrack::Key& next = key[1];
    return samples::mixed(key->value, next.value, eased((time - key->time) / (next.time - key->time), next.ease));
}

Stride rootPoseAt(const AnimationClip& clip, float time) {
    Stride pose;
    if (!clip.rootPosition.keys.empty()) pose.move = clip.rootPosition.sample(time).xyz();
    if (!clip.rootRotation.keys.empty()) pose.turn = samples::toQuat(clip.rootRotation.sample(time)).normalized();
    return pose;
}

Stride rootMotionBetween(const AnimationClip& clip, float fromTime, float toTime) {
    return rootPoseAt(clip, fromTime).inverse().then(rootPoseAt(clip, toTime));
}

Argument sentArgument(const ClipEvent& event) {
    const auto lend = []<class T>(const T& value) -> Argument {
        if constexpr (std::is_same_v<T, std::monostate>)
            return {};
        else
            return argumentOf(value);
    };
    return std::visit(lend, event.argument);
}

} // namespace

Vec4 ClipTrack::sample(float time) const {
    const Vec4 value = interpolate(keys, time);
    return eulerKeys ? samples::of(Quat::euler(value.xyz())) : value;
}

// With looping, 2.25 passes of a 2-second clip give 0.5 s and -0.25 give 1.5 s; a whole number of
// passes gives 0, not the length.
float AnimationClip::timeAt(double passes, bool looping) const {
    return length * (looping ? passes - std::floor(passes) : std::clamp(passes, 0.0, 1.0));
}

Stride AnimationClip::rootMotion(ClipSpan span) const {
    if (rootPosition.keys.empty() && rootRotation.keys.empty()) return {};
    if (span.to < span.from) return rootMotion({span.to, span.from, span.loop}).inverse();

    Stride stride;
    float time = timeAt(span.from, span.loop);
    // From 0.75 to 2.25 there are two wraps: 0.75 to the end, a whole pass, then 0 to 0.25. A
    // single step across the seam would pull the object back.
    for (int wraps = span.loop ? std::floor(span.to) - std::floor(span.from) : 0; wraps > 0; --wraps) {
        stride = stride.then(rootMotionBetween(*this, time, length));
        time = 0;
    }
    return stride.then(rootMotionBetween(*this, time, timeAt(span.to, span.loop)));
}

void AnimationClip::collectEvents(ClipSpan span, std::vector<const ClipEvent*>& found) const {
    if (events.empty()) return;
    const bool forward = span.from <= span.to;
    const double low = std::min(span.from, span.to);
    const double high = std::max(span.from, span.to);
    const std::size_t firstFound = found.size();

    // An event at the very end of a pass falls on the start of the next, hence the pass before.
    const double firstPass = span.loop ? std::floor(low) - (low >= 1) : 0;
    const double lastPass = span.loop ? std::floor(high) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            // Leaving out span.to lets the next span, which starts there, take the event, so it
            // goes out once.
            const double at = pass + (length > 0 ? event.time / length : 0);
            if (at >= low && at <= high && at != span.to) found.push_back(&event);
        }
    }
    if (!forward) std::reverse(found.begin() + firstFound, found.end());
}

void checkClipEvent(const ClipEvent& event) {
    // Uses sentArgument as sendClipEvent does, so the check sees the argument that will be sent.
    if (!isAnsweredByAnyType(event.call, sentArgument(event)))
        throw ContentError(fmt::format("no component lists a method that takes the event \"{}\"", event.call));
}

void sendClipEvent(SceneObject& receiver, const ClipEvent& event) { receiver.send(event.call, sentArgument(event)); }

} // namespace platform
