// The placement's data, its set-up, its queries and the steps that every movement shares.

#include "weapons/placement/ik_weapon_system.h"

#include "camera/spline/bezier_spline.h"
#include "common/references.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

COMPONENT(IKWeaponSystem,
          FIELDS(thirdPersonWeaponInfo, firstPersonWeaponInfo, weaponTemplateModel, inventoryWeaponTemplateObject,
                 weaponSceneObject, headLookWhenAiming, (headLookSpeed, "1/s", 0), headLookTarget,
                 canAimInFirstPerson, (extraRotation, "degrees"), (aimFovValue, "degrees", 0, 179),
                 (aimFovSpeed, "", 0), useLowerRotationSpeedAimed,
                 (verticalRotationSpeedAimedInFirstPerson, "degrees/s", 0),
                 (horizontalRotationSpeedAimedInFirstPerson, "degrees/s", 0), useLowerRotationSpeedAimedThirdPerson,
                 (verticalRotationSpeedAimedInThirdPerson, "degrees/s", 0),
                 (horizontalRotationSpeedAimedInThirdPerson, "degrees/s", 0), player, relativePathInventory,
                 emtpyWeaponTemplate, layer, hideWeaponIfKeptInThirdPerson, canBeDropped, canUnlockCursor,
                 (timeToCheckSurfaceCollision, "s", 0), (timeToCheckRunPosition, "s", 0)),
          STATE(weaponEnabled, currentWeapon, carrying, carryingWeapon, aiming, moving, aimingWeaponInProcess,
                surfaceDetected, weaponInRunPosition, playerRunning, jumpingOnProcess, weaponInJumpStart,
                weaponInJumpEnd, playerOnJumpStart, playerOnJumpEnd, crouchingActive, reloadingWeapon,
                meleeAtacking, cursorHidden, startInitialized, useRunPositionThirdPerson, useRunPositionFirstPerson,
                useNewFovOnRunThirdPerson, useNewFovOnRunFirstPerson, usingWeaponRotationPoint, canRunWhileCarrying,
                canRunWhileAiming, useNewCarrySpeed, newCarrySpeed, useNewAimSpeed, newAimSpeed,
                weaponSystemManager, weaponsManager, weaponTransform, mainWeaponMeshTransform, weaponPositionTarget,
                weaponRotationTarget, inverseKeepPath, currentKeepPath, currentAimPositionTransform,
                currentDrawPositionTransform, currentCollisionPositionTransform, currentCollisionRayPositionTransform,
                currentWalkOrRunPositionTransform, currentJumpPositionTransform, currentMeleeAttackPositionTransform,
                currentEditAttachmentPositionTransform, currentReloadPosition, currentAimRecoilPositionTransform,
                (currentCollisionRayDistance, "m"), (lastTimeMoved, "s"), currentHeadLookTarget,
                currentIKWeaponsPosition, currentGizmoIKWeaponPosition, useBezierCurve, spline, (bezierDuration, "s"),
                lookDirectionSpeed),
          CODE_ONLY(weaponMovement, hit),
          METHODS(setWeaponSystemManager, updateComponent, weaponCanFire, isWeaponMoving, isWeaponSurfaceDetected,
                  isWeaponInRunPosition, isWeaponEnabled, setWeaponEnabledState, isUsingDualWeapon, isPlayerRunning,
                  setPlayerRunningState, setPlayerOnJumpStartState, setPlayerOnJumpEndState, weaponUseJumpPositions,
                  isCursorHidden, setCursorHiddenState, isHideCursorOnAimingEnabled, isReloadingWeapon,
                  setLastTimeMoved, enableOrDisableWeaponMesh, resetElbowIKPositions, stopWeaponMovement,
                  resetSwayValue, resetOtherWeaponsStates, disableOtherWeaponsStates,
                  setPlayerControllerMovementValues, setCurrentSwayInfo, checkCursorState,
                  setWeaponRegularCursorState));
RECORD(IKWeaponSystem::weaponShotShakeInfo,
       FIELDS(shotForce, shakeSmooth, (shakeDuration, "s", 0), shakePosition, (shakeRotation, "degrees")));

// weaponSceneObject must be set beforehand, and the second line reads through the link the first
// one has just made, so their order matters.
void IKWeaponSystem::setWeaponSystemManager() {
    weaponSystemManager = weaponSceneObject->get<playerWeaponSystem>();
    weaponsManager = weaponSystemManager->playerControllerSceneObject->get<playerWeaponsManager>();
}

// The order matters: the tree gives weaponSystemManager, which gives the weapon object and the
// character, and the character gives weaponsManager, which the sway choice asks for the active
// view.
void IKWeaponSystem::onStart() {
    // The manager's weapon list fills these; a weapon that no list has taken in finds them below and on its character.
    fillFromTree(weaponSceneObject ? weaponSceneObject : object, weaponSystemManager);
    if (!weaponSceneObject) weaponSceneObject = weaponSystemManager->object;
    // Without a character this step is skipped; firstPersonActive copes with a null weaponsManager
    // and then answers third person.
    if (const Ref<SceneObject> character = weaponSystemManager->playerControllerSceneObject)
        fillFrom(character, weaponsManager);
    mainWeaponMeshTransform = weaponSystemManager->weaponSettings.weaponMesh;
    setCurrentSwayInfo(true);
    weaponTransform = weaponSceneObject;
    // Both views point at the one weapon object; they differ in poses and settings, not in what
    // they move.
    thirdPersonWeaponInfo->weapon = firstPersonWeaponInfo->weapon = weaponSceneObject;
    useRunPositionThirdPerson = thirdPersonWeaponInfo->useRunPosition;
    useRunPositionFirstPerson = firstPersonWeaponInfo->useRunPosition;
    useNewFovOnRunThirdPerson = thirdPersonWeaponInfo->useNewFovOnRun;
    useNewFovOnRunFirstPerson = firstPersonWeaponInfo->useNewFovOnRun;
    // Only the third-person record decides on the rotation point, and with it which head look
    // target is taken.
    usingWeaponRotationPoint = thirdPersonWeaponInfo->useWeaponRotationPoint;
    currentHeadLookTarget =
        usingWeaponRotationPoint ? thirdPersonWeaponInfo->weaponRotationPointHeadLookTarget : headLookTarget;
}

// The layout in force.

bool IKWeaponSystem::firstPersonActive() const { return weaponsManager && weaponsManager->isFirstPersonActive(); }

// Returns the shared record itself, not a copy: although the method is const, writing through the
// result changes the weapon's data.
IKWeaponInfo& IKWeaponSystem::viewInfo(bool firstPerson) const {
    return firstPerson ? *firstPersonWeaponInfo : *thirdPersonWeaponInfo;
}

// The side comes from this weapon's own flag and the view from the caller, so the third-person
// record with usingRightHandDualWeapon set gives that record's right-hand layout.
dualWeaponInfo& IKWeaponSystem::dualLayout(IKWeaponInfo& view) const {
    return usingRightHandDualWeapon ? view.rightHandDualWeaopnInfo : view.leftHandDualWeaponInfo;
}

// One of a pair gives just its side's first hand, whatever its usedToDrawWeapon says, and that
// entry must exist. Otherwise the result holds the marked hands in handsInfo order, and may be
// empty.
List<Shared<IKWeaponsPosition>> IKWeaponSystem::drawingHands() const {
    if (isUsingDualWeapon() && !usingWeaponAsOneHandWield) return {dualLayout(*thirdPersonWeaponInfo).handsInfo[0]};
    List<Shared<IKWeaponsPosition>> hands;
    for (const auto& hand : thirdPersonWeaponInfo->handsInfo)
        if (hand->usedToDrawWeapon) hands.add(hand);
    return hands;
}

// Takes the marker's local pose as it stands at the call, so the marker must not be null.
void IKWeaponSystem::aimAt(Ref<Transform> marker) {
    weaponPositionTarget = marker->localPosition();
    weaponRotationTarget = marker->localRotation();
}

// The share of a movement that this frame covers: a 0.02 s frame of a 0.5 s movement gives 0.04,
// so 25 such frames complete it. A duration of zero or less gives infinity, which finishes the
// movement in one step. The result isn't capped at 1.
float IKWeaponSystem::stride(float duration) { return duration > 0 ? Clock::frameTime() / duration : infinity; }

// One metre at 2 m/s takes 0.5 s. A speed of zero or less gives 0 instead of dividing, and stride
// turns that into an immediate arrival rather than a movement that never ends.
float IKWeaponSystem::travelTime(float metres, float speed) { return speed > 0 ? metres / speed : 0; }

// Queries.

bool IKWeaponSystem::weaponCanFire() const { return !(surfaceDetected && weaponSystemManager->aimingInThirdPerson); }

// This and getWeaponSystemName pass the question on to weaponSystemManager, which must be linked
// by then.
int IKWeaponSystem::getWeaponSystemKeyNumber() const { return weaponSystemManager->getWeaponNumberKey(); }

std::string IKWeaponSystem::getWeaponSystemName() const { return weaponSystemManager->getWeaponSystemName(); }

bool IKWeaponSystem::weaponUseJumpPositions() const { return viewInfo(firstPersonActive()).useJumpPositions; }

bool IKWeaponSystem::isHideCursorOnAimingEnabled() const { return viewInfo(firstPersonActive()).hideCursorOnAming; }

void IKWeaponSystem::enableOrDisableWeaponMesh(bool state) {
    // A weapon without a mesh is left alone.
    if (const Ref<SceneObject> mesh = weaponSystemManager->weaponSettings.weaponMesh) mesh->setActive(state);
}

// Steps that every movement shares.

void IKWeaponSystem::stopWeaponMovement() {
    // A stopped routine doesn't reach its own closing steps, so the flags it would have left set
    // are cleared by hand below.
    weaponMovement.stop();
    if (resetingWeaponSwayValue) {
        swayValueRoutine.stop();
        resetingWeaponSwayValue = false;
    }
    weaponOnRecoil = false;
    // Only the reload movement sets it, and no movement outlives this: left set, it would keep aiming refused.
    reloadingWeapon = false;
}

// Stops a running return and clears its flag before starting anew, so that two returns never
// overlap and the new one starts with the flag down.
void IKWeaponSystem::resetSwayValue() {
    swayValueRoutine.stop();
    resetingWeaponSwayValue = false;
    restart(swayValueRoutine, resetSwayValueRoutine());
}

// Tells the manager only about states this weapon is in. It has to run before
// disableOtherWeaponsStates when both are used, since that one clears playerRunning and
// cursorHidden, which are tested here.
void IKWeaponSystem::resetOtherWeaponsStates() {
    if (jumpingOnProcess) weaponsManager->disableWeaponJumpState();
    if (playerRunning) weaponsManager->resetPlayerRunningState();
    jumpingOnProcess = false;
    if (cursorHidden) weaponsManager->enableOrDisableGeneralWeaponCursor(true);
}

// Clears this weapon's own flags without telling the manager; the cursor itself isn't shown again
// here.
void IKWeaponSystem::disableOtherWeaponsStates() {
    surfaceDetected = weaponInRunPosition = playerRunning = false;
    // With the run flags down, the walking sway is the one that fits.
    setCurrentSwayInfo(true);
    cursorHidden = meleeAtacking = false;
}

void IKWeaponSystem::setPlayerControllerMovementValues() {
    // A weapon neither aimed nor carried has no say in the character's speed, so the original
    // values come back.
    if (!aiming && !carrying) {
        weaponsManager->setPlayerControllerMovementOriginalValues();
        return;
    }
    const IKWeaponInfo& view = viewInfo(firstPersonActive());
    // Copied from the active view at each call, so a change of view takes effect only when this
    // runs again.
    useNewCarrySpeed = view.useNewCarrySpeed;
    newCarrySpeed = view.newCarrySpeed;
    useNewAimSpeed = view.useNewAimSpeed;
    newAimSpeed = view.newAimSpeed;
    canRunWhileCarrying = view.canRunWhileCarrying;
    canRunWhileAiming = view.canRunWhileAiming;
    if (aiming)
        weaponsManager->setPlayerControllerMovementValues(useNewAimSpeed, newAimSpeed);
    else
        weaponsManager->setPlayerControllerMovementValues(useNewCarrySpeed, newCarrySpeed);
    // Aiming wins over carrying, for the speed above as for running: with both flags set,
    // canRunWhileAiming decides.
    weaponsManager->setPlayerControllerCanRunValue(aiming ? canRunWhileAiming : canRunWhileCarrying);
}

// Picks one of four settings by active view and by walking or running. The view is asked of the
// manager here, not taken from the caller.
void IKWeaponSystem::setCurrentSwayInfo(bool walk) {
    const bool firstPerson = firstPersonActive();
    const weaponSwayInfo& chosen = firstPerson ? (walk ? firstPersonSwayInfo : runFirstPersonSwayInfo)
                                               : (walk ? thirdPersonSwayInfo : runThirdPersonSwayInfo);
    currentlyUsingSway = chosen.useSway;
    // Settings with sway switched off don't replace the current ones. If walking sways and running
    // doesn't, a run leaves the walking values in currentSwayInfo and only currentlyUsingSway
    // drops to false.
    if (chosen.useSway) currentSwayInfo = chosen;
}

// The weapon cursor, hidden while the weapon is blocked or runs when its view says so.

void IKWeaponSystem::showCursorUnless(bool hidden) {
    // cursorHidden remembers that this weapon hid the cursor, which lets resetOtherWeaponsStates
    // show it again.
    weaponsManager->enableOrDisableGeneralWeaponCursor(!hidden);
    cursorHidden = hidden;
}

void IKWeaponSystem::setWeaponRegularCursorState(bool firstPersonActive) {
    if (!firstPersonActive) {
        // Without hideCursorOnCollision the cursor is simply switched on and cursorHidden keeps
        // its value.
        if (thirdPersonWeaponInfo->hideCursorOnCollision)
            showCursorUnless(surfaceDetected);
        else
            weaponsManager->enableOrDisableGeneralWeaponCursor(true);
        // Follows surfaceDetected whether or not the cursor hides, in line with weaponCanFire,
        // which refuses a blocked weapon aimed in third person.
        weaponsManager->enableOrDisableWeaponCursorUnableToShoot(surfaceDetected);
        return;
    }
    // A pair keeps its cursor until both of its weapons are blocked.
    if (isUsingDualWeapon() && surfaceDetected && !bothDualWeaponsBlocked()) return;
    // Reached by a single weapon, by an unblocked half of a pair, and by a blocked half once the
    // other is blocked too. The unblocked half therefore shows the cursor again.
    if (firstPersonWeaponInfo->hideCursorOnCollision)
        showCursorUnless(surfaceDetected);
    else
        weaponsManager->enableOrDisableGeneralWeaponCursor(true);
}

// A missing weapon on either side counts as not blocked, so the cursor is then left as it is.
bool IKWeaponSystem::bothDualWeaponsBlocked() const {
    const Ref<IKWeaponSystem> right = weaponsManager->currentRightIKWeapon;
    const Ref<IKWeaponSystem> left = weaponsManager->currentLeftIkWeapon;
    return right && left && right->surfaceDetected && left->surfaceDetected;
}

void IKWeaponSystem::checkCursorState(bool firstPersonActive) {
    // When the view doesn't hide the cursor on a run, its state is left untouched rather than
    // forced on.
    if (viewInfo(firstPersonActive).hideCursorOnRun) showCursorUnless(weaponInRunPosition);
    // Either view's useSwayInfo is enough to refresh the choice. The argument asks for walking
    // sway, so a weapon in its run pose passes false and gets the running settings.
    if (thirdPersonWeaponInfo->useSwayInfo || firstPersonWeaponInfo->useSwayInfo)
        setCurrentSwayInfo(!weaponInRunPosition);
}

} // namespace game
