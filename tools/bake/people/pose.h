#pragma once

#include "people/maths.h"

#include <array>

namespace bake::people {

enum Side { Left, Right };

/// Controls of the whole figure. Places are in metres from its root, angles are pitch, yaw and roll in degrees.
enum class Trunk {
    Root,   ///< Root motion: how far the figure has travelled...
    Turn,   ///< ...and its yaw.
    Hips,   ///< Where the hips are. They sink by themselves if a planted foot would be out of reach.
    Spin,   ///< Turns the finished pose about the hips, limbs and all: flips and pirouettes.
    Pelvis, ///< Angles of the hips.
    Chest,  ///< The bend of the back, from the pelvis.
    Head,   ///< Where the face points, whatever the trunk does.
    Both,   ///< 0..1: the left hand joins the right on a handle.
    Count
};

/// Controls of one side. X, yaw and roll count outward, so that the same numbers suit either side.
enum class Limb {
    Hand,  ///< The wrist's place from its shoulder.
    Reach, ///< The length of `Hand`, kept apart so that a hand swings round the shoulder and not through it.
    Grip,  ///< A place for the wrist that stays put while the root travels...
    Pin,   ///< ...and how far the wrist is held there, 0..1.
    Elbow, ///< Degrees that the elbow is lifted outward.
    Wrist, ///< Degrees of twist (palm down from a guard), bend (knuckles back) and tilt (toward the thumb).
    Aim,   ///< Where a thing in the fist points; its length, up to 1, is the weight.
    Foot,  ///< The place of the sole below the ankle; at height 0 it is planted.
    Ankle, ///< Pitch (heel up, rolling over the ball) and yaw of the foot.
    Loose, ///< 0..1: the foot hangs from the shin, its pitch pointing the toes.
    Knee,  ///< Degrees that the knee is turned outward.
    Count
};

/// What a recipe says about one moment. Every control is three numbers, so that all are blended alike.
struct Pose {
    static constexpr int controlCount = int(Trunk::Count) + 2 * int(Limb::Count);

    std::array<vec3, controlCount> controls{};

    vec3& operator[](Trunk control) { return controls[int(control)]; }
    vec3 operator[](Trunk control) const { return controls[int(control)]; }
    vec3& at(Side side, Limb control) { return controls[indexOf(side, control)]; }
    vec3 at(Side side, Limb control) const { return controls[indexOf(side, control)]; }

    /// Applies a pose's name ("~name" for its mirror image), an object of controls, or a list of these in order.
    /// A named pose replaces everything but the root motion.
    void apply(const Json& item, const Json& namedPoses);

    Pose mirrored() const;

private:
    static int indexOf(Side side, Limb control) { return int(Trunk::Count) + side * int(Limb::Count) + int(control); }

    void set(const std::string& control, vec3 value);
};

/// -1 on the left and 1 on the right: turns "outward" into x.
inline float outward(Side side) { return side == Left ? -1 : 1; }

} // namespace bake::people
