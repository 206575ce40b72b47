/*
 * Drives a ball by forces on its rigid body. Each frame reads the driver's input, pushes along the
 * vehicle camera's axes and then casts a ray for the ground; the actions for jump, brake, boost
 * and engine arrive separately and work from the state the frames leave behind. `driving`,
 * `usingGravityControl` and `isTurnedOn` together gate those actions, and the HUD manager decides
 * whether fuel and boost last.
 */
#include "vehicles/sphere/sphere_controller.h"

#include "damage/router/apply_damage.h"
#include "vehicles/core/vehicle_controller.h"
#include "vehicles/driving/controller_steps.h"

namespace game {

RECORD(sphereController::otherVehicleParts, FIELDS(COM, chassis));
RECORD(sphereController::vehicleSettings,
       FIELDS(layer, (maxForwardSpeed, "m/s"), (maxBoostMultiplier, "", 0), (moveSpeedMultiplier, "N"), vehicleCamera,
              (jumpPower, "N/kg"), canJump, canUseBoost, (brakeForce, "1/s", 0)));
COMPONENT(sphereController,
          FIELDS(vehicleParts, settings, mainRigidbody, actionManager, vCamera, hudManager, gravityManager,
                 (collisionForceLimit, "m/s", 0)),
          STATE((currentSpeed, "m/s"), anyOnGround, driving, isTurnedOn, jump, moving, usingBoost, usingGravityControl,
                rotating, boostInput, horizontalAxis, verticalAxis, originalJumpPower, moveInput, normal,
                vehicleCameraTransform, axisValues),
          METHODS(changeVehicleState, setTurnOnState, setTurnOffState, usingBoosting, disableVehicle, setNormal,
                  changeGravityControlUse, useVehicleJumpPlatform, useJumpPlatformParable, setNewJumpPower,
                  setOriginalJumpPower, inputJump, inputHoldOrReleaseTurbo, inputBrake, inputSetTurnOnState));
static_assert(drivesVehicle<sphereController>);

void sphereController::onStart() {
    // Kept before anything can change it, so that setOriginalJumpPower can undo setNewJumpPower.
    originalJumpPower = settings.jumpPower;
    vehicleCameraTransform = vCamera->object;
}

// The push is given once a frame, so the same input pushes harder at a higher frame rate.
void sphereController::onFrame() {
    // Input comes first so that the push uses this frame's axes. The speed shown on the HUD is
    // therefore the one measured in the previous frame's push.
    readDriverInput();
    push();
    checkGround();
}

// Without a driver, or under gravity control, the axes are zeroed so that push adds no force. With
// the engine off they are not read, and stay at the zeros setTurnOffState left.
void sphereController::readDriverInput() {
    if (!driving || usingGravityControl) {
        horizontalAxis = 0;
        verticalAxis = 0;
        moving = false;
        return;
    }
    if (isTurnedOn) {
        axisValues = actionManager->getPlayerMovementAxis("keys");
        horizontalAxis = axisValues.x;
        verticalAxis = axisValues.y;
    }
    if (usingBoost) keepBoosting();
    hudManager->getSpeed(currentSpeed, settings.maxForwardSpeed);
    // Only the forward axis counts as moving, so steering sideways alone uses no fuel. When
    // useFuel reports failure the engine is turned off, which also ends a boost.
    moving = verticalAxis != 0;
    if (moving && !hudManager->useFuel() && isTurnedOn) {
        isTurnedOn = false;
        setTurnOffState(true);
    }
}

// Asks each frame whether the boost can go on. When it cannot, the push returns to normal, but the
// camera's boost effect is left alone while the gravity power is active.
void sphereController::keepBoosting() {
    if (hudManager->useBoost(moving)) {
        boostInput = settings.maxBoostMultiplier;
        return;
    }
    usingBoost = false;
    if (!gravityManager->gravityPowerActive) vCamera->usingBoost(false, "Boost");
    boostInput = 1;
}

// Above the speed cap nothing pushes, not even against the motion.
void sphereController::push() {
    const Transform& camera = *settings.vehicleCamera;
    moveInput = camera.forward() * verticalAxis + camera.right() * horizontalAxis;
    currentSpeed = mainRigidbody->velocity().length();
    if (currentSpeed > settings.maxForwardSpeed) return;
    // The input is not normalised: with both axes at 1 it is about 1.41 long and pushes that much
    // harder.
    mainRigidbody->addForce(moveInput * (settings.moveSpeedMultiplier * boostInput));
}

void sphereController::checkGround() {
    const Ref<SceneObject>& chassis = vehicleParts.chassis;
    anyOnGround = static_cast<bool>(
        Physics::castRay(chassis->position(), -normal, gravityManager->settings.rayDistance, settings.layer));
}

// Wired from the vehicle's event lists and messages.

void sphereController::changeVehicleState() {
    vehicleSteps::toggleDriving(*this);
    vehicleGravityControl& gravity = *gravityManager;
    // Reads `driving` after toggleDriving has flipped it. A driver who leaves in the air also ends
    // the gravity power.
    gravity.gravityControlEnabled = driving;
    if (!driving && !gravity.OnGround) {
        gravity.deactivateGravityPower();
        gravity.accelerating = false;
    }
}

// Turning on has nothing to start.
void sphereController::turnOnOrOff(bool state, bool previouslyTurnedOn) {
    vehicleSteps::turnOnOrOff(*this, state, previouslyTurnedOn);
}

void sphereController::setTurnOffState(bool) {
    horizontalAxis = 0;
    verticalAxis = 0;
    boostInput = 1;
    if (usingBoost) endBoost();
}

void sphereController::endBoost() {
    usingBoost = false;
    vCamera->usingBoost(false, "Boost");
    boostInput = 1;
}

void sphereController::disableVehicle() {
    // The boost is ended first, so that the camera does not keep its effect once this component
    // stops running.
    if (usingBoost) endBoost();
    setEnabled(false);
}

void sphereController::useVehicleJumpPlatform(Vec3 direction) { vehicleSteps::useJumpPad(*mainRigidbody, direction); }

void sphereController::useJumpPlatformParable(Vec3 direction) {
    vehicleSteps::throwFromJumpPad(*object, *mainRigidbody, direction);
}

// Bound to the vehicle's actions.

void sphereController::inputJump() {
    // Scaling by mass gives light and heavy balls the same acceleration: at 50 kg and a power of
    // 300 the force is 15000 N.
    if (takesInput() && settings.canJump && anyOnGround)
        mainRigidbody->addForce(normal * (mainRigidbody->mass() * settings.jumpPower));
}

void sphereController::inputHoldOrReleaseTurbo(bool holding) {
    if (!takesInput()) return;
    if (!holding) {
        // Letting go ends the boost even if boosting is not allowed. Holding only raises the flag;
        // keepBoosting sets the stronger push on the next frame.
        endBoost();
    } else if (settings.canUseBoost) {
        usingBoost = true;
        vCamera->usingBoost(true, "Boost");
    }
}

// Keeps what moves along the camera rig's up, falling or rising, and takes away the rest.
void sphereController::inputBrake() {
    if (!takesInput() || !anyOnGround) return;
    const Vec3 velocity = mainRigidbody->velocity();
    // With up along y, a velocity of (10, -2, 0) keeps (0, -2, 0). A frame of 0.02 s at a brake
    // force of 5 goes a tenth of the way there, to (9, -2, 0).
    const Vec3 kept = vehicleCameraTransform->up() * vehicleCameraTransform->directionToLocal(velocity).y;
    mainRigidbody->setVelocity(lerp(velocity, kept, Clock::frameTime() * settings.brakeForce));
}

void sphereController::inputSetTurnOnState() {
    // takesInput cannot be used here, as it requires a running engine and would never let a
    // stopped one be started.
    if (!driving || usingGravityControl || !hudManager->canSetTurnOnState) return;
    const bool wasTurnedOn = isTurnedOn;
    isTurnedOn = !isTurnedOn;
    if (wasTurnedOn) setTurnOffState(true);
}

void sphereController::onContactEnter(const Contact& contact) {
    if (contact.points.empty() || contact.object->tag() == "Player") return;
    const float speed = contact.relativeVelocity.length();
    // The limit itself does no damage: at 5, a contact at 5 m/s is ignored. Above it the whole
    // speed counts, not just the excess, so 8 m/s with a multiplier of 2 deals 16.
    if (speed <= collisionForceLimit) return;
    const ContactPoint& first = contact.points[0];
    applyDamage::checkHealth(object, contact.object, speed * hudManager->damageMultiplierOnCollision, first.normal,
                             first.point, object, false, true);
}

} // namespace game
