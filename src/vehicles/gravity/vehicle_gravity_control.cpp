#include "vehicles/gravity/vehicle_gravity_control.h"

#include "foundation/input/input_action_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/camera/vehicle_camera_controller.h"
#include "vehicles/core/vehicle_hud_manager.h"

namespace game {

COMPONENT(vehicleGravityControl,
          FIELDS(useGravity, searchNewSurfaceOnHighFallSpeed, shakeCameraOnHighFallSpeed,
                 (minSpeedToShakeCamera, "m/s", 0), checkSurfaceBelowOnRegularState, (timeToSetNullParentOnAir, "s", 0),
                 circumnavigateRotationSpeed, circumnavigateCurrentSurfaceActive, useLerpRotation,
                 gravityAdherenceRaycastParent, checkSurfaceBelowLedge, (surfaceBelowLedgeRaycastDistance, "m", 0),
                 belowLedgeRotationSpeed, surfaceBelowRaycastTransform, startWithNewGravity, useVehicleRotation,
                 adjustRotationToSurfaceFound, newGravityToStart, setGravityNormalEvent, setGravityControlEnabledEvent,
                 (minAngleDifferenceToAdhereToSurface, "degrees", 0), changeDriverGravityWhenGetsOff, regularGravity,
                 gravityCenterCollider, mainRigidbody, vehicleCameraManager, HUDManager, actionManager, settings,
                 showGizmo, vehicleCamera, normalGravityMultiplier),
          STATE(gravityControlEnabled, OnGround, gravityPowerActive, powerActivated, recalculatingSurface,
                searchingSurface, searchingNewSurfaceBelow, searchAround, rotating, (lastTimeParentFound, "s"),
                currentObjectBelowVehicle, previousSurfaceBelowVehicle, currentNormal, previousNormalDetected,
                circumnavigableSurfaceFound, conservateSpeed, accelerating, forwardAxisCamera, rightAxisCamera,
                forwardAxisMovement, surfaceNormal, previousVelocity, horizontalAxis, verticalAxis, axisValues, pivot,
                fatherDetected, hit, currentSurfaceFound, gravityForcePaused, onGroundChecked,
                currentCircumnagivateRotationSpeed, surfaceFound, currentPosition, rayPosition, rayDirection,
                (gravityAdherenceRaycastParentAngleRotation, "degrees"), checkDownSpeedActive),
          METHODS(changeGravityControlState, inputEnableOrDisableGravityControl, inputIncreasOrDecreaseGravitySpeed,
                  deactivateGravityPower, rotateVehicleToLandSurface, pauseDownForce, setGravityForcePausedState,
                  setCheckDownSpeedActiveState, setCustomNormal, getCurrentCameraPivot, addParent, removeParent,
                  setFatherDetectedAsParent, setNullParent, drawGizmos));
RECORD(vehicleGravityControl::otherSettings,
       FIELDS(layer, (speed, "m/s"), (accelerateSpeed, "m/s"), (velocityToSearch, "m/s", 0), gravityMultiplier,
              (rayDistance, "m", 0), (vehicleRadius, "m", 0), centerOfMass, canUseGravityControl,
              (massDivider, "kg", 0), tagForCircumnavigate, tagForMovingObjects));

void vehicleGravityControl::onStart() { notBuilt("vehicleGravityControl::onStart"); }
void vehicleGravityControl::onStep() {}
void vehicleGravityControl::onFrame() {}
void vehicleGravityControl::onContactEnter(const Contact&) {}
void vehicleGravityControl::changeGravityControlState(bool) {
    notBuilt("vehicleGravityControl::changeGravityControlState");
}
void vehicleGravityControl::inputEnableOrDisableGravityControl(bool) {
    notBuilt("vehicleGravityControl::inputEnableOrDisableGravityControl");
}
void vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed(bool) {
    notBuilt("vehicleGravityControl::inputIncreasOrDecreaseGravitySpeed");
}
void vehicleGravityControl::activateGravityPower(Vec3, Vec3) { notBuilt("vehicleGravityControl::activateGravityPower"); }
void vehicleGravityControl::deactivateGravityPower() { notBuilt("vehicleGravityControl::deactivateGravityPower"); }
void vehicleGravityControl::rotateVehicleToLandSurface(Vec3) {
    notBuilt("vehicleGravityControl::rotateVehicleToLandSurface");
}
void vehicleGravityControl::setCustomNormal(Vec3) { notBuilt("vehicleGravityControl::setCustomNormal"); }
void vehicleGravityControl::addParent(Ref<SceneObject>) { notBuilt("vehicleGravityControl::addParent"); }
void vehicleGravityControl::removeParent() { notBuilt("vehicleGravityControl::removeParent"); }
void vehicleGravityControl::setFatherDetectedAsParent() { notBuilt("vehicleGravityControl::setFatherDetectedAsParent"); }
void vehicleGravityControl::setNullParent() { notBuilt("vehicleGravityControl::setNullParent"); }
void vehicleGravityControl::drawGizmos() {}

} // namespace game
