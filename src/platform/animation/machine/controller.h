#pragma once

// A controller as it is loaded. It is shared by all the animators that play it, and never changes.

#include "platform/animation/rig.h"

#include <span>

namespace platform {

/// A clip's part in a state.
struct WeightedClip {
    const Asset<AnimationClip>* clip;
    float weight;
    float speed; ///< Negative plays it backward.
};

/// What a state plays: a clip, a blend of other motions, or nothing.
struct Motion {
    static constexpr int maxChildren = 64;

    Asset<AnimationClip> clip;
    float speed = 1;
    Vec2 place;                   ///< In its parent's blend.
    std::vector<int> parameters;  ///< One or two, that choose among the children.
    std::vector<Motion> children; ///< With one parameter, in ascending order of place.

    /// Appends the clips that have weight at these values of the parameters.
    void weigh(std::span<const float> values, float weight, float outerSpeed, std::vector<WeightedClip>& clips) const;
    bool hasLoopingClip() const;
};

struct Condition {
    enum class Test { equal, different, less, greater, atMost, atLeast };

    int parameter = 0;
    Test test = Test::different;
    float value = 0;

    bool holds(std::span<const float> values) const;
};

struct Transition {
    int target = 0;
    std::vector<Condition> conditions; ///< All must hold.
    std::optional<float> exitTime;     ///< Normalised.
    float fadeSeconds = 0;
};

struct AnimationState {
    std::string name;
    Motion motion;
    bool loop = false;
    std::vector<ClipEvent> onLeave;
    std::vector<int> exits; ///< The layer's transitions that may leave it; the first that can is taken.
};

struct AnimationLayer {
    std::vector<AnimationState> states;
    std::vector<Transition> transitions;
    int start = 0;
    float weight = 1;
    BoneMask mask;

    /// -1 when there is none.
    int findState(std::string_view name) const;
};

struct AnimationController : Resource {
    /// Ints, bools and triggers are held as numbers too.
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
    };

    std::vector<Parameter> parameters;
    std::vector<AnimationLayer> layers;

    /// -1 when there is none.
    int findParameter(std::string_view name) const;
};

} // namespace platform
