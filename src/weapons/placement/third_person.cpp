// Third person: the drawing hand fetches the weapon from its holster and carries it along its path or curve into the
// carry pose, where the other hand joins it; a keep runs the other way. A weapon with `deactivateIKIfNotAiming`
// hangs from the drawing hand's bone while carried, and comes under IK only to aim.

#include "camera/spline/bezier_spline.h"
#include "movement/ik/ik_system.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Takes the weapon between holster, carry pose and aim pose, gradually or at once. carrying is the
// wanted state and is set before a routine starts, since the routine reads its direction from it;
// carryingWeapon is the reached state and is set at the end. moving is true in between and holds
// off the run check and the first-person placement of onStep. The routines run in the shared
// movement slot, so a new request ends the old one wherever the weapon is. The quick methods
// settle the same flags without waiting.
CONCERN(IKWeaponSystem,
        METHODS(checkWeaponSidePosition, drawOrKeepWeaponThirdPerson, placeWeaponDirectlyOnDrawHand,
                aimOrDrawWeaponThirdPerson, quickDrawWeaponThirdPerson, quickDrawWeaponThirdPersonAction,
                quickKeepWeaponThirdPerson, quickKeepWeaponThirdPersonAction, checkDeactivateIKIfNotAiming,
                isWeaponHandsOnPositionToAim, isRightWeaponHandOnPositionToAim, isLeftWeaponHandOnPositionToAim));

namespace {

constexpr float arrivalDegrees = 0.2f;
constexpr float arrivalMetres = 0.01f;
constexpr float graceSeconds = 1; // A path point is given up this long after its nominal time.

List<Ref<Transform>> reversed(List<Ref<Transform>> path) {
    path.reverse();
    return path;
}

bool hasArrived(Ref<Transform> moved, Vec3 localPosition, Quat localRotation) {
    return angleBetween(moved->localRotation(), localRotation) < arrivalDegrees &&
           distance(moved->localPosition(), localPosition) < arrivalMetres;
}

} // namespace

void IKWeaponSystem::checkWeaponSidePosition() {
    const IKWeaponInfo& view = *thirdPersonWeaponInfo;
    // One half of a pair has its own side marker and flag. A single weapon uses the common keep
    // marker, and the flag on either side is enough to place it there.
    if (usingDualWeapon) {
        const dualWeaponInfo& side = dualLayout(*thirdPersonWeaponInfo);
        if (side.placeWeaponOnKeepPositionSideBeforeDraw) placeAtWorldPose(side.keepPosition);
    } else if (view.rightHandDualWeaopnInfo.placeWeaponOnKeepPositionSideBeforeDraw ||
               view.leftHandDualWeaponInfo.placeWeaponOnKeepPositionSideBeforeDraw) {
        placeAtWorldPose(view.keepPosition);
    }
}

void IKWeaponSystem::placeAtWorldPose(Ref<Transform> marker) {
    currentDrawPositionTransform = marker;
    // The world pose is taken over, so the result does not depend on the weapon's present parent.
    weaponTransform->setPose(marker->position(), marker->rotation());
}

void IKWeaponSystem::drawOrKeepWeaponThirdPerson(bool state) {
    if (state) {
        // keepPath is stored in drawing order, so a keep walks it reversed. A keep with nothing in
        // hand or on its way leaves the path as it was.
        currentKeepPath = layout(false, [](auto& l) { return l.keepPath; });
    } else if (carryingWeapon || moving) {
        inverseKeepPath = reversed(layout(false, [](auto& l) { return l.keepPath; }));
        currentKeepPath = inverseKeepPath;
    }
    drawOrKeepWith(state, &IKWeaponSystem::drawOrKeepWeaponThirdPersonRoutine);
}

/// Starts `routine` for a draw, or for a keep of a weapon that is in hand or on its way there; the keep of a kept
/// weapon only stops what moves.
void IKWeaponSystem::drawOrKeepWith(bool state, Sequence (IKWeaponSystem::*routine)()) {
    // Worked out before anything is stopped, so a draw that is cut short halfway still counts as a
    // weapon to bring back.
    const bool keepingFromHand = !state && (carryingWeapon || moving);
    carrying = state;
    if (keepingFromHand) aiming = false;
    stopWeaponMovement();
    if (state || keepingFromHand) restart(weaponMovement, (this->*routine)());
    leaveOtherStates();
}

void IKWeaponSystem::leaveOtherStates() {
    resetOtherWeaponsStates();
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
}

Sequence IKWeaponSystem::drawOrKeepWeaponThirdPersonRoutine() {
    const bool drawing = carrying;
    const bool dual = isUsingDualWeapon();
    const Shared<IKWeaponInfo> view = thirdPersonWeaponInfo;
    moving = true;
    if (drawing) {
        weaponTransform->setParent(weaponSystemManager->getWeaponParent());
        if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);
        weaponSystemManager->changeHUDPosition(true);
    }
    if (view->deactivateIKIfNotAiming) {
        const List<Ref<Transform>> path = layout(false, [](auto& l) { return l.deactivateIKDrawPath; });
        if (drawing) {
            // Overrides the path chosen in drawOrKeepWeaponThirdPerson: a weapon that hangs from
            // the hand has its own, again stored in drawing order.
            currentKeepPath = path;
        } else {
            inverseKeepPath = reversed(path);
            currentKeepPath = inverseKeepPath;
            takeWeaponFromHand();
        }
    }
    if (drawing) {
        resetElbowIKPositions();
    } else if (dual) {
        dualLayout(*view).handsInfo[0]->elbowInfo.targetValue = 0;
    } else {
        // The other hand has let go; its elbow hint rides with the weapon back to the holster.
        for (const auto& hand : view->handsInfo) {
            hand->elbowInfo.targetValue = 0;
            if (!hand->usedToDrawWeapon) hand->elbowInfo.position->setParent(object);
        }
    }
    takeCurve(layout(false, [](auto& l) { return l.useBezierCurve; }),
              layout(false, [](auto& l) { return l.spline; }), layout(false, [](auto& l) { return l.bezierDuration; }),
              layout(false, [](auto& l) { return l.lookDirectionSpeed; }));

    if (!useBezierCurve) {
        // Goes through a copy, because the loop waits between points while currentKeepPath can be
        // assigned by other calls. The time for a point is its distance at that moment over the
        // speed: 0.6 metres at 2 gives 0.3 seconds, and the point is given up after 1.3.
        for (const Ref<Transform> point : List<Ref<Transform>>(currentKeepPath))
            co_await reachLocalPose(point, worldDistanceTo(point) / view->drawWeaponMovementSpeed);
    } else if (drawing) {
        co_await followCurveForward();
    } else {
        // A keep starts from a pose that need not lie on the curve, so the weapon first goes to
        // the curve's end and then runs back along it.
        const Ref<Transform> curveEnd = spline->GetLookTransform(1);
        co_await reachLocalPose(curveEnd, worldDistanceTo(curveEnd) / view->drawWeaponMovementSpeed);
        co_await followCurveBackward();
    }

    if (drawing)
        for (const auto& hand : drawingHands())
            hand->elbowInfo.targetValue = 1;
    if (!aiming && !carrying) co_await putInHolster();

    moving = false;
    carryingWeapon = carrying;
    if (drawing) {
        if (!dual) weaponsManager->grabWeaponWithNoDrawHand();
        if (carryingWeapon && usingWeaponAsOneHandWield) {
            // isWeaponHandsOnPositionToAim counts two ready hands, so a weapon used with one hand
            // marks the idle hand too.
            for (const auto& hand : view->handsInfo)
                hand->handInPositionToAim = true;
            weaponsManager->getIKSystem()->checkHandsInPosition(true);
        }
    } else if (hideWeaponIfKeptInThirdPerson) {
        enableOrDisableWeaponMesh(false);
    }
    // Comes last, because the path above moves the weapon under its own parent, and from here on
    // it goes with the hand's bone.
    if (view->deactivateIKIfNotAiming && carryingWeapon) giveWeaponToHand();
}

/// The last stretch of a keep, under the holster parent; then the drawing hands let go where they are.
Sequence IKWeaponSystem::putInHolster() {
    const Shared<IKWeaponInfo> view = thirdPersonWeaponInfo;
    // A weapon that has just left a pair still goes to its side's keep marker; the flag is used up
    // below, after the hands have been chosen.
    const bool asPair = isUsingDualWeapon() || weaponConfiguredAsDualWeaponPreviously;
    // The weapon's local pose has to be in the holster's space before its distance to the marker's
    // local pose is taken.
    weaponTransform->setParent(weaponSystemManager->weaponSettings.weaponParent);
    currentDrawPositionTransform = asPair ? dualLayout(*view).keepPosition : view->keepPosition;
    const Vec3 position = currentDrawPositionTransform->localPosition();
    const Quat rotation = currentDrawPositionTransform->localRotation();
    const float duration = distance(weaponTransform->localPosition(), position) / view->drawWeaponMovementSpeed;
    for (float timer = 0; timer < 1; co_await nextFrame()) {
        timer += stride(duration);
        glideLocalPose(position, rotation, timer);
    }
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);
    const List<Shared<IKWeaponsPosition>> hands = asPair ? List{dualLayout(*view).handsInfo[0]} : drawingHands();
    weaponConfiguredAsDualWeaponPreviously = false;
    for (const auto& hand : hands) {
        hand->handInPositionToAim = false;
        parkFollowerOnGrip(*hand);
        // From now on the hand follows its own follower and no longer the grip, so a holstered
        // weapon does not drag it along.
        hand->transformFollowByHand = hand->waypointFollower;
    }
    checkWeaponSidePosition();
}

void IKWeaponSystem::takeCurve(bool use, Ref<BezierSpline> curve, float duration, float turnSpeed) {
    useBezierCurve = use;
    if (!use) return;
    spline = curve;
    bezierDuration = duration;
    lookDirectionSpeed = turnSpeed;
}

float IKWeaponSystem::worldDistanceTo(Ref<Transform> marker) const {
    return distance(weaponTransform->position(), marker->position());
}

/// From where it is now toward the marker's local pose, by `timer` of the way.
void IKWeaponSystem::glideLocalPose(Vec3 position, Quat rotation, float timer) {
    // slerp on the positions swings them round the parent's origin instead of along a straight
    // line. Callers pass a growing timer, and each pass starts from the present pose, so the
    // weapon closes a larger share of the gap each time.
    weaponTransform->setLocalPose(slerp(weaponTransform->localPosition(), position, timer),
                                  slerp(weaponTransform->localRotation(), rotation, timer));
}

/// Reaches the marker's local pose as read now, or gives up `graceSeconds` after `duration`.
Sequence IKWeaponSystem::reachLocalPose(Ref<Transform> marker, float duration) {
    const Vec3 position = marker->localPosition();
    const Quat rotation = marker->localRotation();
    float timer = 0;
    for (float elapsed = 0;; co_await nextFrame()) {
        timer += stride(duration);
        glideLocalPose(position, rotation, timer);
        elapsed += Clock::frameTime();
        // Both thresholds must be met, or the time must run out; without the limit a weapon that
        // does not settle would hold up the rest of the path and leave moving set.
        if (hasArrived(weaponTransform, position, rotation) || elapsed > duration + graceSeconds) co_return;
    }
}

/// Along the curve to its end, then until the weapon faces the end's look rotation.
Sequence IKWeaponSystem::followCurveForward() {
    for (float progress = 0;; co_await nextFrame()) {
        progress += stride(bezierDuration);
        const Quat look = followCurveAt(progress);
        // progress runs on past 1 while followCurveAt holds the weapon at the curve's end, where
        // it only turns. There is no time limit here, so lookDirectionSpeed has to be above zero
        // for the turn to finish.
        if (progress > 1 && angleBetween(weaponTransform->localRotation(), look) < arrivalDegrees) co_return;
    }
}

Sequence IKWeaponSystem::followCurveBackward() {
    for (float progress = 1;; co_await nextFrame()) {
        progress -= stride(bezierDuration);
        followCurveAt(progress);
        // Ends by place alone; the rotation is left to putInHolster, which blends it to the keep
        // marker.
        if (progress < 0) co_return;
    }
}

/// Puts the weapon on the curve and turns it toward the curve's look rotation there, which it returns.
Quat IKWeaponSystem::followCurveAt(float progress) {
    const float along = clamp01(progress);
    const Quat look = Quat::euler(spline->GetLookDirection(along));
    // The point is set as a world position, but the look angles are applied as a local rotation,
    // so the turn depends on the weapon's parent.
    weaponTransform->setPosition(spline->GetPoint(along));
    weaponTransform->setLocalRotation(
        slerp(weaponTransform->localRotation(), look, Clock::frameTime() * lookDirectionSpeed));
    return look;
}

// Straight into the drawing hand.

void IKWeaponSystem::placeWeaponDirectlyOnDrawHand(bool state) {
    if (state) currentDrawPositionTransform = layout(false, [](auto& l) { return l.walkPosition; });
    drawOrKeepWith(state, &IKWeaponSystem::placeWeaponDirectlyOnDrawHandRoutine);
}

Sequence IKWeaponSystem::placeWeaponDirectlyOnDrawHandRoutine() {
    moving = true;
    if (carrying)
        co_await drawIntoHand();
    else
        co_await keepFromHand();
    moving = false;
    carryingWeapon = carrying;
}

Sequence IKWeaponSystem::keepFromHand() {
    for (const auto& hand : drawingHands())
        hangFromHand(*hand);
    if (isUsingDualWeapon()) {
        dualLayout(*thirdPersonWeaponInfo).handsInfo[0]->elbowInfo.targetValue = 0;
    } else {
        for (const auto& hand : thirdPersonWeaponInfo->handsInfo) {
            hand->elbowInfo.targetValue = 0;
            if (!hand->usedToDrawWeapon) hand->elbowInfo.position->setParent(object);
        }
    }
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);
    // Waits until the IK weights have run down before the weapon jumps to the holster. One hand
    // counts while a pair is being broken up; otherwise exactly two hands must be at weight 0, so
    // the record is taken to hold two.
    co_await until([&] {
        if (disablingDualWeapon) return dualLayout(*thirdPersonWeaponInfo).handsInfo[0]->HandIKWeight <= 0;
        return std::ranges::count_if(thirdPersonWeaponInfo->handsInfo.items,
                                     [](const auto& hand) { return hand->HandIKWeight == 0; }) == 2;
    });
    // Stops the movement slot that this routine itself runs in, and settles moving and
    // carryingWeapon on its own.
    quickKeepWeaponThirdPerson();
}

Sequence IKWeaponSystem::drawIntoHand() {
    const Shared<IKWeaponInfo> view = thirdPersonWeaponInfo;
    weaponTransform->setParent(weaponSystemManager->getWeaponParent());
    if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);
    if (view->deactivateIKIfNotAiming) {
        quickDrawWeaponThirdPerson();
        const Ref<IKSystem> body = weaponsManager->getIKSystem();
        if (usingDualWeapon)
            body->quickDrawWeaponStateDualWeapon(view, usingRightHandDualWeapon);
        else
            body->quickDrawWeaponState(view);
        co_return;
    }

    // Lands in the hand as a weapon that hangs there would, then the hand takes it under IK to the carry pose.
    view->deactivateIKIfNotAiming = true;
    // checkDeactivateIKIfNotAiming, called inside, returns at once while the flag is off, so the
    // flag is raised for this one call. No wait lies between raising and lowering it, and none may
    // be added, because other code reads the same record.
    quickDrawWeaponThirdPerson();
    view->deactivateIKIfNotAiming = false;
    for (const auto& hand : drawingHands())
        holdGrip(hand);
    weaponTransform->setParent(view->useWeaponRotationPoint ? view->weaponRotationPointHolder : object);
    resetElbowIKPositions();
    currentDrawPositionTransform = layout(false, [](auto& l) { return l.walkPosition; });
    co_await reachLocalPose(currentDrawPositionTransform,
                            worldDistanceTo(currentDrawPositionTransform) / view->drawWeaponMovementSpeed);
    for (const auto& hand : drawingHands())
        hand->elbowInfo.targetValue = 1;
    if (!isUsingDualWeapon()) weaponsManager->grabWeaponWithNoDrawHand();
}

// At once.

void IKWeaponSystem::quickDrawWeaponThirdPerson() {
    carrying = true;
    currentKeepPath = thirdPersonWeaponInfo->keepPath;
    weaponTransform->setParent(weaponSystemManager->getWeaponParent());
    currentDrawPositionTransform = layout(false, [](auto& l) { return l.walkPosition; });
    weaponTransform->setLocalPose(currentDrawPositionTransform->localPosition(),
                                  currentDrawPositionTransform->localRotation());
    carryingWeapon = carrying;
    if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(true);
    leaveOtherStates();
    // Follows the pose set above, because for a weapon that hangs from the hand it replaces both
    // the parent and the local pose.
    checkDeactivateIKIfNotAiming();
    resetElbowIKPositions();
}

void IKWeaponSystem::checkDeactivateIKIfNotAiming() {
    if (!thirdPersonWeaponInfo->deactivateIKIfNotAiming) return;
    const auto release = [&](IKWeaponsPosition& hand, Ref<Transform> inHand) {
        // Weights and targets drop together, so the hands leave IK at once and do not fade.
        hand.HandIKWeight = hand.targetValue = hand.elbowInfo.targetValue = hand.elbowInfo.elbowIKWeight = 0;
        if (!hand.usedToDrawWeapon) return;
        weaponTransform->setParent(hand.handTransform);
        weaponTransform->setLocalPose(inHand->localPosition(), inHand->localRotation());
    };
    const Ref<Transform> inHand = layout(false, [](auto& l) { return l.weaponPositionInHandForDeactivateIK; });
    if (isUsingDualWeapon()) {
        release(*dualLayout(*thirdPersonWeaponInfo).handsInfo[0], inHand);
    } else {
        for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
            release(*hand, inHand);
    }
}

void IKWeaponSystem::quickKeepWeaponThirdPerson() {
    putAwayAtOnce();
    for (const auto& hand : heldHands()) {
        hand->handInPositionToAim = false;
        hand->transformFollowByHand = hand->waypointFollower;
        // The follower is put where the hand is now, so while the IK weight fades the hand is not
        // pulled after the holstered weapon.
        hand->waypointFollower->setPosition(hand->handTransform->position());
    }
    finishQuickKeep();
}

void IKWeaponSystem::quickKeepWeaponThirdPersonAction() {
    putAwayAtOnce();
    for (const auto& hand : heldHands()) {
        hand->handInPositionToAim = false;
        // Unlike in quickKeepWeaponThirdPerson, the weight goes to 0 at once, so no follower has
        // to be placed for a fade.
        hand->HandIKWeight = 0;
    }
    finishQuickKeep();
}

/// The hands that hold the weapon: one of a pair, else every hand of the third-person view.
List<Shared<IKWeaponsPosition>> IKWeaponSystem::heldHands() const {
    if (isUsingDualWeapon()) return {dualLayout(*thirdPersonWeaponInfo).handsInfo[0]};
    return thirdPersonWeaponInfo->handsInfo;
}

/// Ends whatever moves, the weapon's reload with it, and holsters the weapon at the third-person keep pose, also
/// when it is one of a pair.
void IKWeaponSystem::putAwayAtOnce() {
    const bool wasReloading = reloadingWeapon;
    stopWeaponMovement();
    aiming = carrying = moving = false;
    if (wasReloading) stopWeaponReload();
    aimingWeaponInProcess = false;
    weaponTransform->setParent(weaponSystemManager->weaponSettings.weaponParent);
    const Ref<Transform> keep = thirdPersonWeaponInfo->keepPosition;
    weaponTransform->setLocalPose(keep->localPosition(), keep->localRotation());
    setHandsIKTargetValue(0, 0);
    setElbowsIKTargetValue(0, 0);
}

void IKWeaponSystem::stopWeaponReload() {
    weaponSystemManager->stopReloadRoutine();
    weaponSystemManager->stopReloadAction();
    reloadingWeapon = false;
}

void IKWeaponSystem::finishQuickKeep() {
    carryingWeapon = carrying;
    if (hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(false);
    leaveOtherStates();
}

// Aiming and lowering.

void IKWeaponSystem::aimOrDrawWeaponThirdPerson(bool state) {
    if (!currentWeapon) return;
    aiming = state;
    // Holds off checkThirdPersonSurface until the routine is done, so a wall cannot take the
    // movement slot from the aim.
    aimingWeaponInProcess = true;
    if (surfaceDetected) {
        // A wall still in front is found as a change by the next check after the aim, which pulls
        // the weapon back again.
        surfaceDetected = false;
        setWeaponRegularCursorState(firstPersonActive());
    }
    currentAimPositionTransform = state ? layout(false, [](auto& l) { return l.aimPosition; })
                                        : layout(false, [](auto& l) { return l.walkPosition; });
    aimAt(currentAimPositionTransform);
    stopWeaponMovement();
    restart(weaponMovement, aimOrDrawWeaponThirdPersonRoutine());
    disableOtherWeaponsStates();
    setPlayerControllerMovementValues();
    if (thirdPersonWeaponInfo->useSwayInfo) {
        setCurrentSwayInfo(true);
        if (state) resetSwayValue();
    }
}

Sequence IKWeaponSystem::aimOrDrawWeaponThirdPersonRoutine() {
    const Shared<IKWeaponInfo> view = thirdPersonWeaponInfo;
    const bool aimingNow = aiming;
    if (view->deactivateIKIfNotAiming) {
        const List<Shared<IKWeaponsPosition>> hands = drawingHands();
        const bool rightHanded = hands.any([](const auto& hand) { return hand->limb == IKGoal::RightHand; });
        if (aimingNow) {
            for (const auto& hand : hands)
                holdGrip(hand);
            weaponTransform->setParent(view->useWeaponRotationPoint ? view->weaponRotationPointHolder : object);
        }
        // The arguments are left, then right. Only the drawing hand is asked for on the way: (0,
        // 1) when the right hand draws. The other hand joins at the end of an aim.
        setHandsIKTargetValue(rightHanded ? 0 : 1, rightHanded ? 1 : 0);
        setElbowsIKTargetValue(rightHanded ? 0 : 1, rightHanded ? 1 : 0);
    } else if (view->useWeaponRotationPoint) {
        weaponTransform->setParent(aimingNow ? view->weaponRotationPointHolder : object);
    }

    const bool placeBeforeHanging = layout(false, [](auto& l) { return l.placeWeaponOnWalkPositionBeforeDeactivateIK; });
    // Without placeWeaponOnWalkPositionBeforeDeactivateIK, a lowered weapon that hangs from the
    // hand skips the movement and goes straight there.
    if (aimingNow || !view->deactivateIKIfNotAiming || placeBeforeHanging) {
        moving = true;
        // Read after the change of parent above, since a local pose from the old parent would make
        // the weapon jump.
        const Vec3 fromPosition = weaponTransform->localPosition();
        const Quat fromRotation = weaponTransform->localRotation();
        co_await ease(view->aimMovementSpeed, [&](float t) {
            weaponTransform->setLocalPose(lerp(fromPosition, weaponPositionTarget, t),
                                          slerp(fromRotation, weaponRotationTarget, t));
        });
        moving = false;
    }

    if (view->deactivateIKIfNotAiming) {
        if (aimingNow) {
            setHandsIKTargetValue(1, 1);
            setElbowsIKTargetValue(1, 1);
        } else {
            giveWeaponToHand();
        }
    }
    aimingWeaponInProcess = false;
}

// What the manager asks before it aims.

bool IKWeaponSystem::isWeaponHandsOnPositionToAim() const {
    // Exactly two, so both hands of an ordinary weapon have to be in place.
    return std::ranges::count_if(thirdPersonWeaponInfo->handsInfo.items,
                                 [](const auto& hand) { return hand->handInPositionToAim; }) == 2;
}

bool IKWeaponSystem::isRightWeaponHandOnPositionToAim() const {
    // Each half of a pair is held by one hand, the first of its side's record, which must
    // therefore exist.
    return thirdPersonWeaponInfo->rightHandDualWeaopnInfo.handsInfo[0]->handInPositionToAim;
}

bool IKWeaponSystem::isLeftWeaponHandOnPositionToAim() const {
    return thirdPersonWeaponInfo->leftHandDualWeaponInfo.handsInfo[0]->handInPositionToAim;
}

} // namespace game
