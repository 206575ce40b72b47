#pragma once

#include "game.h"
#include "platform/animation/humanoid.h"

namespace platform {
class Animator;
}

namespace game {

/// Where a hand or a foot is held.
struct LimbGoal {
    std::string Name;
    IKGoal limb{};
    Ref<Transform> position;
};

/// What an elbow or a knee points toward.
struct LimbHint {
    std::string Name;
    IKHint limb{};
    Ref<Transform> position;
};

/// The points at which a way of travelling holds the limbs.
struct LimbPose {
    List<LimbGoal> IKGoals;
    List<LimbHint> IKHints;
};

/// A pose that also carries the body.
struct CarriedPose : LimbPose {
    Ref<Transform> bodyPosition;
};

struct BobbingGoal : LimbGoal {
    float limbMovementAmount = 0; ///< Metres to either side.
    Vec3 originalLocalPosition;
};

/// A pose whose hands and feet drift up and down.
struct BobbingPose {
    List<BobbingGoal> IKGoals;
    List<LimbHint> IKHints;

    LimbPose points() const;
};

void setGoalAt(Animator& animator, IKGoal goal, Ref<Transform> point, float weight);

/// As debug lines: yellow for the goals and blue for the hints.
void drawPose(const LimbPose& pose, float radius);

} // namespace game
