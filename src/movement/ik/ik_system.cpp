/*
 * Runs the character's IK modes: driving, weapons, arm powers, travelling, carrying and the
 * floating body. State setters store a pose and a wanted weight, the frame update eases the
 * weights, and the IK pass writes the goals. The travelling modes share IKWeight, so the pose of a
 * jetpack or of flying outlives its mode until that weight is back at 0.
 */
#include "movement/ik/ik_system.h"

#include "common/references.h"
#include "foundation/motor/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/debug_draw.h"
#include "powers/controller/other_powers.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

ENUM(IKSystem::aimMode, hands, weapons);
RECORD(IKSystem::IKSettings, FIELDS(weight, bodyWeight, headWeight, eyesWeight, clampWeight));
RECORD(IKSystem::IKBodyInfo,
       FIELDS(Name, IKBodyPartEnabled, targetToFollow, IKGoal, isHand, weightLerpSpeed, IKBodyWeigthTarget, useSin,
              limbsMovementSpeed, limbMovementAmount, limbVerticalMovementSpeed, slowLimbVerticalMovementSpeed,
              minClampPosition, maxClampPosition),
       STATE(bodyPartBusy, currentIKWeight, IKGoalPosition, IKGoalRotation, originalPosition));
RECORD(IKSystem::IKBodyInfoState,
       FIELDS(Name, IKBodyInfoList, IKBodyCOMRotationAmountX, IKBodyComRotationAmountY, IKBodyCOMRotationSpeed,
              increaseRotationAmountWhenHigherSpeed, increasedIKBodyCOMRotationAmountX,
              increasedIKBodyComRotationAmountY, increasedIKBodyCOMRotationSpeed, busyBodyPartWeightLerpSpeed),
       STATE(currentIKBodyCOMRotationAmountX, currentIKBodyCOMRotationAmountY, currentIKBodyCOMRotationSpeed));
// The character's other pieces, the weight of the arm and the travelling poses, a carried object and travelling.
COMPONENT(IKSystem,
          FIELDS(animator, playerControllerManager, weaponsManager, powersManager, (IKSpeed, "1/s", 0), showGizmo),
          STATE(usingHands, (IKWeight, "", 0, 1), (IKWeightTargetValue, "", 0, 1), objectGrabbed, IKSystemEnabledToGrab,
                usingZipline, usingJetpack, usingFlyingMode),
          CODE_ONLY(handInfoList), METHODS(updateComponent, disableIKWeight, resetBodyRotation));

void IKSystem::onCreate() { fillFrom(object, animator, playerControllerManager, weaponsManager, powersManager); }

void IKSystem::onStart() {
    // Local positions stay valid however the character moves, and are taken here as the targets'
    // starting places.
    for (const auto& state : IKBodyInfoStateList)
        for (const auto& part : state->IKBodyInfoList)
            part->originalPosition = part->targetToFollow->localPosition();
}

void IKSystem::onFrame() {
    // The IK pass reads this flag too, to leave out the carried object and the floating body in
    // first person.
    isThirdPersonView = !playerControllerManager->isPlayerOnFirstPerson();
    usingHands = usingWeapons || usingArms || driving || isTravelling() || objectGrabbed;

    if (usingArms && !driving) easeArm();
    if (usingWeapons) easeWeaponHands();
    if (isTravelling()) easeTravelling();
    // Clearing the flag makes the reset happen once instead of in each first-person frame.
    if (IKBodyInfoActive && !isThirdPersonView && resetIKCOMRotationChecked) {
        IKBodyCOM->setLocalRotation(Quat::identity);
        resetIKCOMRotationChecked = false;
    }
    if (showGizmo) drawGizmos();
}

// Where two modes want the same limb, the later one has it.
void IKSystem::onIK() {
    if (driving) {
        poseRider();
    } else {
        // A weapon takes precedence over the arm, and neither is posed while driving.
        usingWeapons ? poseWeaponHands() : poseArm();
        if (headLookStateEnabled) lookAlongPower();
    }
    poseTravelling();

    if (!isThirdPersonView) return;
    if (objectGrabbed && IKSystemEnabledToGrab) holdCarriedObject();
    if (IKBodyInfoActive) floatBody();
}

// The weight moves at a constant rate and lands exactly on its target, which the comparison with 0
// in easeTravelling() relies on. At a speed of 2 it goes from 0 to 1 in half a second.
void IKSystem::easeWeight() { IKWeight = moveToward(IKWeight, IKWeightTargetValue, IKSpeed * Clock::frameTime()); }

void IKSystem::wantTravellingPose(bool wanted) {
    travellingPoseWanted = wanted;
    IKWeightTargetValue = wanted ? 1 : 0;
}

void IKSystem::ziplineState(bool state, const CarriedPose& IKPositions) {
    usingZipline = state;
    wantTravellingPose(state);
    // Unlike the other two travelling modes, a zipline ends at once: flag and pose go together,
    // since poseTravelling() reads the body position whenever the flag is set.
    IKZiplineSettings = state ? IKPositions : CarriedPose{};
}

void IKSystem::jetpackState(bool state, const LimbPose& IKPositions) {
    wantTravellingPose(state);
    // Ending only lowers the wanted weight. The flag and the pose stay, so that the limbs can ease
    // out of it.
    if (!state) return;
    usingJetpack = true;
    IKJetpackSettings = IKPositions;
}

void IKSystem::flyingModeState(bool state, const BobbingPose& IKPositions) {
    wantTravellingPose(state);
    if (!state) return;
    usingFlyingMode = true;
    IKFlyingModeSettings = IKPositions.points();
}

void IKSystem::easeTravelling() {
    // The weight has to move before the test below, because a pose that has just begun is still at
    // 0 and would be dropped.
    easeWeight();
    if (IKWeight != 0) return;
    usingJetpack = usingFlyingMode = false;
    IKJetpackSettings = IKFlyingModeSettings = {};
}

void IKSystem::poseTravelling() {
    if (usingZipline) {
        poseLimbs(IKZiplineSettings);
        // The zipline places the whole character, and does so fully whatever IKWeight is; only the
        // limbs are blended.
        object->setPose(IKZiplineSettings.bodyPosition->position(), IKZiplineSettings.bodyPosition->rotation());
    }
    if (usingJetpack) poseLimbs(IKJetpackSettings);
    if (usingFlyingMode) poseLimbs(IKFlyingModeSettings);
}

void IKSystem::poseLimbs(const LimbPose& pose) {
    for (const LimbGoal& goal : pose.IKGoals)
        setGoalAt(*animator, goal.limb, goal.position, IKWeight);
    for (const LimbHint& hint : pose.IKHints)
        animator->setIKHint(hint.limb, hint.position->position(), IKWeight);
}

void IKSystem::setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState, List<grabObjects::handInfo> handInfo) {
    objectGrabbed = state;
    IKSystemEnabledToGrab = IKSystemEnabledToGrabState;
    // On release the old list stays, but it is not read while objectGrabbed is false.
    if (state) handInfoList = std::move(handInfo);
}

void IKSystem::holdCarriedObject() {
    for (grabObjects::handInfo& hand : handInfoList) {
        if (!hand.useHand) continue;
        // The transforms are read again in each pass so that the hands follow the object as it
        // moves. A hand in use therefore needs its transform, and an elbow in use needs one as
        // well.
        hand.handPosition = hand.handTransform->position();
        hand.handRotation = hand.handTransform->rotation();
        // Hands take hold at full weight at once, without easing, and the elbow hint shares that
        // weight.
        hand.currentHandWeight = 1;
        animator->setIKGoal(hand.IKGoal, hand.handPosition, hand.handRotation, hand.currentHandWeight);
        if (!hand.useElbow) continue;
        hand.elbowPosition = hand.elbowTransform->position();
        animator->setIKHint(hand.IKHint, hand.elbowPosition, hand.currentHandWeight);
    }
}

void IKSystem::drawGizmos() const {
    // Either hand may be unset, and is then skipped.
    for (const Ref<Transform>& hand : {rightHandIKPos, leftHandIKPos})
        if (hand) DebugDraw::box(Bounds::around(hand->position(), Vec3::one * 0.1f), Color::yellow);
}

} // namespace game
