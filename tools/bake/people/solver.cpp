/*
 * Turns the controls of a pose into a rotation for each bone. The trunk is set directly from its
 * angles, the hips sink until planted feet are within reach, and then each leg and arm is bent by
 * two-bone geometry toward a target. Order matters throughout, because a joint's place is computed
 * from the turns of the bones above it. Travel, heading and spin are left out of the solving and
 * added when the frame is built.
 */
#include "people/solver.h"

namespace bake::people {
namespace {

/// No limb locks straight, where the least change of reach would snap the joint.
constexpr float mostStretch = 0.995f;

Bone onSide(Bone leftBone, Side side) { return side == Left ? leftBone : opposite(leftBone); }

// The length of the bone that ends at this joint: `LeftLowerArm` gives that of the upper arm,
// 0.29.
float lengthTo(Bone joint) { return glm::length(restOffset(joint)); }

/// The rotation that takes one pair of square directions to another.
quat aligning(vec3 fromAlong, vec3 fromBend, vec3 toAlong, vec3 toBend) {
    // Each pair must be unit and square, as the transpose stands in for the inverse.
    const glm::mat3 from(fromAlong, fromBend, glm::cross(fromAlong, fromBend));
    const glm::mat3 to(toAlong, toBend, glm::cross(toAlong, toBend));
    return glm::quat_cast(to * glm::transpose(from));
}

/// Works in the root's frame, where each bone's rotation is absolute, and makes them relative at the end.
class Solver {
public:
    explicit Solver(const Pose& pose) : pose(pose), hips(pose[Trunk::Hips]) {
        turns.fill(noRotation);
        // The sinking needs the pelvis turn to place the thighs, and both feet must have had their
        // say before either leg is bent.
        poseTrunk();
        for (const Side side : {Left, Right})
            sinkToReach(side);
        // The right hand goes first: the left may join it.
        for (const Side side : {Right, Left}) {
            poseLeg(side);
            poseArm(side);
        }
    }

    Frame frame() const {
        Frame result{pose[Trunk::Root], hips};
        // The root's own turn stays at identity in `turns`, so the hips come out unchanged.
        for (int bone = Hips; bone < BoneCount; ++bone)
            result.rotations[bone] = glm::normalize(glm::inverse(turns[skeleton()[bone].parent]) * turns[bone]);
        result.rotations[Root] = turnAbout(up, pose[Trunk::Turn].x);
        // Every other bone but the root hangs from the hips, so turning them alone carries the
        // whole solved pose round.
        result.rotations[Hips] = euler(pose[Trunk::Spin]) * result.rotations[Hips];
        return result;
    }

private:
    // Walks up to the hips, so the turns of all bones above this one must be set already; its own
    // turn plays no part. Not meant for the root, which has no parent.
    vec3 place(Bone bone) const {
        if (bone == Hips) return hips;
        const Bone parent = Bone(skeleton()[bone].parent);
        return place(parent) + turns[parent] * restOffset(bone);
    }

    vec3 sided(Side side, Limb control) const { return pose.at(side, control) * vec3(outward(side), 1, 1); }
    float amount(Side side, Limb control) const { return pose.at(side, control).x; }

    void poseTrunk() {
        turns[Hips] = euler(pose[Trunk::Pelvis]);
        turns[Spine] = turns[Hips] * euler(pose[Trunk::Chest] * 0.5f);
        // Counted from the pelvis and not from the spine, which already holds half the bend;
        // otherwise it would come to one and a half times the control.
        turns[Chest] = turns[Hips] * euler(pose[Trunk::Chest]);
        turns[Head] = euler(pose[Trunk::Head]);
        turns[Neck] = glm::slerp(turns[Chest], turns[Head], 0.5f);
    }

    /// Bends the two bones from `upper` on so that they end at `target`, their middle joint toward `bend`.
    void reachFor(Bone upper, vec3 target, vec3 bend, vec3 restBend) {
        // Relies on the enum listing the upper bone, the lower bone and the hand or foot in a row.
        const Bone lower = Bone(upper + 1);
        const float a = lengthTo(lower);
        const float b = lengthTo(Bone(lower + 1));
        const vec3 line = directionOr(target - place(upper), -up);
        // A target out of reach leaves the limb pointing at it but ending short. The lower bound
        // also keeps the division below away from zero.
        const float span = glm::clamp(glm::distance(target, place(upper)), 0.12f, (a + b) * mostStretch);
        // The law of cosines gives how far along the line the middle joint lies. A leg of 0.42 and
        // 0.43 with a span of 0.7 gives 0.344, which puts the knee 0.241 off the line.
        const float along = (a * a - b * b + span * span) / (2 * span);
        const vec3 aside = squareTo(bend, line);
        const vec3 middle = line * along + aside * std::sqrt(std::max(a * a - along * along, 0.f));
        const vec3 hinge = glm::cross(line, aside);
        for (const auto& [bone, stretch] : {std::pair{upper, middle}, {lower, line * span - middle}}) {
            const vec3 direction = glm::normalize(stretch);
            // Both bones share one hinge, so the joint bends in a single plane without twisting.
            // `restBend` must be square to the bone's `along`.
            turns[bone] = aligning(skeleton()[bone].along, restBend, direction, glm::cross(hinge, direction));
        }
    }

    quat footHeading(Side side) const { return turnAbout(up, pose.at(side, Limb::Ankle).y * outward(side)); }

    /// A tilted foot rolls over its ball or its heel, which stays where it was.
    vec3 anklePlace(Side side) const {
        const vec3 ankle = up * skeleton()[LeftFoot].joint.y;
        const float pitch = amount(side, Limb::Ankle) * (1 - amount(side, Limb::Loose));
        // Heel up turns about the ball, at (0, 0.02, 0.13) from the sole's place; otherwise the
        // pivot is the heel, 0.06 behind it. The toes' offset has no x, so the left one serves
        // both feet.
        const vec3 pivot = pitch > 0 ? ankle + restOffset(LeftToes) : forward * -0.06f;
        return sided(side, Limb::Foot) + footHeading(side) * (pivot + turnAbout(right, pitch) * (ankle - pivot));
    }

    void sinkToReach(Side side) {
        const float lift = pose.at(side, Limb::Foot).y;
        // The pull fades out as the foot rises to 0.08 m, so the hips do not jump when it leaves
        // the ground.
        const float planted = (1 - glm::smoothstep(0.f, 0.08f, std::abs(lift))) * (1 - amount(side, Limb::Loose));
        const vec3 leg = place(onSide(LeftUpperLeg, side)) - anklePlace(side);
        const float longest = (lengthTo(LeftLowerLeg) + lengthTo(LeftFoot)) * mostStretch;
        // The greatest height of the thigh joint above the ankle at this stride. A leg of 0.846
        // with the foot 0.3 away level allows 0.791; anything above that is taken off the hips.
        const float highest = std::sqrt(std::max(longest * longest - leg.x * leg.x - leg.z * leg.z, 0.f));
        hips.y -= planted * std::max(leg.y - highest, 0.f);
    }

    void poseLeg(Side side) {
        const Bone thigh = onSide(LeftUpperLeg, side);
        const Bone foot = onSide(LeftFoot, side);
        const vec3 ankle = anklePlace(side);
        const vec3 line = directionOr(ankle - place(thigh), -up);
        // For a leg straight down this is the way the toes point, so the knee bends forward.
        const vec3 overToes = glm::cross(line, footHeading(side) * right);
        reachFor(thigh, ankle, turnAbout(line, -amount(side, Limb::Knee) * outward(side)) * overToes, forward);

        const float pitch = amount(side, Limb::Ankle);
        const float loose = amount(side, Limb::Loose);
        turns[foot] = glm::slerp(footHeading(side), turns[onSide(LeftLowerLeg, side)], loose) * turnAbout(right, pitch);
        const float onGround = (1 - glm::smoothstep(0.f, 0.1f, pose.at(side, Limb::Foot).y)) * (1 - loose);
        // Turns the toes back by the foot's pitch, so they stay flat while the heel lifts; the
        // effect fades as the foot leaves the ground.
        turns[onSide(LeftToes, side)] = turns[foot] * turnAbout(right, -std::max(pitch, 0.f) * onGround);
    }

    vec3 wristPlace(Side side) const {
        // `Hand` gives only the direction here and `Reach` the distance, so a blend of two poses
        // keeps its length.
        const vec3 offset = directionOr(sided(side, Limb::Hand), -up) * amount(side, Limb::Reach);
        // Undoes the root's travel and yaw: a grip at z = 1 is 0.6 ahead once an unturned root has
        // travelled 0.4.
        const vec3 grip = turnAbout(up, -pose[Trunk::Turn].x) * (sided(side, Limb::Grip) - pose[Trunk::Root]);
        const vec3 own = glm::mix(place(onSide(LeftUpperArm, side)) + offset, grip, amount(side, Limb::Pin));
        if (side == Right) return own;
        // A spot on the handle 0.1 m behind the right fist. It reads the right hand's turn, which
        // must be final by now.
        const vec3 onHandle = place(RightHand) + turns[RightHand] * (fistCentre - handleDirection * 0.1f);
        const vec3 fist = directionOr(onHandle - place(LeftUpperArm), forward) * 0.08f;
        return glm::mix(own, onHandle - fist, pose[Trunk::Both].x);
    }

    /// The collar bone follows the hand a little: up when it is raised, forward when it punches.
    void poseShoulder(Side side) {
        const Bone shoulder = onSide(LeftShoulder, side);
        // The arm's joint hangs from this bone, so it needs a neutral turn before the reach is
        // measured.
        turns[shoulder] = turns[Chest];
        const vec3 reach = glm::inverse(turns[Chest]) * (wristPlace(side) - place(onSide(LeftUpperArm, side)));
        // Raising counts far more than lowering: 0.5 m up rolls the bone by 15.5 degrees, 0.5 m
        // down by 2.5 the other way.
        const vec3 shrug{0, -22 * reach.z, 26 * std::max(reach.y, 0.f) + 5 * reach.y};
        turns[shoulder] *= euler(shrug * outward(side));
    }

    void poseArm(Side side) {
        poseShoulder(side);
        const Bone arm = onSide(LeftUpperArm, side);
        // Asked for again after the shoulder has moved, since the hand's offset starts from the
        // arm's joint.
        const vec3 wrist = wristPlace(side);
        const vec3 line = directionOr(wrist - place(arm), -up);
        // The elbow is carried along from an easy pose, whose opposite (behind the head) no hand goes to.
        const vec3 easyLine = turns[Chest] * vec3(0.3f * outward(side), -0.4f, 0.85f);
        const vec3 elbow = turnBetween(easyLine, line) * turns[Chest] * vec3(0, -0.9f, -0.42f);
        reachFor(arm, wrist, turnAbout(line, amount(side, Limb::Elbow) * outward(side)) * elbow, -forward);
        poseHand(side);
    }

    void poseHand(Side side) {
        const Bone forearm = onSide(LeftLowerArm, side);
        const vec3 wrist = pose.at(side, Limb::Wrist);
        quat hand = turns[forearm] * turnAbout(right, wrist.x) * turnAbout(forward, wrist.y * outward(side)) *
                    turnAbout(up, -wrist.z * outward(side));
        // On a shared handle the left hand takes on the right hand's aim as well.
        const vec3 aim = side == Left ? sided(Left, Limb::Aim) + sided(Right, Limb::Aim) * pose[Trunk::Both].x
                                      : sided(Right, Limb::Aim);
        if (glm::length(aim) > 1e-3f) {
            const quat aimed = turnBetween(hand * (handleDirection * vec3(outward(side), 1, 1)), aim) * hand;
            // The aim's length is its weight: 0.5 goes halfway from the wrist's own angles to the
            // aimed ones.
            hand = glm::slerp(hand, aimed, std::min(glm::length(aim), 1.f));
        }
        turns[onSide(LeftHand, side)] = hand;
        // The forearm takes part of the twist, or the wrist would be wrung thin.
        const vec3 thumb = glm::inverse(turns[forearm]) * hand * forward;
        // Follows once the hand's absolute turn is stored, so the hand stays as it is. The roll is
        // about the forearm's length and does not move the wrist: a twist of 90 degrees puts 35 in
        // the forearm and leaves 55 at the wrist.
        turns[forearm] *= turnAbout(right, -35 * thumb.y);
    }

    // Held by reference, so the pose must outlive the solver.
    const Pose& pose;
    vec3 hips;
    std::array<quat, BoneCount> turns;
};

} // namespace

Frame solve(const Pose& pose) { return Solver(pose).frame(); }

vec3 jointPosition(const Frame& frame, Bone bone) {
    // Climbs from the bone to the root, taking the position into one parent's frame after another.
    // The bone's own rotation acts on zero and has no effect.
    vec3 position{0};
    for (int link = bone; link != Root; link = skeleton()[link].parent)
        position = frame.rotations[link] * position + (link == Hips ? frame.hipsPosition : restOffset(Bone(link)));
    return frame.rootPosition + frame.rotations[Root] * position;
}

} // namespace bake::people
