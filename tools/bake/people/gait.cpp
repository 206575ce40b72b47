/*
 * Lays a cycle of steps over a given pose, with the right side half a cycle behind the left. A
 * limb's place in its step is expressed as a lead in seconds, which is turned into a position by
 * asking how far the figure travels in that time; this keeps planted limbs still on the ground on
 * straight and curved paths alike. The root is moved before the limbs, because hands that walk are
 * placed relative to it.
 */
#include "people/gait.h"

namespace bake::people {
namespace {

/// A hump over 0..1 that peaks at `peak` and is flat where it starts and ends.
float hump(float t, float peak) { return t < peak ? glm::smoothstep(0.f, peak, t) : 1 - glm::smoothstep(peak, 1.f, t); }

} // namespace

Gait::Gait(const Json& recipe, float cycleSeconds)
    : seconds(cycleSeconds),
      velocity(turnAbout(up, recipe.value("heading", 0.f)) * forward * recipe.value("speed", 0.f)),
      turnRate(recipe.value("turn", 0.f)), contact(recipe.value("contact", 0.6f)), lift(recipe.value("lift", 0.08f)),
      liftPeak(recipe.value("liftPeak", 0.4f)), kneeDrive(recipe.value("kneeDrive", 0.f)),
      footRoll(readVector(recipe, "footRoll", vec3(0))), bob(recipe.value("bob", 0.f)), sway(recipe.value("sway", 0.f)),
      twist(recipe.value("twist", 0.f)), armSwing(recipe.value("armSwing", 0.f)),
      onHands(recipe.value("onHands", false)), inPlace(recipe.value("inPlace", false)) {
    Value(recipe, "gait")
        .allowOnly({"speed", "heading", "turn", "contact", "lift", "liftPeak", "kneeDrive", "footRoll", "bob", "sway",
                    "twist", "armSwing", "onHands", "inPlace"});
}

void Gait::apply(Pose& pose, float time) const {
    // At the end of the cycle the phase is 1, which fract wraps to 0 for the limbs: they finish as
    // they began, while the root has covered the whole distance.
    const float phase = time / seconds;
    if (!inPlace) {
        pose[Trunk::Root] = travelled(time);
        pose[Trunk::Turn].x = turnRate * time;
    }
    moveTrunk(pose, phase);
    for (const Side side : {Left, Right}) {
        const float own = glm::fract(phase + (side == Left ? 0 : 0.5f));
        moveLeg(pose, side, own);
        if (onHands)
            walkOnHand(pose, side, glm::fract(own + 0.5f));
        else
            swingArm(pose, side, own);
    }
}

Gait::Step Gait::stepAt(float phase) const {
    const float half = contact * seconds / 2;
    // While planted, the lead falls by one second per second, which cancels the figure's travel.
    // With a contact of 0.6 and a cycle of 1 s it runs from 0.3 to -0.3.
    if (phase <= contact) return {half - phase * seconds, 0, 0};
    // The limb leaves and lands moving partly with the ground: it trails behind, then reaches out and claws back.
    const float swing = (phase - contact) / (1 - contact);
    // This is the ground's pace measured per unit of swing. In the same example the swing lasts
    // 0.4 s, so the rate is -0.4, and the curve leaves at -0.32 and lands at -0.22.
    const float groundRate = -(1 - contact) * seconds;
    return {cubic(-half, groundRate * 0.8f, half, groundRate * 0.55f, swing), swing, hump(swing, liftPeak)};
}

/// Along a straight line, or a circle when turning.
vec3 Gait::travelled(float time) const {
    // On a circle the displacement is a chord that points along half the turn. After a quarter
    // turn it is sin(45°) / 0.785, or about 0.90 of the path's length. For tiny angles the ratio
    // is taken as its limit, 1, to avoid dividing zero by zero.
    const float halfAngle = glm::radians(turnRate * time) / 2;
    const float chord = std::abs(halfAngle) < 1e-5f ? 1 : std::sin(halfAngle) / halfAngle;
    return turnAbout(up, turnRate * time / 2) * velocity * (time * chord);
}

vec3 Gait::carried(vec3 restingPlace, Side side, const Step& step) const {
    // A limb's x is measured outward on its own side, so it is flipped into the figure's frame for
    // the travel and flipped back afterwards.
    const vec3 flip{outward(side), 1, 1};
    const vec3 place = travelled(step.lead) + turnAbout(up, turnRate * step.lead) * (restingPlace * flip);
    return place * flip + up * (lift * step.arc);
}

void Gait::moveLeg(Pose& pose, Side side, float phase) const {
    const Step step = stepAt(phase);
    vec3& foot = pose.at(side, Limb::Foot);
    // The knee drive is nothing while the foot is planted, because the swing is then 0 and so is
    // the hump.
    foot = carried(foot, side, step) + up * (kneeDrive * hump(step.swing, 0.72f));

    vec3& ankle = pose.at(side, Limb::Ankle);
    // The foot's yaw follows the same lead as its place, so a planted foot does not pivot while
    // the figure turns.
    ankle.y += turnRate * step.lead * outward(side);
    if (phase <= contact) {
        // The landing pitch fades out over the first quarter of the contact, and the leaving pitch
        // sets in from 45 %. As its ramp would end at 1.1, about 94 % of it is reached at
        // lift-off.
        const float t = phase / contact;
        ankle.x += footRoll.x * (1 - glm::smoothstep(0.f, 0.25f, t)) + footRoll.y * glm::smoothstep(0.45f, 1.1f, t);
    } else {
        // The swing starts from exactly the pitch that the contact ends with, and reaches the
        // landing pitch before touching down, so the foot does not jump at either change.
        const float leaving = footRoll.y * glm::smoothstep(0.45f, 1.1f, 1.f);
        const float trailing = footRoll.y * 0.8f * hump(step.swing, 0.3f);
        ankle.x += glm::mix(leaving, footRoll.x, glm::smoothstep(0.1f, 0.95f, step.swing)) + trailing;
    }
}

void Gait::swingArm(Pose& pose, Side side, float phase) const {
    // An arm is furthest back a moment before the foot of its side lands.
    const float back = std::cos(fullCircle * (phase + (0.6f - contact) * 0.3f));
    vec3& hand = pose.at(side, Limb::Hand);
    hand = turnAbout(right, armSwing * back) * hand;
    // At an armSwing of 30, x shifts by up to 0.036 each way and the reach varies between 0.94 and
    // 1.06 of its value.
    hand.x += armSwing * 0.0012f * back;
    pose.at(side, Limb::Reach).x *= 1 + armSwing * 0.002f * back;
}

void Gait::walkOnHand(Pose& pose, Side side, float phase) const {
    const vec3 flip{outward(side), 1, 1};
    vec3& grip = pose.at(side, Limb::Grip);
    // The grip is not relative to the root, so the step is worked out in the figure's frame and
    // then placed with Root and Turn, which must already hold their values for this moment.
    const vec3 fromRoot = carried(grip, side, stepAt(phase)) * flip;
    grip = (pose[Trunk::Root] + turnAbout(up, pose[Trunk::Turn].x) * fromRoot) * flip;
}

void Gait::moveTrunk(Pose& pose, float phase) const {
    // A walker vaults over the planted leg; a runner sinks into it.
    const float overLeft = std::cos(fullCircle * (phase - contact / 2));
    // By the double-angle formula this swings twice a cycle: it is 1 in the middle of either
    // foot's contact and -1 midway between them.
    const float overEither = 2 * overLeft * overLeft - 1;
    pose[Trunk::Hips] += vec3(-sway * overLeft, bob * (contact < 0.5f ? -overEither : overEither), 0);

    const float leftAhead = std::cos(fullCircle * (phase + (0.6f - contact) * 0.3f));
    pose[Trunk::Pelvis] += vec3(0, twist * leftAhead, -twist * 0.35f * overLeft);
    pose[Trunk::Chest] += vec3(bob * 40 * overEither, -twist * 2.2f * leftAhead, twist * 0.45f * overLeft);
}

} // namespace bake::people
