#include "vehicles/sphere/sphere_controller.h"

#include "platform/physics/physics.h"

namespace game {

RECORD(sphereController::otherVehicleParts, FIELDS(COM, chassis));
RECORD(sphereController::vehicleSettings,
       FIELDS(layer, (maxForwardSpeed, "m/s"), (maxBoostMultiplier, "", 0), (moveSpeedMultiplier, "N"),
              vehicleCamera, (jumpPower, "N/kg"), canJump, canUseBoost, (brakeForce, "1/s", 0)));
COMPONENT(sphereController,
          FIELDS(vehicleParts, settings, mainRigidbody, actionManager, vCamera, hudManager, gravityManager,
                 (collisionForceLimit, "m/s", 0)),
          STATE((currentSpeed, "m/s"), anyOnGround, driving, isTurnedOn, jump, moving, usingBoost, usingGravityControl,
                rotating, boostInput, horizontalAxis, verticalAxis, originalJumpPower, moveInput, normal,
                vehicleCameraTransform, axisValues),
          METHODS(changeVehicleState, setTurnOnState, setTurnOffState, usingBoosting, disableVehicle, setNormal,
                  changeGravityControlUse, useVehicleJumpPlatform, useJumpPlatformParable, setNewJumpPower,
                  setOriginalJumpPower, inputJump, inputHoldOrReleaseTurbo, inputBrake, inputSetTurnOnState));

} // namespace game

// Pending.
namespace game {
void sphereController::changeVehicleState() { notBuilt("sphereController::changeVehicleState"); }
void sphereController::turnOnOrOff(bool, bool) { notBuilt("sphereController::turnOnOrOff"); }
void sphereController::setTurnOffState(bool) { notBuilt("sphereController::setTurnOffState"); }
void sphereController::disableVehicle() { notBuilt("sphereController::disableVehicle"); }
void sphereController::useVehicleJumpPlatform(Vec3) { notBuilt("sphereController::useVehicleJumpPlatform"); }
void sphereController::useJumpPlatformParable(Vec3) { notBuilt("sphereController::useJumpPlatformParable"); }
void sphereController::inputJump() { notBuilt("sphereController::inputJump"); }
void sphereController::inputHoldOrReleaseTurbo(bool) { notBuilt("sphereController::inputHoldOrReleaseTurbo"); }
void sphereController::inputBrake() { notBuilt("sphereController::inputBrake"); }
void sphereController::inputSetTurnOnState() { notBuilt("sphereController::inputSetTurnOnState"); }
void sphereController::onStart() { notBuilt("sphereController::onStart"); }
void sphereController::onFrame() { notBuilt("sphereController::onFrame"); }
void sphereController::onContactEnter(const Contact&) { notBuilt("sphereController::onContactEnter"); }
} // namespace game
