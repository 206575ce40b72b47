// The hand and elbow goals that the body IK reads. A weight set here directly skips the body IK's blend; a target
// value is eased toward.

#include "weapons/placement/ik_weapon_system.h"

namespace game {

namespace {

/// The value that this hand's side takes.
float sideValue(const IKWeaponsPosition& hand, float leftValue, float rightValue) {
    return hand.limb == IKGoal::RightHand ? rightValue : leftValue;
}

bool isHand(const IKWeaponsPosition& hand) { return hand.limb == IKGoal::LeftHand || hand.limb == IKGoal::RightHand; }

} // namespace

// Both also set the first hand of one side of a pair, even in single use: its weight eases only while it is dual.
void IKWeaponSystem::setHandsIKTargetValue(float leftValue, float rightValue) {
    dualWeaponInfo& side = dualLayout(*thirdPersonWeaponInfo);
    if (!side.handsInfo.empty()) side.handsInfo[0]->targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
        if (isHand(*hand)) hand->targetValue = sideValue(*hand, leftValue, rightValue);
}

void IKWeaponSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    dualWeaponInfo& side = dualLayout(*thirdPersonWeaponInfo);
    if (!side.handsInfo.empty())
        side.handsInfo[0]->elbowInfo.targetValue = usingRightHandDualWeapon ? rightValue : leftValue;
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
        if (isHand(*hand)) hand->elbowInfo.targetValue = sideValue(*hand, leftValue, rightValue);
}

void IKWeaponSystem::setIKWeight(float leftValue, float rightValue) {
    if (isUsingDualWeapon()) {
        dualLayout(*thirdPersonWeaponInfo).handsInfo[0]->HandIKWeight = usingRightHandDualWeapon ? rightValue : leftValue;
        return;
    }
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
        if (isHand(*hand)) hand->HandIKWeight = sideValue(*hand, leftValue, rightValue);
}

void IKWeaponSystem::resetElbowIKPositions() {
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo) {
        const Ref<Transform> hint = hand->elbowInfo.position;
        hint->setParent(hand->elbowInfo.elbowOriginalPosition);
        hint->setLocalPose(Vec3::zero, Quat::identity);
    }
}

void IKWeaponSystem::setHandDeactivateIKStateToDisable() {
    IKWeaponsPosition& hand = *currentIKWeaponsPosition;
    parkFollowerOnGrip(hand);
    hand.transformFollowByHand = hand.position;
    hand.HandIKWeight = hand.targetValue = 1;
}

void IKWeaponSystem::holdGrip(Shared<IKWeaponsPosition> hand) {
    currentIKWeaponsPosition = hand;
    setHandDeactivateIKStateToDisable();
}

void IKWeaponSystem::parkFollowerOnGrip(IKWeaponsPosition& hand) {
    hand.waypointFollower->setPose(hand.position->position(), hand.position->rotation());
}

/// The hand lets go: its goal stays on a follower parked at the grip, and the weapon hangs from its bone.
void IKWeaponSystem::hangFromHand(IKWeaponsPosition& hand) {
    parkFollowerOnGrip(hand);
    hand.transformFollowByHand = hand.waypointFollower;
    weaponTransform->setParent(hand.handTransform);
}

/// The drawing hands hold the weapon under IK again, and the weapon leaves the hand for the component.
void IKWeaponSystem::takeWeaponFromHand() {
    for (const auto& hand : drawingHands())
        holdGrip(hand);
    weaponTransform->setParent(object);
}

/// The weapon goes back into the drawing hands, and the arms return to their animation.
void IKWeaponSystem::giveWeaponToHand() {
    for (const auto& hand : drawingHands())
        hangFromHand(*hand);
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);
}

} // namespace game
