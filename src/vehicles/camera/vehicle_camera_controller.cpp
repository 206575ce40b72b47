#include "vehicles/camera/vehicle_camera_controller.h"

#include "camera/rig/player_camera.h"
#include "foundation/input/input_action_manager.h"
#include "foundation/motor/player_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "vehicles/camera/vehicle_camera_shake.h"
#include "vehicles/gravity/vehicle_gravity_control.h"
#include "vehicles/seats/ik_driving_system.h"
#include "vehicles/core/vehicle_hud_manager.h"
#include "vehicles/weapons/vehicle_weapon_system.h"

namespace game {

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
                  setCheckCameraShakeActiveState, setDamageCameraShake, getPlayer, adjustCameraToCurrentCollisionDistance,
                  resetCameraRotation, resetAxisCameraRotationToVehicleForwardDirection, setVehicleAndCameraParent,
                  pauseOrPlayVehicleCamera, startOrStopFollowVehiclePosition, drawGizmos));
RECORD(vehicleCameraController::vehicleCameraStateInfo,
       FIELDS(name, pivotTransform, cameraTransform, useRotationInput, (xLimits, "degrees"), (yLimits, "degrees"),
              useNewCameraFov, (newCameraFov, "degrees", 0, 180), enabled, firstPersonCamera, cameraFixed,
              smoothTransition, useIdentityRotation, canUnlockCursor, useCameraSteer, canUseZoom,
              (zoomSpeed, "degrees/s", 0), (zoomFovValue, "degrees", 0, 180), rotationSpeedZoomIn, showGizmo, gizmoColor,
              labelGizmoOffset, gizmoSettings),
       STATE((originalDist, "m"), originalPivotPosition));
RECORD(vehicleCameraController::shakeSettingsInfo,
       FIELDS(useDamageShake, sameValueBothViews, useDamageShakeInThirdPerson, thirdPersonDamageShake,
              useDamageShakeInFirstPerson, firstPersonDamageShake));

void vehicleCameraController::onStart() { notBuilt("vehicleCameraController::onStart"); }
void vehicleCameraController::onFrame() {}
void vehicleCameraController::setCameraState(const std::string&) { notBuilt("vehicleCameraController::setCameraState"); }
void vehicleCameraController::changeCameraPosition() { notBuilt("vehicleCameraController::changeCameraPosition"); }
void vehicleCameraController::inputChangeCamera() { notBuilt("vehicleCameraController::inputChangeCamera"); }
void vehicleCameraController::inputZoom() { notBuilt("vehicleCameraController::inputZoom"); }
void vehicleCameraController::setZoom(bool) { notBuilt("vehicleCameraController::setZoom"); }
void vehicleCameraController::disableZoom() { notBuilt("vehicleCameraController::disableZoom"); }
void vehicleCameraController::setFirstOrThirdPerson(bool) { notBuilt("vehicleCameraController::setFirstOrThirdPerson"); }
void vehicleCameraController::setCameraPosition(bool) { notBuilt("vehicleCameraController::setCameraPosition"); }
void vehicleCameraController::checkCameraTranslation() { notBuilt("vehicleCameraController::checkCameraTranslation"); }
void vehicleCameraController::usingBoost(bool, std::string) { notBuilt("vehicleCameraController::usingBoost"); }
void vehicleCameraController::setDamageCameraShake() { notBuilt("vehicleCameraController::setDamageCameraShake"); }
void vehicleCameraController::setCameraExternalShake(externalShakeInfo) {
    notBuilt("vehicleCameraController::setCameraExternalShake");
}
void vehicleCameraController::getPlayer(Ref<SceneObject>) { notBuilt("vehicleCameraController::getPlayer"); }
void vehicleCameraController::changeCameraDrivingState(bool, bool) {
    notBuilt("vehicleCameraController::changeCameraDrivingState");
}
void vehicleCameraController::adjustCameraToCurrentCollisionDistance() {
    notBuilt("vehicleCameraController::adjustCameraToCurrentCollisionDistance");
}
void vehicleCameraController::resetCameraRotation() { notBuilt("vehicleCameraController::resetCameraRotation"); }
void vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection() {
    notBuilt("vehicleCameraController::resetAxisCameraRotationToVehicleForwardDirection");
}
float vehicleCameraController::checkCameraCollision() {
    notBuilt("vehicleCameraController::checkCameraCollision");
    return 0;
}
void vehicleCameraController::setVehicleAndCameraParent(Ref<Transform>) {
    notBuilt("vehicleCameraController::setVehicleAndCameraParent");
}
void vehicleCameraController::drawGizmos() {}

} // namespace game
