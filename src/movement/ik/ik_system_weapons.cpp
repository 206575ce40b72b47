// Hands on weapons: drawing, holding and putting away, one weapon or a pair.

#include "movement/approach.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/animator.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// The hands on a weapon.
CONCERN(IKSystem, STATE(usingWeapons, usingDualWeapon, disablingDualWeapons, disableWeapons),
        CODE_ONLY(IKWeaponsSettings, IKWeaponsRightHandSettings, IKWeaponsLeftHandSettings),
        METHODS(setUsingWeaponsState, checkHandsInPosition, stopIKWeaponsActions, quickKeepWeaponState,
                setDisableWeaponsState, setUsingDualWeaponState, disableUsingDualWeaponState));
namespace {

// A single weapon must list exactly two hands, even if one is unused: both its readiness and the
// end of putting it away wait for this count.
constexpr int handCount = 2;
constexpr float arrivalTolerance = 0.025f; // Metres, and degrees.
constexpr float wayPointGrace = 0.5f;      // Seconds that a hand may run late before the point is given up.

// The side follows the weapon's own flag, not the slot in which it is kept.
dualWeaponInfo& dualSideOf(IKWeaponInfo& weapon) {
    return weapon.usedOnRightHand ? weapon.rightHandDualWeaopnInfo : weapon.leftHandDualWeaponInfo;
}

/// The one hand on a weapon of a pair.
Shared<IKWeaponsPosition> dualHandOf(IKWeaponInfo& weapon) { return dualSideOf(weapon).handsInfo[0]; }

// Check this before dualHandOf when a weapon may be missing or have no hand on that side, as
// dualHandOf takes the first entry unasked.
bool hasDualHand(const Shared<IKWeaponInfo>& weapon) { return weapon && !dualSideOf(*weapon).handsInfo.empty(); }

// Weights and targets are set alike, so nothing is left to ease. With held false the hand still
// counts as in place, but at weight 0 the animation keeps the arm.
void placeOnGrip(IKWeaponsPosition& hand, bool held) {
    hand.targetValue = hand.HandIKWeight = hand.elbowInfo.targetValue = hand.elbowInfo.elbowIKWeight = held ? 1 : 0;
    hand.handInPositionToAim = true;
    hand.transformFollowByHand = hand.position;
}

// Moves the follower, which the hand chases through its IK goal, and ends when the hand has come
// to the point or time has run out.
Sequence reachFor(Shared<IKWeaponsPosition> hand, Ref<Transform> point) {
    const Ref<Transform> follower = hand->waypointFollower;
    Approach approach(distance(follower->position(), point->position()), hand->handMovementSpeed);
    for (bool arrived = false; !arrived;) {
        const float t = approach.advance();
        follower->setPose(lerp(follower->position(), point->position(), t),
                          slerp(follower->rotation(), point->rotation(), t));
        // The angle is taken from the follower but the distance from the real hand, which lags
        // while its weight is still rising. The time limit keeps a point out of the arm's reach
        // from holding up the path for good.
        arrived = approach.isLateBy(wayPointGrace) ||
                  (angleBetween(follower->rotation(), point->rotation()) < arrivalTolerance &&
                   distance(hand->handTransform->position(), point->position()) < arrivalTolerance);
        co_await nextFrame();
    }
}

} // namespace

// Right before left, leaving out an empty slot or a weapon without a hand for its side.
List<Shared<IKWeaponInfo>> IKSystem::dualWeapons() const {
    List<Shared<IKWeaponInfo>> pair;
    for (const auto& weapon : {IKWeaponsRightHandSettings, IKWeaponsLeftHandSettings})
        if (hasDualHand(weapon)) pair.add(weapon);
    return pair;
}

// The hands to ease and pose now: one for each active weapon of a pair, or all those of the single
// weapon. Empty when there is no weapon.
List<Shared<IKWeaponsPosition>> IKSystem::activeWeaponHands() const {
    List<Shared<IKWeaponsPosition>> hands;
    if (usingDualWeapon) {
        for (const auto& weapon : dualWeapons())
            if (weapon->dualWeaponActive) hands.add(dualHandOf(*weapon));
    } else if (IKWeaponsSettings) {
        hands = IKWeaponsSettings->handsInfo;
    }
    return hands;
}

void IKSystem::easeWeaponHands() {
    int handsDisabled = 0;
    for (const auto& hand : activeWeaponHands()) {
        // A single weapon's hand that ignores the IK weight is not raised, but it can still fade
        // to 0, or putting the weapon away would not end.
        const auto easeTo = [&](float& weight, float target) {
            if (usingDualWeapon || !hand->ignoreIKWeight || target == 0)
                weight = moveToward(weight, target, IKSpeed * Clock::frameTime());
        };
        easeTo(hand->HandIKWeight, hand->targetValue);
        easeTo(hand->elbowInfo.elbowIKWeight, hand->elbowInfo.targetValue);
        if (hand->HandIKWeight == 0) ++handsDisabled;
    }

    const bool puttingAway = usingDualWeapon ? disablingDualWeapons : disableWeapons;
    // One hand at 0 is not enough: the other may still be carrying the weapon back.
    if (!puttingAway || handsDisabled != handCount) return;
    disablingDualWeapons = disableWeapons = usingWeapons = usingDualWeapon = false;
    // Comes after the flags are cleared, so it looks at the single weapon's hands even when a pair
    // was put away.
    checkHandsInPosition(false);
}

void IKSystem::poseWeaponHands() {
    for (const auto& hand : activeWeaponHands()) {
        if (!usingDualWeapon && !hand->handUsedInWeapon) continue;
        if (hand->transformFollowByHand) {
            setGoalAt(*animator, hand->limb, hand->transformFollowByHand, hand->HandIKWeight);
        } else {
            // With no point to follow, only the weights are passed on and the goal's position is
            // left as it stands.
            animator->setIKPositionWeight(hand->limb, hand->HandIKWeight);
            animator->setIKRotationWeight(hand->limb, hand->HandIKWeight);
        }
        const IKWeaponsPositionElbow& elbow = hand->elbowInfo;
        animator->setIKHint(elbow.elbow, elbow.position->position(), elbow.elbowIKWeight);
    }

    // Otherwise the head is left alone. Its weight is the one that lookAlongPower eases, so a
    // change between the two carries on from the present value.
    if (!weaponsManager->currentWeaponUsesHeadLookWhenAiming()) return;
    headWeightTarget = weaponsManager->aimingInThirdPerson ? 1 : 0;
    turnHeadToward(weaponsManager->getCurrentHeadLookTargetPosition(), weaponsManager->getCurrentWeaponHeadLookSpeed());
}

void IKSystem::setIKWeaponState(bool state, Shared<IKWeaponInfo> IKPositions, bool useHandToDrawWeapon) {
    // Stored for both directions, as easing and posing find a single weapon's hands through it.
    IKWeaponsSettings = IKPositions;
    if (!state) {
        // For a pair, false only stores the weapon and moves no hand.
        if (!usingDualWeapon) takeHandsOff(IKPositions);
        return;
    }

    usingWeapons = true;
    // A request to put the weapon away may still stand from the last aim, and would end the mode
    // while both weights are 0.
    if (IKPositions->deactivateIKIfNotAiming) disableWeapons = false;
    const auto draw = [&](Shared<IKWeaponsPosition> hand) {
        // The elbow's target is left out here; finishDraw raises it for a supporting hand that
        // stays on the weapon.
        hand->targetValue = 1;
        startHandPath(hand, IKPositions, false);
    };
    if (usingDualWeapon) return draw(dualHandOf(*IKPositions));
    // Only hands of the asked kind set out, so the drawing hand and the supporting one can be sent
    // by separate calls.
    for (auto hand : IKPositions->handsInfo)
        if (hand->usedToDrawWeapon == useHandToDrawWeapon) draw(hand);
}

/// A drawing hand that has the weapon stays on it, to carry it back.
void IKSystem::takeHandsOff(Shared<IKWeaponInfo> weapon) {
    for (auto hand : weapon->handsInfo) {
        if (!hand->usedToDrawWeapon) {
            // The supporting hand goes back along its path, and finishKeep lets it fade at the
            // end.
            startHandPath(hand, weapon, true);
        } else if (!hand->handInPositionToAim) {
            // The drawing hand was still on its way, so its path is cut; left running, it would
            // end in finishDraw and report the weapon as reached.
            stopIKWeaponHandMovementRoutine(hand);
            hand->targetValue = 0;
            disableWeapons = true;
        }
    }
    // Withdrawn at once, before the hands have moved.
    weapon->handsInPosition = false;
}

void IKSystem::startHandPath(Shared<IKWeaponsPosition> hand, Shared<IKWeaponInfo> weapon, bool keeping) {
    // The handle belongs to the hand, so each hand has its own path and a new one takes the place
    // of the old.
    restart(hand->handMovementRoutine, moveHand(hand, weapon, keeping));
}

Sequence IKSystem::moveHand(Shared<IKWeaponsPosition> hand, Shared<IKWeaponInfo> weapon, bool keeping) {
    // A hand the weapon does not use has no way to go but must still report, or its partner would
    // wait for it in checkHandsInPosition.
    if (!hand->handUsedInWeapon) {
        hand->handInPositionToAim = !keeping;
        if (keeping) {
            disableWeapons = true;
        } else {
            if (hand->usedToDrawWeapon) reportWeaponReached(weapon->usedOnRightHand, false);
            checkHandsInPosition(true);
        }
        co_return;
    }

    // The follower starts at the real hand, so the goal does not jump when the hand begins to
    // follow it.
    hand->waypointFollower->setPose(hand->handTransform->position(), hand->handTransform->rotation());
    hand->transformFollowByHand = hand->waypointFollower;

    List<Ref<Transform>> path = hand->wayPoints;
    if (keeping && !path.empty()) {
        path.reverse();
        // The hand already rests by the last point of the draw. A path A, B, C is therefore walked
        // back as B, A.
        path.removeAt(0);
    }
    // An empty path goes straight to the finish below. Quick drawing decides this for the drawing
    // hand, and letting go when not aiming decides it for the other.
    if (hand->usedToDrawWeapon ? weapon->useQuickDrawKeepWeapon : weapon->deactivateIKIfNotAiming) path.clear();
    for (auto point : path)
        co_await reachFor(hand, point);

    keeping ? finishKeep(*hand) : finishDraw(*hand, *weapon);
}

void IKSystem::finishDraw(IKWeaponsPosition& hand, const IKWeaponInfo& weapon) {
    hand.handInPositionToAim = true;
    // From here on the hand follows its grip on the weapon, not the follower.
    hand.transformFollowByHand = hand.position;
    if (hand.usedToDrawWeapon) {
        reportWeaponReached(weapon.usedOnRightHand, weapon.useQuickDrawKeepWeapon);
    } else if (weapon.deactivateIKIfNotAiming) {
        // The hand counts as in place but fades out again, since this weapon is held with IK only
        // while aiming.
        hand.targetValue = hand.elbowInfo.targetValue = 0;
    } else {
        hand.elbowInfo.targetValue = 1;
    }
    // Comes last because it counts the flag set above.
    checkHandsInPosition(true);
}

void IKSystem::finishKeep(IKWeaponsPosition& hand) {
    hand.handInPositionToAim = false;
    hand.targetValue = hand.elbowInfo.targetValue = 0;
    // Only a request: easeWeaponHands ends the mode when both hands are at 0, so a drawing hand
    // that still holds the weapon keeps it going.
    disableWeapons = true;
}

void IKSystem::reportWeaponReached(bool rightWeapon, bool directly) {
    // A pair needs the side as well, because its two weapons are drawn independently.
    if (usingDualWeapon) {
        directly ? weaponsManager->dualWeaponReadyToMoveDirectlyOnDrawHand(rightWeapon)
                 : weaponsManager->dualWeaponReadyToMove(rightWeapon);
    } else {
        directly ? weaponsManager->weaponReadyToMoveDirectlyOnDrawHand() : weaponsManager->weaponReadyToMove();
    }
}

void IKSystem::checkHandsInPosition(bool drawingWeapon) {
    if (usingDualWeapon) {
        // Each weapon of a pair has one hand and is judged on its own, so one can be ready while
        // the other is still being drawn.
        for (const auto& weapon : dualWeapons())
            if (dualHandOf(*weapon)->handInPositionToAim == drawingWeapon)
                dualSideOf(*weapon).handsInPosition = drawingWeapon;
        return;
    }
    const auto ready = std::ranges::count(activeWeaponHands().items, drawingWeapon,
                                          [](const auto& hand) { return hand->handInPositionToAim; });
    // With one hand in place and one on its way the count is 1 and the weapon's flag keeps its
    // value. A count of 2 also proves that there is a weapon, as the hands come from it.
    if (ready == handCount) IKWeaponsSettings->handsInPosition = drawingWeapon;
}

void IKSystem::stopIKWeaponHandMovementRoutine(Shared<IKWeaponsPosition> IKWeaponPositionToCheck) {
    IKWeaponPositionToCheck->handMovementRoutine.stop();
}

void IKSystem::stopHandPaths() {
    if (usingDualWeapon) {
        // Goes through the slots, not the active hands, so a weapon of the pair that is not active
        // is stopped too.
        for (const auto& weapon : dualWeapons())
            stopIKWeaponHandMovementRoutine(dualHandOf(*weapon));
    } else {
        for (const auto& hand : activeWeaponHands())
            stopIKWeaponHandMovementRoutine(hand);
    }
}

void IKSystem::stopIKWeaponsActions() {
    // Must come before the flags are cleared, since usingDualWeapon decides whose paths are
    // stopped. The weights stay as they are.
    stopHandPaths();
    disableWeapons = usingWeapons = usingDualWeapon = disablingDualWeapons = false;
}

void IKSystem::quickDrawWeaponState(Shared<IKWeaponInfo> IKPositions) {
    // Stored first, so that for a single weapon the paths stopped next are those of the new
    // weapon. A path still running would later move the hand off its grip.
    IKWeaponsSettings = IKPositions;
    stopHandPaths();
    usingWeapons = true;

    const bool held = !IKPositions->deactivateIKIfNotAiming;
    if (usingDualWeapon) {
        placeOnGrip(*dualHandOf(*IKPositions), held);
    } else {
        for (const auto& hand : IKPositions->handsInfo)
            placeOnGrip(*hand, held && (hand->usedToDrawWeapon || !IKPositions->usingWeaponAsOneHandWield));
    }
    checkHandsInPosition(true);
}

void IKSystem::quickDrawWeaponStateDualWeapon(Shared<IKWeaponInfo> IKPositions, bool isRigthWeapon) {
    IKWeaponsSettings = IKPositions;
    // The slot is read but not written here; setIKWeaponsRightHandSettings and its left twin fill
    // it.
    const Shared<IKWeaponInfo> previous = isRigthWeapon ? IKWeaponsRightHandSettings : IKWeaponsLeftHandSettings;
    if (hasDualHand(previous)) stopIKWeaponHandMovementRoutine(dualHandOf(*previous));
    usingWeapons = true;
    // Only this side's hand is placed, so the other weapon of the pair goes on with its own path.
    placeOnGrip(*dualHandOf(*IKPositions), !IKPositions->deactivateIKIfNotAiming);
    checkHandsInPosition(true);
}

// Sets targets only, and easeWeaponHands moves the weights. It needs a current weapon and reaches
// the hands of its single grip, not those of a pair.
void IKSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    for (const auto& hand : IKWeaponsSettings->handsInfo) {
        if (hand->limb == IKGoal::LeftHand) hand->elbowInfo.targetValue = leftValue;
        if (hand->limb == IKGoal::RightHand) hand->elbowInfo.targetValue = rightValue;
    }
}

} // namespace game
