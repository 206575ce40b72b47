#pragma once

#include "people/pose.h"

namespace bake::people {

/// One cycle of two steps laid over a pose, the left foot landing first. Planted limbs keep pace with the ground.
class Gait {
public:
    Gait(const Json& recipe, float cycleSeconds);

    void apply(Pose& pose, float time) const;

private:
    /// Where a limb is in its own cycle.
    struct Step {
        float lead;  ///< Seconds of travel that it is ahead of its resting place.
        float swing; ///< 0 while planted, then 0..1 through the air.
        float arc;   ///< 0..1 of the full lift.
    };

    Step stepAt(float phase) const;
    vec3 travelled(float seconds) const;
    vec3 carried(vec3 restingPlace, Side side, const Step& step) const;
    void moveLeg(Pose& pose, Side side, float phase) const;
    void swingArm(Pose& pose, Side side, float phase) const;
    void walkOnHand(Pose& pose, Side side, float phase) const;
    void moveTrunk(Pose& pose, float phase) const;

    float seconds;
    vec3 velocity;   ///< Metres a second in the figure's frame.
    float turnRate;  ///< Degrees a second.
    float contact;   ///< The share of the cycle that a foot is planted; under 0.5 is a run.
    float lift;      ///< Metres that a foot rises.
    float liftPeak;  ///< When in its swing it is highest, 0..1; early kicks the heel up behind.
    float kneeDrive; ///< Metres that it is held up in front before it lands.
    vec2 footRoll;   ///< Pitch of the foot as it lands and as it leaves.
    float bob;       ///< Metres that the hips rise and fall.
    float sway;      ///< Metres that they shift over the planted foot.
    float twist;     ///< Degrees that they turn with the stride; the shoulders turn against them.
    float armSwing;  ///< Degrees each way.
    bool onHands;    ///< The pinned hands step too, each with the opposite foot.
    bool inPlace;    ///< Leaves out the root motion, for figures that code moves.
};

} // namespace bake::people
