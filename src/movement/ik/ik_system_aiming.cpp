// The arm and the head of a character that aims a power.

#include "common/poses.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"

namespace game {

// ik::AimSettings, the aiming arm and the head.
CONCERN(IKSystem,
        FIELDS(rightHandIKPos, leftHandIKPos, currentHandIKPos, rightElbowIKPos, leftElbowIKPos, currentElbowIKPos,
               layer),
        STATE(currentAimMode, usingArms, currentHand, currenElbow, (originalDist, "m"), (hitDist, "m"),
              (currentDist, "m"), (currentHeadWeight, "", 0, 1), (headWeightTarget, "", 0, 1), headLookStateEnabled,
              disableHeadLookState),
        METHODS(setCurrentAimModeType, changeArmState, disableArmsState, changeArmSide));
namespace {

// The ray starts at the hand's target, so a wall more than 3 m from it leaves the reach alone.
constexpr float wallRayLength = 3;
// Lower bound of the clamp in easeArm, which needs originalDist to be no smaller than this.
constexpr float shortestReach = 0.1f;

} // namespace

// Any other name leaves the mode as it was.
void IKSystem::setCurrentAimModeType(const std::string& newAimModeTypeName) {
    if (newAimModeTypeName == "Weapons") currentAimMode = aimMode::weapons;
    if (newAimModeTypeName == "Powers") currentAimMode = aimMode::hands;
}

void IKSystem::changeArmState(float value) {
    // A travelling pose shares the weight, and must not fade with the arm.
    IKWeightTargetValue = travellingPoseWanted ? 1 : value;
    // Set even for a value of 0, so that the arm is still posed while it fades; easeArm clears it
    // once the weight is 0.
    usingArms = currentAimMode != aimMode::weapons;
}

// Cuts the arm off without a fade. The weight is shared, so a travelling pose drops to 0 with it.
void IKSystem::disableArmsState() {
    usingArms = false;
    IKWeight = IKWeightTargetValue = 0;
}

// With no node for that side, the arm stays on its present side.
void IKSystem::changeArmSide(bool value) {
    if (const Ref<Transform> hand = value ? rightHandIKPos : leftHandIKPos) {
        copyPose(currentHandIKPos, hand);
        currentHand = value ? IKGoal::RightHand : IKGoal::LeftHand;
        currentElbowIKPos->setPosition((value ? rightElbowIKPos : leftElbowIKPos)->position());
        currenElbow = value ? IKHint::RightElbow : IKHint::LeftElbow;
    }
    // Read after the copy, so the new side starts at its own full reach and forgets a wall met by
    // the other one.
    if (currentHandIKPos) originalDist = currentDist = hitDist = currentHandIKPos->localPosition().y;
}

void IKSystem::easeArm() {
    easeWeight();
    if (IKWeight == 0) usingArms = false;
    if (IKWeight <= 0) return;

    // A trigger hit matches neither branch below and keeps the last hitDist.
    const RayHit wall = Physics::castRay(currentHandIKPos->position(), object->forward(), wallRayLength, layer);
    if (!wall) {
        hitDist = originalDist;
    } else if (!wall.collider->isTrigger()) {
        hitDist = std::min(wall.distance, originalDist);
    }
    // With an originalDist of 0.6, a wall at 2 gives 0.6, one at 0.4 gives 0.4, and one at 0.05 is
    // raised to 0.1.
    hitDist = clamp(hitDist, shortestReach, originalDist);
    // Closes a fraction of the gap: at 0.02 s and an IKSpeed of 5, a reach of 0.6 heading for 0.4
    // becomes 0.58.
    currentDist = lerp(currentDist, hitDist, Clock::frameTime() * IKSpeed);
    currentHandIKPos->setLocalPosition(currentHandIKPos->localPosition().withY(currentDist));
}

void IKSystem::poseArm() {
    // The weight alone is not enough to go by, since a travelling pose can hold it up while no arm
    // aims.
    if (!usingArms || IKWeight <= 0) return;
    setGoalAt(*animator, currentHand, currentHandIKPos, IKWeight);
    animator->setIKHint(currenElbow, currentElbowIKPos->position(), IKWeight);
}

void IKSystem::startRecoil(float recoilSpeed, float recoilAmount) {
    restart(powerHandRecoil, recoil(recoilSpeed, recoilAmount));
}

Sequence IKSystem::recoil(float speed, float amount) {
    // Taken when the kick starts. A kick begun while the arm is drawn back returns to that shorter
    // reach, and easeArm does the rest.
    const float originalCurrentDist = currentDist;
    // Each step starts from the present reach, so it closes in faster than t: from 0.6 with an
    // amount of 0.2, t = 0.5 gives 0.5 and t = 0.75 then gives 0.425.
    co_await ease(speed, [&](float t) { currentDist = lerp(currentDist, originalCurrentDist - amount, t); });
    co_await ease(speed, [&](float t) { currentDist = lerp(currentDist, originalCurrentDist, t); });
}

// Switching off leaves headLookStateEnabled set so that the head can fade. The target is replaced
// in both cases and is read during that fade, so it must be given then too.
void IKSystem::setHeadLookState(bool state, float newHeadLookSpeed, Ref<Transform> newHeadLookTarget) {
    if (state) headLookStateEnabled = true;
    headWeightTarget = state ? 1 : 0;
    headLookSpeed = newHeadLookSpeed;
    headLookTarget = newHeadLookTarget;
    disableHeadLookState = !state;
}

void IKSystem::lookAlongPower() {
    if (!disableHeadLookState) {
        // Overrides the target of 1 from setHeadLookState whenever the power is not aimed in third
        // person.
        headWeightTarget = powersManager->isAimingPowerInThirdPerson() ? 1 : 0;
    } else if (headWeightTarget == 0 && currentHeadWeight == 0) {
        headLookStateEnabled = false;
    }
    turnHeadToward(headLookTarget->position(), headLookSpeed);
}

void IKSystem::turnHeadToward(Vec3 point, float speed) {
    // The speed is weight per second: at 2, a full turn of the head takes half a second.
    currentHeadWeight = moveToward(currentHeadWeight, headWeightTarget, speed * Clock::frameTime());
    animator->setLookAtWeights(1, 0, currentHeadWeight);
    animator->setLookAtPosition(point);
}

} // namespace game
