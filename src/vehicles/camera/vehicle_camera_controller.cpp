/*
 * Starts the camera rig, runs its frame and takes in its driver, boosts and shakes. At start each
 * state's rest distance is measured and the first state is made current. Each frame the rig moves
 * to the vehicle, and during a ride the look input or the vehicle's heading turns the view; the
 * boost distance is stepped last. Boosting only sets flags that the frame works off by changing
 * originalCameraDistance. getPlayer has to come before a ride, because the player's camera and
 * motor are found there.
 */
#include "vehicles/camera/vehicle_camera_controller.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/krv_utils.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "vehicles/camera/vehicle_camera_shake.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

// The smooth rotation entries, such as useSmoothCameraRotation, are inherited members and not
// declared in the class itself. The handle of the running change of state, moveCamera, is left out
// of the lists.
COMPONENT(vehicleCameraController,
          FIELDS(rotationSpeed, (clipCastRadius, "m", 0), (backClipSpeed, "s", 0), (maximumBoostDistance, "m", 0),
                 (cameraBoostSpeed, "m/s", 0), (smoothBetweenState, "/s", 0), defaultStateName, currentStateName,
                 vehicleCameraStates, shakeSettings, (gizmoRadius, "m", 0), showGizmo, labelGizmoColor, vehicle, layer,
                 cameraChangeEnabled, rotationDamping, zoomEnabled, smoothTransitionsInNewCameraFov,
                 useSmoothCameraRotation, useSmoothCameraRotationThirdPerson,
                 smoothCameraRotationSpeedVerticalThirdPerson, smoothCameraRotationSpeedHorizontalThirdPerson,
                 useSmoothCameraRotationFirstPerson, smoothCameraRotationSpeedVerticalFirstPerson,
                 smoothCameraRotationSpeedHorizontalFirstPerson, showCameraDirectionGizmo, (gizmoArrowLenght, "m", 0),
                 (gizmoArrowLineLenght, "m", 0), (gizmoArrowAngle, "degrees"), showShakeSettings, IKDrivingManager,
                 weaponManager, hudManager, actionManager, gravityControl, mainRigidbody, shakingManager),
          STATE(cameraPaused, isFirstPerson, usingZoomOn, currentState, (currentCameraUpRotation, "degrees"),
                currentSmoothCameraRotationSpeedVertical, currentSmoothCameraRotationSpeedHorizontal,
                currentPivotRotation, drivingVehicle, (currentCameraDistance, "m"), (originalCameraDistance, "m"),
                (currentOriginalDistValue, "m"), cameraSpeed, originalRotationSpeed, (originalCameraFov, "degrees"),
                mouseAxis, (lookAngle, "degrees"), currentPivotPosition, nextPivotPositon, boosting, releaseCamera,
                pickCamera, followVehiclePosition, firstCameraEnabled, cameraStateIndex, player, playerManager,
                playerCameraManager, mainCamera, mainCameraTransform, axisValues, (fixedRotationAmount, "degrees"),
                vehicleSpeed, forwadDirection, (upRotationAmount, "degrees"), playerCameraIsLocked, isGamePaused,
                checkCameraShakeActive),
          METHODS(setCameraState, changeCameraPosition, inputChangeCamera, inputZoom, setZoom, disableZoom,
                  setFirstOrThirdPerson, setCameraPosition, checkCameraTranslation, moveAwayCamera,
                  setCheckCameraShakeActiveState, setDamageCameraShake, getPlayer,
                  adjustCameraToCurrentCollisionDistance, resetCameraRotation,
                  resetAxisCameraRotationToVehicleForwardDirection, setVehicleAndCameraParent, pauseOrPlayVehicleCamera,
                  startOrStopFollowVehiclePosition, drawGizmos));
// originalDist and originalPivotPosition count as state because takeStateMeasures overwrites them
// at start from the transforms.
RECORD(vehicleCameraController::vehicleCameraStateInfo,
       FIELDS(name, pivotTransform, cameraTransform, useRotationInput, (xLimits, "degrees"), (yLimits, "degrees"),
              useNewCameraFov, (newCameraFov, "degrees", 0, 180), enabled, firstPersonCamera, cameraFixed,
              turnsWithVehicle, smoothTransition, useIdentityRotation, canUnlockCursor, useCameraSteer, canUseZoom,
              (zoomSpeed, "degrees/s", 0), (zoomFovValue, "degrees", 0, 180), rotationSpeedZoomIn, showGizmo,
              gizmoColor, labelGizmoOffset, gizmoSettings),
       STATE((originalDist, "m"), originalPivotPosition));
RECORD(vehicleCameraController::shakeSettingsInfo,
       FIELDS(useDamageShake, sameValueBothViews, useDamageShakeInThirdPerson, thirdPersonDamageShake,
              useDamageShakeInFirstPerson, firstPersonDamageShake));

// Copies everything and then puts the drawing fields back to their defaults, so a new member is
// carried over without a change here, while a new drawing-only one has to be added below. The
// result is a separate value: later edits to the list reach currentState only when setCameraState
// runs again.
vehicleCameraController::vehicleCameraStateInfo vehicleCameraController::vehicleCameraStateInfo::playCopy() const {
    vehicleCameraStateInfo copy = *this;
    const vehicleCameraStateInfo blank;
    copy.showGizmo = blank.showGizmo;
    copy.gizmoColor = blank.gizmoColor;
    copy.labelGizmoOffset = blank.labelGizmoOffset;
    copy.gizmoSettings = blank.gizmoSettings;
    return copy;
}

void vehicleCameraController::onStart() {
    // Must come before setCameraState, which copies a state out of the list: measured later, the
    // copy would keep an originalDist of 0.
    takeStateMeasures();
    // Zoom and state changes restore the turn rate from this, so it is taken before the first state is set.
    originalRotationSpeed = rotationSpeed;
    // Without the state it starts in, the rig has no view to give: it only follows the vehicle.
    if (!vehicleCameraStates.any([&](const vehicleCameraStateInfo& state) { return state.name == currentStateName; })) {
        logWarning(fmt::format("WARNING: the vehicle camera {} has no state named \"{}\", and shows no view; set "
                               "currentStateName to one of vehicleCameraStates",
                               object->path(), currentStateName));
        return;
    }
    setCameraState(currentStateName);
    originalCameraDistance = currentState.cameraTransform->localPosition().length();
    if (weaponManager) weaponManager->getCameraInfo(currentState.cameraTransform, currentState.useRotationInput);
    if (gravityControl) gravityControl->pivot = currentState.pivotTransform;
}

// Every state needs both transforms, disabled ones too. The distance is the full length of the
// offset: a camera at (0, 3, -4) measures 5, and getting on then places it straight behind the
// pivot at (0, 0, -5).
void vehicleCameraController::takeStateMeasures() {
    for (int index = 0; index < vehicleCameraStates.size(); ++index) {
        vehicleCameraStateInfo& state = vehicleCameraStates[index];
        state.originalDist = state.cameraTransform->localPosition().length();
        state.originalPivotPosition = state.pivotTransform->localPosition();
    }
}

void vehicleCameraController::onFrame() {
    // Done with or without a driver, so the rig is already at the vehicle when someone gets on.
    // Only the position is taken; the heading is handled apart.
    if (followVehiclePosition && vehicle) object->setPosition(vehicle->position());
    if (drivingVehicle && hasView()) {
        // Refreshed only during a ride, which is enough for inputChangeCamera and inputZoom, as
        // they check drivingVehicle as well.
        isGamePaused = actionManager->input->gameCurrentlyPaused;
        if (!isGamePaused && !cameraPaused) {
            if (currentState.cameraFixed) {
                followFixedHeading();
            } else {
                mouseAxis = axisValues = actionManager->getPlayerMovementAxis("mouse");
                playerCameraIsLocked = playerCameraManager && !playerCameraManager->isCameraTypeFree();
                if (currentState.firstPersonCamera)
                    turnFirstPerson();
                else
                    turnThirdPerson();
                // Comes after the turn so that it overrides any rotation the turn gave the rig.
                if (currentState.useIdentityRotation || playerCameraIsLocked) object->setRotation(Quat::identity);
            }
        }
    }
    // Outside the pause checks, so the distance goes on moving while cameraPaused holds the view.
    updateBoostDistance();
}

// A boost has three phases: releaseCamera moves the camera out, then boosting alone holds it
// there, and pickCamera brings it back and ends the boost. With a rest distance of 6, a maximum of
// 2 and a speed of 4, the way out takes half a second.
void vehicleCameraController::updateBoostDistance() {
    const float step = Clock::frameTime() * cameraBoostSpeed;
    if (boosting && releaseCamera) {
        originalCameraDistance += step;
        const float farthest = currentState.originalDist + maximumBoostDistance;
        // A step rarely lands on the limit, so it is clamped: 7.9 plus 0.2 becomes 8, not 8.1.
        if (originalCameraDistance >= farthest) {
            originalCameraDistance = farthest;
            releaseCamera = false;
        }
    }
    if (boosting && pickCamera) {
        originalCameraDistance -= step;
        if (originalCameraDistance <= currentState.originalDist) {
            originalCameraDistance = currentState.originalDist;
            pickCamera = false;
            boosting = false;
        }
    }
}

// Boost and shakes.

void vehicleCameraController::usingBoost(bool state, std::string shakeName) {
    if (!checkCameraShakeActive) return;
    // Set when a boost ends too, because updateBoostDistance needs it for the way back and clears
    // it on arrival. Ending a boost that never began is over in one frame, the distance being at
    // rest already.
    boosting = true;
    releaseCamera = state;
    pickCamera = !state;
    // The distance works without a shake component; only the shake is skipped.
    if (!shakingManager) return;
    if (state)
        shakingManager->startShake(shakeName);
    else
        shakingManager->stopShake();
}

// The view is judged by isFirstPerson, which setCameraState keeps up to date. If the shake is
// switched off for that view, nothing is sent.
void vehicleCameraController::setDamageCameraShake() {
    if (isFirstPerson) {
        if (shakeSettings.useDamageShakeInFirstPerson)
            shakingManager->setExternalShakeState(shakeSettings.firstPersonDamageShake);
    } else if (shakeSettings.useDamageShakeInThirdPerson) {
        shakingManager->setExternalShakeState(shakeSettings.thirdPersonDamageShake);
    }
}

// The caller brings its own shake, so the per-view damage switches don't apply.
void vehicleCameraController::setCameraExternalShake(externalShakeInfo shake) {
    shakingManager->setExternalShakeState(shake);
}

// The driver.

void vehicleCameraController::getPlayer(Ref<SceneObject> newPlayer) {
    // Each reference is found through the one before it, so the order is fixed and the player must
    // carry a playerController.
    player = newPlayer;
    playerManager = player->get<playerController>();
    playerCameraManager = playerManager->getPlayerCameraManager();
    mainCamera = playerCameraManager->getMainCamera();
    mainCameraTransform = mainCamera->object;
    if (shakingManager) shakingManager->getCurrentCameraTransform(mainCameraTransform);
}

// Both get the same parent, which keeps the rig beside the vehicle and not under it: the vehicle's
// own turns don't carry the rig along.
void vehicleCameraController::setVehicleAndCameraParent(Ref<Transform> parent) {
    vehicle->setParent(parent);
    object->setParent(parent);
}

void vehicleCameraController::drawGizmos() {
    if (!showGizmo) return;
    // Reads the list and not currentState, whose drawing fields playCopy has reset. Disabled
    // states are drawn as well.
    for (const vehicleCameraStateInfo& state : vehicleCameraStates) {
        if (!state.showGizmo) continue;
        const Vec3 pivotPosition = state.pivotTransform->position();
        const Vec3 cameraPosition = state.cameraTransform->position();
        DebugDraw::line(pivotPosition, cameraPosition, state.gizmoColor);
        DebugDraw::line(pivotPosition, object->position(), state.gizmoColor);
        DebugDraw::sphere(pivotPosition, gizmoRadius, state.gizmoColor);
        DebugDraw::sphere(cameraPosition, gizmoRadius, state.gizmoColor);
        if (showCameraDirectionGizmo)
            KRV_Utils::drawGizmoArrow(cameraPosition, state.cameraTransform->forward() * gizmoArrowLineLenght,
                                      state.gizmoColor, gizmoArrowLenght, gizmoArrowAngle);
    }
}

} // namespace game
