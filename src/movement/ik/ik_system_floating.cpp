// The swaying limbs and leaning body of a weightless character.

#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// Floating.
CONCERN(IKSystem, FIELDS(IKBodyCOM, IKBodyInfoStateList), STATE(IKBodyInfoActive, disablingIKBodyInfoActive));

// Switching on starts the limbs at once. Switching off only lowers their weight targets, and
// floatBody clears the mode when they have faded.
void IKSystem::setIKBodyState(bool state, const std::string& IKBodyStateName) {
    for (const auto& candidate : IKBodyInfoStateList)
        if (candidate->Name == IKBodyStateName) currentIKBodyInfoState = candidate;
    // No name has matched so far, so there is nothing to float.
    if (!currentIKBodyInfoState) return;

    if (state) IKBodyInfoActive = true;
    disablingIKBodyInfoActive = !state;
    for (const auto& part : currentIKBodyInfoState->IKBodyInfoList) {
        // The followed points start where the animation has the limbs, so that the sway begins
        // without a jump.
        if (state) part->targetToFollow->setPosition(animator->ikPosition(part->IKGoal));
        // A hand that another mode holds gets a target of 0 and joins in when easeFloatingLimb
        // sees it released.
        if (part->isHand && usingHands) part->bodyPartBusy = true;
        part->IKBodyWeigthTarget = state && !part->bodyPartBusy ? 1 : 0;
    }
    if (!state) resetBodyRotation();
}

void IKSystem::resetBodyRotation() {
    // The speed comes from the current state, so without one there is nothing to run.
    if (currentIKBodyInfoState) restart(bodyRotationRoutine, straightenBody());
}

Sequence IKSystem::straightenBody() {
    co_await ease(currentIKBodyInfoState->IKBodyCOMRotationSpeed,
                  [&](float t) { IKBodyCOM->setLocalRotation(lerp(IKBodyCOM->localRotation(), Quat::identity, t)); });
}

void IKSystem::floatBody() {
    const IKBodyInfoState& state = *currentIKBodyInfoState;
    // On the ground the body only straightens and the limbs are left alone. A fade-out must go on
    // even there, or the weights would not reach 0 and the mode would not end.
    if (playerControllerManager->isPlayerOnGround() && !disablingIKBodyInfoActive) {
        IKBodyCOM->setLocalRotation(
            lerp(IKBodyCOM->localRotation(), Quat::identity, Clock::frameTime() * state.currentIKBodyCOMRotationSpeed));
        return;
    }

    resetIKCOMRotationChecked = true;
    // Read once here for both swayLimb and leanBody.
    playerInputAxis = playerControllerManager->getAxisValues();
    bool allSettled = true;
    for (const auto& part : state.IKBodyInfoList) {
        // A disabled limb is skipped before its weight is looked at, so it can't hold up the end
        // of the fade.
        if (!part->IKBodyPartEnabled) continue;
        if (!easeFloatingLimb(*part)) allSettled = false;
        // Once a busy hand has faded, its goal belongs to the mode that holds it, and writing it
        // here would overwrite that.
        if (part->bodyPartBusy && part->currentIKWeight == part->IKBodyWeigthTarget) continue;
        if (!part->bodyPartBusy) swayLimb(*part);
        // A busy hand that is still fading keeps the last point it swayed to.
        animator->setIKGoal(part->IKGoal, part->IKGoalPosition, part->IKGoalRotation, part->currentIKWeight);
    }

    if (!disablingIKBodyInfoActive) {
        leanBody();
    } else if (allSettled) {
        IKBodyInfoActive = disablingIKBodyInfoActive = false;
    }
}

/// True once the limb rests at weight 0.
bool IKSystem::easeFloatingLimb(IKBodyInfo& part) {
    // Acts only when usingHands changes. A hand released during a fade-out gets 0, not 1, so it
    // does not rise again.
    if (part.isHand && part.bodyPartBusy != usingHands) {
        part.bodyPartBusy = usingHands;
        part.IKBodyWeigthTarget = usingHands || disablingIKBodyInfoActive ? 0 : 1;
    }
    // A weight that reaches 0 in this call counts as settled from the next one on.
    if (part.currentIKWeight == part.IKBodyWeigthTarget) return part.currentIKWeight == 0;

    const float speed = part.bodyPartBusy ? currentIKBodyInfoState->busyBodyPartWeightLerpSpeed : part.weightLerpSpeed;
    part.currentIKWeight = moveToward(part.currentIKWeight, part.IKBodyWeigthTarget, speed * Clock::frameTime());
    return false;
}

void IKSystem::swayLimb(IKBodyInfo& part) {
    const Vec2 axis = playerInputAxis;
    // The phase is the clock times the speed, so the limbs share one time base, and a change of
    // speed shifts the phase at once.
    const float phase =
        Clock::now() * (axis == Vec2::zero ? part.limbVerticalMovementSpeed : part.slowLimbVerticalMovementSpeed);
    // With an amount of 0.1 and a phase of a quarter turn, the sine lifts by 0.1 and the cosine by
    // 0.
    const float lift = (part.useSin ? std::sin(phase) : std::cos(phase)) * part.limbMovementAmount;

    // In the 3d world the limb trails opposite to the input on both axes. Otherwise sideways input
    // of either sign trails backwards and forward input lowers the limb: an axis of (-1, 1) with a
    // lift of 0.05 gives (0, -0.075, -1).
    Vec3 trail = playerControllerManager->isPlayerMovingOn3dWorld()
                     ? Vec3{-axis.x, lift, -axis.y}
                     : Vec3{0, lift - 0.125f * axis.y, -std::abs(axis.x)};
    // Only the trail is bounded, not the lift. With a minimum y of -0.3, a z of -1 becomes -0.3.
    trail.x = clamp(trail.x, part.minClampPosition.x, part.maxClampPosition.x);
    trail.z = clamp(trail.z, part.minClampPosition.y, part.maxClampPosition.y);

    const Ref<Transform> point = part.targetToFollow;
    point->setLocalPosition(
        slerp(point->localPosition(), part.originalPosition + trail, Clock::frameTime() * part.limbsMovementSpeed));
    // Read after the move, because the goal is in world space while the sway is local to the
    // parent.
    part.IKGoalPosition = point->position();
    part.IKGoalRotation = point->rotation();
}

void IKSystem::leanBody() {
    IKBodyInfoState& state = *currentIKBodyInfoState;
    // Stays zero while weapons are in use, so the body eases upright at the speed last chosen.
    Vec3 lean;
    if (!weaponsManager || !weaponsManager->isUsingWeapons()) {
        const bool fast =
            state.increaseRotationAmountWhenHigherSpeed && playerControllerManager->isMovementSpeedIncreased();
        const float amountX = fast ? state.increasedIKBodyCOMRotationAmountX : state.IKBodyCOMRotationAmountX;
        const float amountY = fast ? state.increasedIKBodyComRotationAmountY : state.IKBodyComRotationAmountY;
        state.currentIKBodyCOMRotationAmountX = amountX;
        state.currentIKBodyCOMRotationAmountY = amountY;
        // Kept in the state because floatBody straightens the body on the ground at this speed.
        state.currentIKBodyCOMRotationSpeed =
            fast ? state.increasedIKBodyCOMRotationSpeed : state.IKBodyCOMRotationSpeed;

        const Vec2 axis = playerInputAxis;
        // The Y amount goes with forward input and the X amount with sideways input. With both at
        // 20, an axis of (0.5, 1) gives 20 about x and 10 about z in the 3d world, and (1 - 0.5) *
        // 20 = 10 about x otherwise.
        lean = playerControllerManager->isPlayerMovingOn3dWorld() ? Vec3{axis.y * amountY, 0, axis.x * amountX}
                                                                  : Vec3{(axis.y - std::abs(axis.x)) * amountX, 0, 0};
    }
    IKBodyCOM->setLocalRotation(
        lerp(IKBodyCOM->localRotation(), Quat::euler(lean), Clock::frameTime() * state.currentIKBodyCOMRotationSpeed));
}

} // namespace game
