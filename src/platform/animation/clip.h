#pragma once

#include "platform/data/asset.h"
#include "platform/math/quat.h"

#include <variant>

namespace platform {

/// One animated value of one object.
struct Channel {
    enum class Property { position, rotation, scale, active, enabled, field };

    std::string path; ///< From the animated object.
    Property property = Property::position;
    const Listing* component = nullptr; ///< For `enabled` and `field`.
    const Field* field = nullptr;

    bool operator==(const Channel&) const = default;
};

/// How a track gets from the key before to this one.
enum class KeyEase { linear, smooth, in, out, step };

/// The keys of a channel. Every kind of value is held as four numbers.
struct ClipTrack {
    struct Key {
        float time = 0; ///< Seconds, ascending.
        Vec4 value;
        KeyEase ease = KeyEase::linear;
    };

    Channel channel;
    std::vector<Key> keys;
    /// The keys are Euler angles, not quaternions, so that two of them can make a full turn.
    bool eulerKeys = false;
    /// Where a person's rig keeps this channel, or -1.
    int boneSlot = -1;

    Vec4 sample(float time) const;
};

/// A message that a clip sends as it passes a time.
struct ClipEvent {
    float time = 0; ///< Seconds.
    std::string call;
    std::variant<std::monostate, int, float, std::string> argument;
};

/// A move and a turn, both as seen from where they began.
struct Stride {
    Vec3 move;
    Quat turn;

    Stride then(Stride next) const { return {move + turn * next.move, turn * next.turn}; }
    Stride inverse() const { return {turn.inverse() * -move, turn.inverse()}; }
};

/// A stretch of play, in passes through a clip: 2.5 is the middle of the third. It may run backward.
struct ClipSpan {
    double from = 0;
    double to = 0;
    bool loop = false;
};

/// Named "SET/clip": an animation of the baked clips/SET.glb, or an entry of content/animation/clips/SET.json.
struct AnimationClip : Resource {
    float length = 0; ///< Seconds.
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events; ///< In order of time.
    /// The tracks of the node "Root". They move the animated object, and are no part of the pose.
    ClipTrack rootPosition;
    ClipTrack rootRotation;

    /// The name within its set.
    std::string_view shortName() const { return std::string_view(name).substr(name.rfind('/') + 1); }
    /// Seconds into the clip.
    float timeAt(double passes, bool looping) const;
    Stride rootMotion(ClipSpan span) const;
    /// Appends those in the span, in order of play: with one at its start, without one at its end.
    void collectEvents(ClipSpan span, std::vector<const ClipEvent*>& found) const;
};

class SceneObject;

void sendClipEvent(SceneObject& receiver, const ClipEvent& event);

} // namespace platform
