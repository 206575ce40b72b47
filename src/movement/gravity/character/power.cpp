/*
 * Runs the gravity power as a set of flags: lift off the ground, hover while a direction is
 * chosen, fly that way, then land on what the ray meets. Input moves between these stages, while
 * lift and searchSurface advance them by one frame per call. Landing hands over to the turn onto
 * the new normal. A fast fall away from regular gravity enters the same search without flight
 * control. beginPower and endPower bracket the power, and endSearch closes just the flight, so a
 * landing keeps the rest of the state.
 */
#include "movement/gravity/character/gravity_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/surfaces.h"
#include "platform/physics/physics.h"
#include "powers/controller/other_powers.h"
#include "powers/grab/grab_objects.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

// gravity::PowerSettings and gravity::FallSettings, and the states of the power.
CONCERN(gravitySystem,
        FIELDS(gravityPowerEnabled, liftToSearchEnabled, randomRotationOnAirEnabled, searchSurfaceSpeed,
               (accelerateSpeed, "m/s"), airControlSpeed, highGravityMultiplier,
               preserveVelocityWhenDisableGravityPower, (hoverSpeed, "radians/s"), hoverAmount, hoverSmooth),
        FIELDS(searchNewSurfaceOnHighFallSpeed, (minSpeedToSearchNewSurface, "m/s", 0), shakeCameraOnHighFallSpeed,
               (minSpeedToShakeCamera, "m/s", 0)),
        STATE(powerActivated, choosingDirection, searchingSurface, searchingNewSurfaceBelow, searchAround),
        METHODS(inputSetGravityPowerState, inputChangeGravitySpeed, activateGravityPower, deactivateGravityPower,
                stopGravityPower, changeMovementVelocity, setGravityPowerEnabledState));

void gravitySystem::inputSetGravityPowerState(bool enablePower) {
    if (!acceptsInput() || !gravityPowerEnabled) return;
    if (enablePower)
        activateGravityPower();
    else
        deactivateGravityPower();
}

void gravitySystem::inputChangeGravitySpeed(bool increaseSpeed) {
    if (acceptsInput() && gravityPowerEnabled) changeMovementVelocity(increaseSpeed);
}

// One input steps through the stages. From the ground the first press lifts, and lift ends in a
// hover; the next press launches along the camera's view. A press during that flight hovers again,
// and one more launches anew.
void gravitySystem::activateGravityPower() {
    if (weaponsManager && weaponsManager->isWeaponsModeActive()) return;
    // Without the lift there is no hover to choose from, so a press launches at once.
    if (!liftToSearchEnabled) return changeOnTrigger(mainCameraTransform->forward(), mainCameraTransform->right());

    setFlightColliders(true);
    playerControllerManager->lastTimeFalling = Clock::now();
    recalculatingSurface = false;
    accelerating = false;
    beginPower();
    freeHands();

    if (onGround) {
        lifting = true;
        // Set already while lifting, so that the press after the lift finds a direction being
        // chosen and launches.
        choosingDirection = true;
    } else if (lifting) {
        // A press during the lift must not launch, although choosingDirection is already set;
        // hence this test comes before that one.
        return;
    } else if (choosingDirection) {
        hovering = false;
        choosingDirection = false;
        launch(mainCameraTransform->forward(), mainCameraTransform->right());
    } else {
        playerCameraManager->stopShakeCamera();
        playerCameraManager->changeCameraFov(false);
        choosingDirection = true;
        hover();
    }
}

void gravitySystem::changeOnTrigger(Vec3 direction, Vec3 right) {
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    beginPower();
    launch(direction, right);
}

// Shared by both ways in. Leaving the ridden parent here keeps a moving object from dragging the
// character along in flight.
void gravitySystem::beginPower() {
    gravityPowerActive = true;
    searchingNewSurfaceBelow = false;
    circumnavigableSurfaceFound = false;
    removeParent();
    changeColor(true);
    setFlightControl(true);
    playerCameraManager->calibrateAccelerometer();
}

void gravitySystem::freeHands() {
    if (powers && powers->isAimingPowerInThirdPerson()) powers->deactivateAimMode();
    if (weaponsManager && (weaponsManager->aimingInThirdPerson || weaponsManager->carryingWeaponInThirdPerson))
        weaponsManager->checkIfKeepSingleOrDualWeapon();
    if (grabObjectsManager) grabObjectsManager->checkIfDropObjectIfNotPhysical(false);
}

// Stops the search, so the ray and the steering rest until launch starts them again.
void gravitySystem::hover() {
    hovering = true;
    searchingSurface = false;
    searchAround = false;
    rotateMeshPlayer();
}

// Keeps the direction and right axis given here for the whole flight, so turning the camera later
// does not bend the course. searchAround is armed afresh, which lets one contact redirect this
// flight.
void gravitySystem::launch(Vec3 direction, Vec3 right) {
    searchingSurface = true;
    searchAround = true;
    gravityDirection = direction;
    rightAxis = right;
    playerCameraManager->shakeCamera();
    rotateMeshPlayer();
    checkRotateCharacter(-direction); // Feet first.
}

void gravitySystem::deactivateGravityPower() {
    if (playerControllerManager->usingDevice) return;
    // Nothing is left to end: no direction is being chosen, no surface sought, and gravity is
    // already regular.
    if (!choosingDirection && !searchingSurface && isUsingRegularGravity()) return;
    endPower();
    if (!isUsingRegularGravity()) {
        // The velocity must be recorded before the turn starts; rotateToSurface gives it back at
        // the end.
        if (preserveVelocityWhenDisableGravityPower) preserveVelocityForTurn(1);
        checkRotateToSurface(regularGravity, rotateToRegularGravitySpeed);
    }
    checkRotateCharacter(regularGravity);
    playerControllerManager->setCurrentNormalCharacter(regularGravity);
    currentSetGravityManager = nullptr;
}

void gravitySystem::stopGravityPower() {
    // A turn or a tilt that ran on would undo the reset.
    stopRotateToSurfaceRoutine();
    rotateToSurfaceState.stop();
    endPower();
    object->setRotation(Quat::identity);
    playerCameraTransform->setRotation(standingOn(playerCameraTransform->rotation(), regularGravity));
    gravityCenter->setLocalRotation(Quat::identity);
    mainRigidbody->setVelocity(Vec3::zero);
    adoptNormal(regularGravity);
}

// Returns the flags to rest from whichever stage the power had reached. The normal stays as it is,
// so callers turn or reset the character themselves.
void gravitySystem::endPower() {
    endSearch();
    playerControllerManager->lastTimeFalling = Clock::now();
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    playerCameraManager->stopShakeCamera();
    changeColor(false);
    removeParent();
    accelerating = choosingDirection = lifting = hovering = turning = false;
    circumnavigableSurfaceFound = recalculatingSurface = gravityPowerActive = false;
    // Refills the lift time, since a lift cut short leaves it partly spent.
    timer = liftSeconds;
}

void gravitySystem::endSearch() {
    setFlightControl(false);
    setFlightColliders(false);
    searchingSurface = searchingNewSurfaceBelow = searchAround = false;
    playerCameraManager->changeCameraFov(false);
}

void gravitySystem::setFlightControl(bool flying) {
    powerActivated = flying;
    playerControllerManager->setGravityPowerActiveState(flying);
    playerCameraManager->sethorizontalCameraLimitActiveOnAirState(!flying);
}

// Swaps the solid collider: in flight the one at the gravity centre is enabled, while the player's
// own becomes a trigger and stops blocking.
void gravitySystem::setFlightColliders(bool flying) {
    gravityCenterCollider->setEnabled(flying);
    playerCollider->setTrigger(flying);
}

void gravitySystem::changeMovementVelocity(bool accelerate) {
    // Leaves two cases to accelerate in: flying with the power, or falling in the air under a
    // gravity that is not regular.
    if (choosingDirection || (!powerActivated && (onGround || isUsingRegularGravity()))) return;
    accelerating = accelerate;
    playerCameraManager->changeCameraFov(accelerate);
    playerControllerManager->gravityMultiplier = accelerate ? highGravityMultiplier : normalGravityMultiplier;
    // Switching the shake off goes through even when the setting forbids shaking, so a shake
    // cannot outlast the acceleration.
    if (!accelerate || playerCameraManager->settings.enableShakeCamera)
        playerCameraManager->accelerateShake(accelerate);
}

// Raises body and camera together until the time runs out or something overhead blocks the way;
// both end in a hover. At 4 units per second, a frame of 0.02 s adds 0.08.
void gravitySystem::lift() {
    constexpr float liftSpeed = 4;
    const Vec3 up = object->up();
    // The sphere starts 1.5 above the object's position, travels 0.5 and has a radius of 0.4, so
    // it notices obstacles up to 2.4 above.
    if (!Physics::castSphere(object->position() + up * 1.5f, 0.4f, up, 0.5f, layer)) {
        const Vec3 rise = Vec3::up * (liftSpeed * Clock::frameTime());
        object->moveLocally(rise);
        playerCameraTransform->moveLocally(rise);
        timer -= Clock::frameTime();
        if (timer >= 0) return;
    }
    lifting = false;
    timer = liftSeconds;
    hover();
}

void gravitySystem::searchSurface() {
    RayHit hit;
    // A fast fall steers nothing and looks under the feet: starting 0.1 above them, the ray of 0.7
    // reaches 0.6 below.
    if (searchingNewSurfaceBelow) {
        // From above the feet: a fast fall can reach the surface between two frames, and a ray skips what it starts on.
        hit = Physics::castRay(object->position() + object->up() * 0.1f, -object->up(), 0.7f, layer);
    } else {
        driveFlight();
        const Vec3 pivot = pivotCameraTransform->position();
        // Under regular gravity the reach follows the pivot's distance from the object's position:
        // 1.5 away gives 2.
        const float reach = isUsingRegularGravity() ? distance(pivot, object->position()) + 0.5f : 2;
        hit = Physics::castRay(pivot, gravityDirection, reach, layer);
    }
    if (isFixedSurface(hit)) land(hit);
}

void gravitySystem::driveFlight() {
    playerController& motor = *playerControllerManager;
    Vec3 target = gravityDirection * (std::abs(motor.getGravityForce()) * mainRigidbody->mass() * searchSurfaceSpeed);
    if (!isRunningOnWalls()) {
        // The cross product is the up axis of the view at launch, so vertical input climbs or
        // sinks across the course.
        const Vec3 steering =
            cross(gravityDirection, rightAxis) * motor.getVerticalInput() + rightAxis * motor.getHorizontalInput();
        // Clamping keeps diagonals no faster than straight steering: input (1, 1) has length 1.41
        // and is cut to 1.
        target += clampLength(steering, 1) * airControlSpeed;
    }
    if (accelerating) target += gravityDirection * accelerateSpeed;
    // Closes a part of the gap to the target per call: 4% of it in a frame of 0.02 s.
    mainRigidbody->setVelocity(lerp(mainRigidbody->velocity(), target, 2 * Clock::frameTime()));
}

void gravitySystem::land(const RayHit& hit) {
    // The search ends first, so that the next frame does not land again while the turn is running.
    endSearch();
    mainRigidbody->setVelocity(Vec3::zero);
    if (hit.object->hasTag(tagForCircumnavigate)) circumnavigableSurfaceFound = true;
    if (hit.object->hasTag(tagForMovingObjects)) addParent(hit.object);
    // A surface with the normal already in force needs no turn.
    if (hit.normal != currentNormal) checkRotateToSurface(hit.normal, rotateToSurfaceSpeed);
    if (hit.normal == regularGravity) changeColor(false);
}

// The search ray follows one line and can miss what the body brushes against. The first contact
// with fixed scenery therefore bends the flight from the pivot towards the touched point; clearing
// searchAround makes later contacts leave the course alone.
void gravitySystem::onContactEnter(const Contact& contact) {
    if (!searchingSurface || isRunningOnWalls() || !turning || !searchAround) return;
    if (contact.object->hasTag("Player") || contact.body || contact.collider->isTrigger()) return;
    gravityDirection = (contact.points[0].point - pivotCameraTransform->position()).normalized();
    searchAround = false;
}

void gravitySystem::checkFastFall() {
    const playerController& motor = *playerControllerManager;
    if (freeFloatingModeOn || zeroGravityModeOn || onGround) return;
    if (searchingNewSurfaceBelow || choosingDirection || powerActivated) return;
    if (motor.usingJetpack || motor.jetPackEquiped || motor.flyModeActive) return;

    // Measured along the character's own up axis, so it also holds on walls and ceilings: a local
    // y velocity of -12 is a fall speed of 12, and rising gives a negative one.
    const float fallSpeed = -object->directionToLocal(mainRigidbody->velocity()).y;
    if (shakeCameraOnHighFallSpeed && fallSpeed > minSpeedToShakeCamera) {
        playerCameraManager->shakeCamera();
        if (!weaponsManager || !weaponsManager->carryingWeaponInThirdPerson) rotateMeshPlayer();
    }
    if (searchNewSurfaceOnHighFallSpeed && fallSpeed > minSpeedToSearchNewSurface && !isUsingRegularGravity()) {
        // Raising both flags makes searchSurface look below the feet, and the first one keeps this
        // check from starting over.
        searchingNewSurfaceBelow = searchingSurface = true;
        recalculatingSurface = circumnavigableSurfaceFound = false;
    }
}

} // namespace game
