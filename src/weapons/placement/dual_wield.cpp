// One of a pair, held in one hand or two, and the first-person arms.

#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Switches a weapon between a one-hand and a two-hand hold in third person, picks which
// first-person arms show, and keeps the flags of a weapon that is one of a pair. Both hold changes
// set the hand and view flags at once, then start a routine that shifts the IK targets and moves
// the weapon. The two routines share weaponMovement, so starting one replaces the other. A view
// with deactivateIKIfNotAiming gets the flags alone and no movement.
CONCERN(IKWeaponSystem, FIELDS(firstPersonArms, weaponConfiguredAsDualWepaon, linkedDualWeaponName),
        STATE(usingDualWeapon, disablingDualWeapon, usingRightHandDualWeapon, usingWeaponAsOneHandWield,
              weaponConfiguredAsDualWeaponPreviously),
        METHODS(setUsingDualWeaponState, disableUsingDualWeaponState, setDisablingDualWeaponState,
                setUsingRightHandDualWeaponState, isQuickDrawKeepDualWeaponActive, isWeaponConfiguredAsDualWepaon,
                getLinkedDualWeaponName, setCurrentWeaponState, isCurrentWeapon, isPlayerCarringWeapon,
                getUsingWeaponAsOneHandWieldState, setPlayerControllerMovementOriginalValues,
                setCurrentWeaponAsOneHandWield, setCurrentWeaponAsTwoHandsWield, enableOrDisableFirstPersonArms,
                quickKeepWeaponFirstPerson));

namespace {

constexpr float oneHandSettleSeconds = 0.2f; // The other hand lets go before the weapon moves.

} // namespace

// The flag is held here and in weaponSystemManager, so change it through this method to keep the
// two equal.
void IKWeaponSystem::setUsingDualWeaponState(bool state) {
    usingDualWeapon = state;
    weaponSystemManager->setUsingDualWeaponState(state);
}

void IKWeaponSystem::setUsingRightHandDualWeaponState(bool state) {
    usingRightHandDualWeapon = state;
    weaponSystemManager->setUsingRightHandDualWeaponState(state);
}

bool IKWeaponSystem::isQuickDrawKeepDualWeaponActive() const {
    return dualLayout(*thirdPersonWeaponInfo).useQuickDrawKeepWeapon;
}

// The old value is saved before it is overwritten, so it is the value before the latest call and
// not the last different one: after two calls with true, both flags are true.
void IKWeaponSystem::setWeaponConfiguredAsDualWepaonState(bool state, const std::string& newWeaponName) {
    weaponConfiguredAsDualWeaponPreviously = weaponConfiguredAsDualWepaon;
    weaponConfiguredAsDualWepaon = state;
    linkedDualWeaponName = newWeaponName;
}

void IKWeaponSystem::setPlayerControllerMovementOriginalValues() {
    weaponsManager->setPlayerControllerMovementOriginalValues();
}

// One hand or two, in third person.

void IKWeaponSystem::setCurrentWeaponAsOneHandWield() {
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    for (const auto& hand : view.handsInfo) {
        if (hand->usedToDrawWeapon) {
            // The drawing hand follows its own grip marker, while the other hand drops out of IK
            // and counts as in position at once.
            hand->transformFollowByHand = hand->position;
        } else {
            hand->ignoreIKWeight = true;
            hand->handInPositionToAim = true;
        }
    }
    usingWeaponAsOneHandWield = view.usingWeaponAsOneHandWield = true;
    // Stays false when the drawing hand is the left one, and also when no hand is marked for
    // drawing.
    const bool right =
        view.handsInfo.any([](const auto& hand) { return hand->usedToDrawWeapon && hand->limb == IKGoal::RightHand; });
    // This has to precede the routine, which reads usingRightHandDualWeapon to choose the hand
    // that stays on the weapon.
    setUsingRightHandDualWeaponState(right);
    if (view.deactivateIKIfNotAiming) return;
    view.usedOnRightHand = right;
    view.dualWeaponActive = true;
    stopWeaponMovement();
    restart(weaponMovement, oneHandWieldRoutine());
}

Sequence IKWeaponSystem::oneHandWieldRoutine() {
    moving = true;
    const bool right = usingRightHandDualWeapon;
    // The hand that holds the weapon keeps target 1 and the free one goes to 0: a right-hand hold
    // passes 0, 1 and a left-hand hold 1, 0. The elbows follow the same pair.
    setHandsIKTargetValue(right ? 0 : 1, right ? 1 : 0);
    setElbowsIKTargetValue(right ? 0 : 1, right ? 1 : 0);
    co_await seconds(oneHandSettleSeconds);
    currentDrawPositionTransform = dualLayout(*thirdPersonWeaponInfo).walkPosition;
    aimAt(currentDrawPositionTransform);
    // This ends the wait's own sequence, which clears `moving` as the move begins.
    moveAgain(thirdPersonWeaponInfo->changeOneOrTwoHandWieldSpeed);
    moving = false;
}

void IKWeaponSystem::setCurrentWeaponAsTwoHandsWield() {
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    for (const auto& hand : view.handsInfo) {
        if (hand->usedToDrawWeapon) continue;
        hand->ignoreIKWeight = false;
        // Only twoHandsWieldRoutine sets this back to true here, and it does not run for a view
        // with deactivateIKIfNotAiming, so such a view keeps its value.
        if (!view.deactivateIKIfNotAiming) hand->handInPositionToAim = false;
        hand->transformFollowByHand = hand->position;
    }
    setUsingRightHandDualWeaponState(false);
    usingWeaponAsOneHandWield = view.usingWeaponAsOneHandWield = false;
    view.usedOnRightHand = view.dualWeaponActive = false;
    if (view.deactivateIKIfNotAiming) return;
    stopWeaponMovement();
    restart(weaponMovement, twoHandsWieldRoutine());
}

// The order is the reverse of the one-hand change: the weapon first travels to its two-hand carry
// pose, and only then do both hands and elbows get full IK targets and count as in position.
Sequence IKWeaponSystem::twoHandsWieldRoutine() {
    moving = true;
    currentDrawPositionTransform = thirdPersonWeaponInfo->walkPosition;
    aimAt(currentDrawPositionTransform);
    co_await moveWeaponToPositionRoutine(thirdPersonWeaponInfo->changeOneOrTwoHandWieldSpeed);
    setHandsIKTargetValue(1, 1);
    setElbowsIKTargetValue(1, 1);
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
        hand->handInPositionToAim = true;
    moving = false;
}

// The arms and hands seen in first person.

void IKWeaponSystem::enableOrDisableFirstPersonArms(bool state) {
    const auto show = [](Ref<SceneObject> mesh, bool shown) {
        if (mesh) mesh->setActive(shown);
    };
    const IKWeaponInfo& view = *firstPersonWeaponInfo;
    if (isUsingDualWeapon()) {
        show(dualLayout(*firstPersonWeaponInfo).firstPersonHandMesh, state);
        // The shared arms stay hidden for a dual weapon whatever the state, because the weapon
        // brings its own hand mesh.
        show(firstPersonArms, false);
    } else {
        show(firstPersonArms, state);
        // Both sides are hidden even when the arms are being shown, so that no hand from an
        // earlier dual use remains beside them.
        show(view.rightHandDualWeaopnInfo.firstPersonHandMesh, false);
        show(view.leftHandDualWeaponInfo.firstPersonHandMesh, false);
    }
}

void IKWeaponSystem::setHandTransform(Ref<Transform> rightHand, Ref<Transform> leftHand) {
    IKWeaponInfo& view = *thirdPersonWeaponInfo;
    // Only the first hand of a side is bound, and a side without hands is skipped.
    const auto bind = [](dualWeaponInfo& side, Ref<Transform> bone) {
        if (!side.handsInfo.empty()) side.handsInfo[0]->handTransform = bone;
    };
    for (const auto& hand : view.handsInfo) {
        if (hand->limb == IKGoal::RightHand) {
            hand->handTransform = rightHand;
            bind(view.rightHandDualWeaopnInfo, rightHand);
        } else if (hand->limb == IKGoal::LeftHand) {
            hand->handTransform = leftHand;
            bind(view.leftHandDualWeaponInfo, leftHand);
        }
    }
}

// Puts the weapon away within one call, where drawOrKeepWeaponFirstPerson glides it to the
// holster.
void IKWeaponSystem::quickKeepWeaponFirstPerson() {
    const bool wasReloading = reloadingWeapon;
    aiming = carrying = moving = false;
    if (wasReloading) stopWeaponReload();
    aimingWeaponInProcess = false;
    resetWeaponPositionInFirstPerson();
    enableOrDisableWeaponMesh(false);
    carryingWeapon = false;
    // A draw or aim still in progress would otherwise carry on next frame and pull the weapon out
    // of the holster pose.
    stopWeaponMovement();
    setPlayerControllerMovementValues();
}

} // namespace game
