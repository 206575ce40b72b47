// Selecting and blending the named framings.

#include "camera/rig/limits.h"
#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "hud/state_icons/character_state_icon_system.h"
#include "powers/grab/grab_objects.h"

namespace game {

// rig::StateSettings; the state in use, the one blended toward, and the view.
CONCERN(playerCamera,
        FIELDS(playerCameraStates, currentStateName, defaultThirdPersonStateName, defaultFirstPersonStateName,
               defaultThirdPersonCrouchStateName, defaultFirstPersonCrouchStateName,
               defaultThirdPersonAimRightStateName, defaultThirdPersonAimLeftStateName, defaultMoveCameraAwayStateName,
               defaultLockedCameraStateName, (smoothBetweenState, "", 0, 1), changeCameraViewEnabled,
               useEventOnThirdFirstPersonViewChange, setThirdPersonEvent, setFirstPersonEvent,
               moveCameraPositionWithMouseWheelActive, (moveCameraPositionBackwardWithMouseWheelSpeed, "m", 0),
               (moveCameraPositionForwardWithMouseWheelSpeed, "m", 0), (minDistanceToChangeToFirstPerson, "m", 0),
               (maxExtraDistanceOnThirdPerson, "m", 0), useCameraMouseWheelStates, cameraMouseWheelStatesList),
        STATE(defaultStateName, currentState, lerpState, firstPersonActive, aimingInThirdPerson, moveAwayActive,
              currentMouseWheelStateIndex),
        METHODS(setCameraState, resetCurrentCameraStateAtOnce, configureCameraAndPivotPositionAtOnce,
                resetMainCameraTransformLocalPosition, resetPivotCameraTransformLocalPosition,
                activateFirstPersonCamera, deactivateFirstPersonCamera, updatePlayerStatesToView,
                enableOrDisableChangeCameraView, activateAiming, deactivateAiming, changeAimSide, crouch,
                moveAwayCamera, inputMoveCamerAway, inputMoveCameraCloserOrFartherFromPlayer),
        OVERLOAD(changeCameraToThirdOrFirstView, void), OVERLOAD(changeCameraToThirdOrFirstView, bool));

// Searches from the end, so when two states share a name the later one wins. Gives -1 when no
// state has the name or the list is empty, and callers must test for that before indexing.
int playerCamera::lastStateNamed(const std::string& stateName) const {
    int index = playerCameraStates.size() - 1;
    while (index >= 0 && playerCameraStates[index].Name != stateName)
        --index;
    return index;
}

// Reads `firstPersonActive` at the moment of the call, so a change of view must set that flag
// before it asks for a name here.
const std::string& playerCamera::standingStateName() const {
    return firstPersonActive ? defaultFirstPersonStateName : defaultThirdPersonStateName;
}

const std::string& playerCamera::crouchingStateName() const {
    return firstPersonActive ? defaultFirstPersonCrouchStateName : defaultThirdPersonCrouchStateName;
}

// Selects a framing by making it the blend target: `lerpState` takes all its values at once, while
// `currentState` is not touched here and so the view does not jump. A name that is not in the list
// leaves the target and `currentStateName` as they were, and the field of view is then checked
// against the old target.
void playerCamera::setCameraState(const std::string& stateName) {
    if (const int index = lastStateNamed(stateName); index >= 0) {
        slerpCameraStateAtOnce(lerpState, playerCameraStates[index]);
        currentStateName = stateName;
        // This has to follow the copy into `lerpState`, since the bands are marked by the distance
        // that the new state brings.
        if (moveCameraPositionWithMouseWheelActive && useCameraMouseWheelStates) markMouseWheelStates();
    }

    // An equal field of view is not enough to stop here. A change still under way may be passing
    // through this very value toward another one, and it has to be redirected.
    if (mainCamera->fieldOfView == lerpState.initialFovValue && !fieldOfViewChanging) return;
    // One change: a zoom ends toward the new state's field of view, not toward that of the state being left.
    if (usingZoomOn)
        zoomToward(false, lerpState.initialFovValue);
    else
        setMainCameraFov(lerpState.initialFovValue, lerpState.fovTransitionSpeed);
}

// Moves `to` by the share `time` of the way to `from`. Only the offsets and pitch limits blend:
// with a share of 0.1, a camera z of -1 heading for -3 becomes -1.2. The name, the field of view
// values and the designed offset are taken over whole at any share, so they already belong to the
// new state while the position is still on its way.
void playerCamera::slerpCameraState(cameraStateInfo& to, const cameraStateInfo& from, float time) {
    to.Name = from.Name;
    to.camPositionOffset = lerp(to.camPositionOffset, from.camPositionOffset, time);
    to.pivotPositionOffset = lerp(to.pivotPositionOffset, from.pivotPositionOffset, time);
    to.pivotParentPossitionOffset = lerp(to.pivotParentPossitionOffset, from.pivotParentPossitionOffset, time);
    to.yLimits = lerp(to.yLimits, from.yLimits, time);
    to.initialFovValue = from.initialFovValue;
    to.fovTransitionSpeed = from.fovTransitionSpeed;
    to.maxFovValue = from.maxFovValue;
    to.minFovValue = from.minFovValue;
    to.originalCamPositionOffset = from.originalCamPositionOffset;
}

void playerCamera::slerpCameraStateAtOnce(cameraStateInfo& to, const cameraStateInfo& from) {
    slerpCameraState(to, from, 1);
}

// Moves only the blend target. The listed states keep their own offsets, so the next
// `setCameraState` that finds its name replaces what is set here.
void playerCamera::configureCurrentLerpState(Vec3 pivotOffset, Vec3 cameraOffset) {
    lerpState.pivotPositionOffset = pivotOffset;
    lerpState.camPositionOffset = cameraOffset;
}

// Places the transforms where the blend stands now, from `currentState`. The two resets below use
// `lerpState` instead and so go straight to where the blend will end.
void playerCamera::configureCameraAndPivotPositionAtOnce() {
    pivotCameraTransform->setLocalPosition(currentState.pivotPositionOffset);
    mainCameraTransform->setLocalPosition(currentState.camPositionOffset);
}

void playerCamera::resetMainCameraTransformLocalPosition() {
    mainCameraTransform->setLocalPosition(lerpState.camPositionOffset);
}

void playerCamera::resetPivotCameraTransformLocalPosition() {
    pivotCameraTransform->setLocalPosition(lerpState.pivotPositionOffset);
}

// Asking for the view that is already active does nothing, which lets callers such as the scroll
// input repeat the request on every notch. The overload without an argument is a toggle and would
// flip the view each time.
void playerCamera::changeCameraToThirdOrFirstView(bool firstPerson) {
    if (firstPerson != firstPersonActive) changeCameraToThirdOrFirstView();
}

void playerCamera::changeCameraToThirdOrFirstView() { powersManager->changeCameraToThirdOrFirstView(); }

// The flag comes first because both name getters read it; set later, it would select the third
// person framing. Moving away belongs to third person, so it is given up here, and the next
// move-away input then starts from off.
void playerCamera::activateFirstPersonCamera() {
    firstPersonActive = true;
    setCameraState(crouching ? crouchingStateName() : standingStateName());
    moveAwayActive = false;
    updatePlayerStatesToView();
}

void playerCamera::deactivateFirstPersonCamera() {
    firstPersonActive = false;
    setCameraState(crouching ? crouchingStateName() : standingStateName());
    updatePlayerStatesToView();
}

// Brings the player's other parts in line with `firstPersonActive`, which must be set before the
// call. The icons and the grabbed object are optional and skipped when absent, but the player
// controller is required. The event comes last, so its listeners find the controller's flag and
// the character's mesh already switched.
void playerCamera::updatePlayerStatesToView() {
    if (!playerControllerManager) findCollaborators(); // An authoring call comes before the rig is created.
    playerControllerManager->checkAnimatorIsEnabled(firstPersonActive);
    if (characterStateIconManager) characterStateIconManager->checkCharacterStateIconForViewChange();
    playerControllerManager->setFootStepManagerState(firstPersonActive);
    if (grabObjectsManager) grabObjectsManager->checkPhysicalObjectGrabbedPosition(firstPersonActive);
    playerControllerManager->firstPersonActive = firstPersonActive;
    playerControllerManager->setCharacterMeshSceneObjectState(!firstPersonActive);
    if (useEventOnThirdFirstPersonViewChange) (firstPersonActive ? setFirstPersonEvent : setThirdPersonEvent)();
}

// The side matters only to the free camera. A locked one has a single framing for aiming and for
// not aiming, so it selects the same state in both cases. Calibrating here makes the way the phone
// is held at this moment the reference for tilt aiming.
void playerCamera::activateAiming(otherPowers::sideToAim side) {
    aimingInThirdPerson = true;
    if (isCameraTypeFree())
        changeAimSide(static_cast<int>(side));
    else
        setCameraState(defaultLockedCameraStateName);
    calibrateAccelerometer();
    moveAwayActive = false;
}

void playerCamera::deactivateAiming() {
    aimingInThirdPerson = false;
    setCameraState(isCameraTypeFree() ? defaultThirdPersonStateName : defaultLockedCameraStateName);
}

// The value 1 means right, and every other value means left.
void playerCamera::changeAimSide(int value) {
    setCameraState(value == 1 ? defaultThirdPersonAimRightStateName : defaultThirdPersonAimLeftStateName);
}

// A locked camera keeps its framing, but the flag is recorded all the same, so that a later switch
// between first and third person picks the crouching or standing state correctly.
void playerCamera::crouch(bool isCrouching) {
    if (isCameraTypeFree()) setCameraState(isCrouching ? crouchingStateName() : standingStateName());
    if (isCrouching) moveAwayActive = false;
    crouching = isCrouching;
}

void playerCamera::inputMoveCamerAway() {
    if (cameraCanBeUsed && settings.moveAwayCameraEnabled) moveAwayCamera();
}

void playerCamera::moveAwayCamera() {
    if (!isCameraTypeFree() || aimingInThirdPerson || firstPersonActive) return;
    if (playerControllerManager->zeroGravityModeOn) return;
    // Moving away is done standing, so a crouching player is asked to change posture first. The
    // flag is then read again, because the controller may have refused, and in that case the
    // framing stays as it is.
    if (playerControllerManager->crouching) playerControllerManager->crouch();
    if (playerControllerManager->crouching) return; // No room to stand up.

    moveAwayActive = !moveAwayActive;
    setCameraState(moveAwayActive ? defaultMoveCameraAwayStateName : defaultThirdPersonStateName);
}

// `movingDirection` true means farther. The camera sits behind the pivot at a negative z, so
// farther lowers z and closer raises it toward 0. Only `lerpState` is changed, which lets the
// camera ease to the new distance and leaves the listed state untouched.
void playerCamera::inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection) {
    if (!moveCameraPositionWithMouseWheelActive || !isCameraTypeFree() || !cameraCanBeUsed) return;
    // A held object either blocks the scrolling altogether or is dropped before the camera moves.
    if (grabObjectsManager && grabObjectsManager->isGrabbedObject()) {
        if (grabObjectsManager->isPauseCameraMouseWheelWhileObjectGrabbedActive()) return;
        grabObjectsManager->dropObject();
    }

    const float notch =
        movingDirection ? -moveCameraPositionBackwardWithMouseWheelSpeed : moveCameraPositionForwardWithMouseWheelSpeed;
    // One notch closer gives up all the extra distance.
    const float extra = movingDirection || useCameraMouseWheelStates ? maxExtraDistanceOnThirdPerson : 0;
    // With a designed z of -3, 1 m extra and 0.3 m a notch, scrolling back from -3.9 gives -4.2,
    // held at -4. One notch closer from there, without bands, gives -3.7, held at -3. The upper
    // bound of 0 keeps the camera from passing the pivot.
    const float z = clamp(lerpState.camPositionOffset.z + notch, lerpState.originalCamPositionOffset.z - extra, 0);
    lerpState.camPositionOffset.z = z;

    if (useCameraMouseWheelStates)
        scrollThroughStates(-z);
    else if (movingDirection)
        changeCameraToThirdOrFirstView(false);
    else if (-z <= minDistanceToChangeToFirstPerson)
        changeCameraToThirdOrFirstView(true);
}

// Takes the distance as a positive number and makes at most one change of band per notch. A band
// that holds the distance but is not yet current is entered. One that is already current may hand
// over to its neighbour once its minimum distance is reached. Without a neighbour on that side,
// nothing changes.
void playerCamera::scrollThroughStates(float cameraDistance) {
    for (int i = 0; i < cameraMouseWheelStatesList.size(); ++i) {
        cameraMouseWheelStates& band = cameraMouseWheelStatesList[i];
        if (!isWithin(cameraDistance, band.cameraDistanceRange)) {
            band.isCurrentCameraState = false;
            continue;
        }
        if (!band.isCurrentCameraState) {
            updateCurrentMousWheelCameraState(i);
            return;
        }
        const int neighbour = band.changeToAboveCameraState ? i - 1 : i + 1;
        if (band.changeCameraIfDistanceChanged && cameraDistance >= band.minCameraDistanceToChange &&
            cameraMouseWheelStatesList.hasIndex(neighbour)) {
            updateCurrentMousWheelCameraState(neighbour);
            // Cleared after the neighbour is entered, not before: entering it may select a state,
            // and that marks the bands afresh by distance, which could mark this one again.
            cameraMouseWheelStatesList[i].isCurrentCameraState = false;
            return;
        }
    }
}

// Coming from a higher index counts as from below: going from band 2 to 1 calls the from-below
// event, and from 0 to 1 the from-above one. The band is copied and the direction settled first,
// because the event and `setCameraState` can change the list's flags and the current index before
// this is done.
void playerCamera::updateCurrentMousWheelCameraState(int index) {
    const cameraMouseWheelStates band = cameraMouseWheelStatesList[index];
    const bool fromBelow = index < currentMouseWheelStateIndex;
    (fromBelow ? band.eventFromBelowCameraState : band.eventFromAboveCameraState)();
    if (fromBelow ? band.changeCameraFromBelowStateWithName : band.changeCameraFromAboveStateWithName)
        setCameraState(band.Name);
    cameraMouseWheelStatesList[index].isCurrentCameraState = true;
    currentMouseWheelStateIndex = index;
}

// Makes the flags agree with a newly selected state, so that the next notch does not take the band
// it is already in for a new one and call its event. Where bands overlap, several are marked and
// the index goes to the last; where none fits, the index stays.
void playerCamera::markMouseWheelStates() {
    for (int i = 0; i < cameraMouseWheelStatesList.size(); ++i) {
        cameraMouseWheelStates& band = cameraMouseWheelStatesList[i];
        band.isCurrentCameraState = isWithin(std::abs(lerpState.camPositionOffset.z), band.cameraDistanceRange);
        if (band.isCurrentCameraState) currentMouseWheelStateIndex = i;
    }
}

} // namespace game
