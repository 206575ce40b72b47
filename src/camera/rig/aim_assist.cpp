// Locking on to a target, marking it and changing it.

#include "camera/rig/player_camera.h"
#include "hud/outline_object_system.h"

namespace game {

// rig::AimAssistSettings; whether and at what the camera looks.
CONCERN(playerCamera,
        FIELDS(lookAtTargetEnabled, canActivateLookAtTargetEnabled, lookAtTargetTransform, (lookAtTargetSpeed, "", 0),
               (lookCloserAtTargetSpeed, "", 0), (lookAtTargetSpeed2_5dView, "", 0), activeLookAtTargetOnLockedCamera,
               canActiveLookAtTargetOnLockedCamera, useTimeToStopAimAssist, (timeToStopAimAssist, "s", 0),
               useTimeToStopAimAssistLockedCamera, (timeToStopAimAssistLockedCamera, "s", 0),
               canChangeTargetToLookWithCameraAxis, (minimumCameraDragToChangeTargetToLook, "", 0),
               (waitTimeToNextChangeTargetToLook, "s", 0), useOnlyHorizontalCameraDragValue, useLookTargetIcon,
               lookAtTargetIcon, useObjectToGrabFoundShader, objectToGrabFoundShader, (shaderOutlineWidth, "", 0),
               shaderOutlineColor),
        STATE(lookingAtTarget, lookingAtPoint, lookingAtFixedTarget, lookintAtTargetByInput,
              searchingToTargetOnLockedCamera, targetToLook, (currentLockedCameraAngle, "degrees"),
              currentAxisValuesMagnitude),
        METHODS(setLookAtTargetStateInput, inputLookAtTarget, setLookAtTargetOnLockedCameraState,
                checkChangeCurrentTargetToLook, lookAtTarget, checkTargetToLookShader, setTargetToLook,
                setLookAtTargetEnabledState, setLookAtTargetSpeedValue, setOriginallookAtTargetSpeedValue));

// The one switch that the manual, cycling, flicking and time-out paths all go through. Starting in
// a free camera goes to startFreeAssist; everything else, including a release in a free camera,
// goes to updateFixedTarget. It does nothing while lookAtTargetEnabled is false, not even a
// release.
void playerCamera::setLookAtTargetState(bool state, Ref<Transform> objectToLook) {
    if (!lookAtTargetEnabled) return;
    lookAtTargetTransform->setRotation(Quat::look(mainCamera->object->forward(), object->up()));
    lookingAtTarget = state;
    // Every accepted call restarts the clock that checkAssistTimeOuts reads, so changing target
    // also buys more time.
    lastTimeAimAsisst = Clock::now();
    if (!state) searchingToTargetOnLockedCamera = false;

    lookingAtPoint = state && !isCameraTypeFree();
    // Starting in a free camera leaves this flag alone; setLookAtTargetStateManual sets it
    // afterwards.
    if (!state || !isCameraTypeFree()) lookintAtTargetByInput = state;
    if (state && isCameraTypeFree())
        startFreeAssist(objectToLook);
    else
        updateFixedTarget(objectToLook);

    // Tests the member and not the argument, because either branch above may have found no target
    // and ended the look again.
    if (!lookingAtTarget)
        setMaxDistanceToCameraCenter(originalUsemaxDistanceToCameraCenterValue, originalMaxDistanceToCameraCenterValue);
    if (useLookTargetIcon) lookAtTargetIcon->setActive(lookingAtTarget);
}

void playerCamera::startFreeAssist(Ref<Transform> objectToLook) {
    if (objectToLook) {
        targetToLook = objectToLook;
        checkTargetToLookShader(targetToLook);
    } else if (!getClosestTargetToLook()) {
        // This nested call passes false and so takes the other branch, which keeps the recursion
        // one level deep.
        setLookAtTargetState(false, nullptr);
        dropTarget();
    }
}

/// In a locked camera the cursor goes to the target, since the camera cannot.
void playerCamera::updateFixedTarget(Ref<Transform> objectToLook) {
    lookingAtFixedTarget = false;
    checkTargetToLookShader(nullptr);
    const bool searching = searchingToTargetOnLockedCamera || activeLookAtTargetOnLockedCamera;
    // A target survives only when the look goes on and no search is under way.
    if (searching || !lookingAtTarget) targetToLook = nullptr;
    if (!searching) return;

    if (currentLockedCameraAxisInfo && currentLockedCameraAxisInfo->useAimAssist) {
        if (objectToLook) {
            checkTargetToLookShader(objectToLook);
            // The outline is looked up on the whole object, while the aim goes to the point
            // aimPointOf picks on it.
            targetToLook = aimPointOf(objectToLook);
        }
        // A search that succeeds has to leave targetToLook set, because the cursor is placed on it
        // just below.
        if (objectToLook || getClosestTargetToLookOnLockedCamera()) {
            lookingAtFixedTarget = activeLookAtTargetOnLockedCamera;
            if (lookingAtFixedTarget) lookingAtPoint = false;
            if (currentLockedCameraCursor) placeIcon(currentLockedCameraCursor, targetToLook->position());
            return;
        }
        // Clears the request as it reads it, so one failed attempt ends the whole look instead of
        // falling back to a point.
        if (std::exchange(activeLookAtTargetOnLockedCamera, false)) {
            lookingAtTarget = lookingAtPoint = lookintAtTargetByInput = false;
            return;
        }
    }
    // Searching goes on without a target, either because none was found or because this camera
    // offers no aim assist: the look follows a point instead.
    lookingAtPoint = true;
}

void playerCamera::dropTarget() {
    targetToLook = nullptr;
    checkTargetToLookShader(nullptr);
}

// During a search on a locked camera the argument is ignored, and each request moves on to the
// next target.
void playerCamera::setLookAtTargetStateInput(bool state) {
    if (searchingToTargetOnLockedCamera)
        cycleTargets();
    else
        setLookAtTargetStateManual(state, nullptr);
}

void playerCamera::setLookAtTargetStateManual(bool state, Ref<Transform> objectToLook) {
    setLookAtTargetState(state, objectToLook);
    // Set last, since setLookAtTargetState writes the flag too. It stays false if no target was
    // found and the look ended at once.
    lookintAtTargetByInput = state && lookingAtTarget;
}

void playerCamera::inputLookAtTarget() {
    if (!lookAtTargetEnabled || !canActivateLookAtTargetEnabled || !cameraCanBeUsed) return;
    if (isCameraTypeFree())
        setLookAtTargetStateInput(!lookingAtTarget);
    else if (searchingToTargetOnLockedCamera)
        cycleTargets();
}

void playerCamera::cycleTargets() {
    List<Ref<Transform>>& targets = targetsListToLookTransform;
    // Targets destroyed since the list was filled are dropped first, or the index could stop on an
    // empty entry.
    targets.removeWhere([](Ref<Transform> target) { return !target; });
    // With three targets, index 2 becomes 3 and wraps to 0. An empty list also gives 0, and the
    // null target then leaves the choice to setLookAtTargetState.
    if (++currentTargetToLookIndex >= targets.size()) currentTargetToLookIndex = 0;
    const Ref<Transform> next = targets.empty() ? nullptr : targets[currentTargetToLookIndex];
    if (next) debugPrint("next target is " + next->name());
    setLookAtTargetState(true, next);
}

// Changes target once per drag. With a minimum of 0.4, an input of (0.3, 0.4) has length 0.5 and
// switches; holding it does nothing more. The next change needs the input to fall below atRest
// after the waiting time has passed.
void playerCamera::checkChangeCurrentTargetToLook() {
    if (!canChangeTargetToLookWithCameraAxis || !cameraCanBeUsed) return;
    constexpr float atRest = 0.09f;
    axisValues = lookInput();
    currentAxisValuesMagnitude = axisValues.length();
    if (selectingTargetToLookWithMouseActive) {
        if (currentAxisValuesMagnitude < atRest &&
            Clock::now() > lastTimeChangeCurrentTargetToLook + waitTimeToNextChangeTargetToLook)
            selectingTargetToLookWithMouseActive = false;
    } else if (currentAxisValuesMagnitude > minimumCameraDragToChangeTargetToLook) {
        flickToTarget();
        selectingTargetToLookWithMouseActive = true;
    }
}

void playerCamera::flickToTarget() {
    const Ref<Transform> next = targetInDirection(axisValues);
    if (!next) {
        setLookAtTargetState(true, nullptr);
        return;
    }
    // Keeps the index on the chosen target, so that cycleTargets carries on from here.
    currentTargetToLookIndex = targetsListToLookTransform.indexOf(next);
    // The outline belongs on the whole target, not on its aim point.
    checkTargetToLookShader(next);
    // setLookAtTargetState would look for an outline under the aim point and replace the one just
    // set; the pause turns that call into a no-op.
    pauseOutlineShaderChecking = true;
    setLookAtTargetState(true, aimPointOf(next));
    pauseOutlineShaderChecking = false;
    lastTimeChangeCurrentTargetToLook = Clock::now();
}

void playerCamera::lookAtTarget() {
    if (!targetToLook && !lookingAtPoint) {
        setLookAtTargetState(false, nullptr);
        return;
    }
    const Vec3 lookTargetPosition = lookingAtPoint ? pointTargetPosition : targetToLook->position();
    // For a target, the aim line starts beside the pivot, where the camera sits: an offset of
    // (0.5, 0.2, -3) becomes (0.5, 0.2, 0). A point is aimed at from the pivot itself.
    const Vec3 shoulder = lookingAtPoint ? Vec3::zero : currentState.camPositionOffset.withZ(0);
    lookAtTargetTransform->setPosition(pivotCameraTransform->position() +
                                       pivotCameraTransform->directionToWorld(shoulder));
    lookAtTargetTransform->lookAt(lookTargetPosition, object->up());
    Rotate(lookAtTargetTransform->forward());
    if (useLookTargetIcon && isOnScreen(lookTargetPosition))
        placeIcon(lookAtTargetIconRectTransform, lookTargetPosition);
}

// A look not started by input ends entirely when its time is up. One started by input has a limit
// only in a locked camera, and there it loses its target and outline while lookingAtTarget stays
// set.
void playerCamera::checkAssistTimeOuts() {
    const float elapsed = Clock::now() - lastTimeAimAsisst;
    if (!lookintAtTargetByInput) {
        if (useTimeToStopAimAssist && elapsed > timeToStopAimAssist) setLookAtTargetState(false, nullptr);
    } else if (!isCameraTypeFree() && useTimeToStopAimAssistLockedCamera && elapsed > timeToStopAimAssistLockedCamera) {
        dropTarget();
    }
}

void playerCamera::checkTargetToLookShader(Ref<Transform> newObjectFound) {
    if (pauseOutlineShaderChecking || !useObjectToGrabFoundShader) return;
    const auto outline = [&](bool state) {
        if (currentOutlineObjectSystem)
            currentOutlineObjectSystem->setOutlineState(state, objectToGrabFoundShader, shaderOutlineWidth,
                                                        shaderOutlineColor, playerControllerManager);
    };
    // The lambda reads the member at each call, so this one clears the old outline and the one
    // after the assignment lights the new. Assigning first would leave the old object outlined.
    outline(false);
    currentOutlineObjectSystem = newObjectFound ? newObjectFound->getInChildren<outlineObjectSystem>() : nullptr;
    outline(true);
}

void playerCamera::setLookAtTargetEnabledStateDuration(bool stateNow, float duration, bool nextState) {
    lookAtTargetEnabled = stateNow;
    // A second call replaces the pending one, so only the latest nextState takes effect.
    restart(lookAtTargetEnabledRoutine, enableAssistAfter(duration, nextState));
}

Sequence playerCamera::enableAssistAfter(float duration, bool enabled) {
    co_await seconds(duration);
    lookAtTargetEnabled = true; // Or it would not even end.
    setLookAtTargetStateInput(false);
    lookAtTargetEnabled = enabled;
    if (enabled) setOriginallookAtTargetSpeedValue();
}

void playerCamera::setMaxDistanceToCameraCenter(bool useMaxDistance, float maxDistance) {
    useMaxDistanceToCameraCenter = useMaxDistance;
    maxDistanceToCameraCenter = maxDistance;
}

} // namespace game
