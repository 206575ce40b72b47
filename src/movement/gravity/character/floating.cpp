/*
 * Runs zero gravity, free floating and the teleport to a face in front, and passes each change of
 * mode on to the motor and the camera manager. Turns and teleports are sequences that put the body
 * on the external pivot, move that pivot frame by frame and take the body off at the end. A
 * teleport also takes control from the player, so its end and stopTeleporting both have to give it
 * back.
 */
#include "movement/gravity/character/gravity_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/surfaces.h"
#include "platform/physics/physics.h"

namespace game {

// gravity::FloatSettings, and the two modes.
CONCERN(gravitySystem,
        FIELDS(startWithZeroGravityMode, canResetRotationOnZeroGravityMode, canAdjustToForwardSurface,
               forwardSurfaceRayPosition, (maxDistanceToAdjust, "m", 0), resetRotationZeroGravitySpeed,
               adjustToForwardSurfaceSpeed, canActivateFreeFloatingMode, useEventsOnFreeFloatingModeStateChange,
               evenOnFreeFloatingModeStateEnabled, eventOnFreeFloatingModeStateDisabled),
        STATE(zeroGravityModeOn, freeFloatingModeOn),
        METHODS(inputAdjustToSurfaceOnZeroGravity, inputResetRotationOnZeroGravity, setZeroGravityModeOnState,
                setZeroGravityModeOnStateWithOutRotation, setfreeFloatingModeOnState, changeFreeFloatingModeOnState,
                stopSetfreeFloatingModeOnStateWithDelayRoutine, setCanActivateFreeFloatingModeState,
                checkEventsOnFreeFloatingModeStateChange, stopTeleporting, setPlayerControlState,
                setCurrentZeroGravityRoom));

void gravitySystem::setZeroGravityModeOnState(bool state) {
    setZeroGravityModeOnStateWithOutRotation(state);
    // When the mode ends under the regular normal, there is no turn home to make, so the power is
    // left as it is.
    if (!state && !isUsingRegularGravity()) deactivateGravityPower();
}

void gravitySystem::setZeroGravityModeOnStateWithOutRotation(bool state) {
    // This comes before the flag is set, because setfreeFloatingModeOnState returns at once while
    // zeroGravityModeOn is true.
    if (freeFloatingModeOn) setfreeFloatingModeOnState(false);
    zeroGravityModeOn = state;
    playerControllerManager->setZeroGravityModeOnState(state);
    playerCameraManager->setZeroGravityModeOnState(state);
}

void gravitySystem::setCurrentZeroGravityRoom(Ref<zeroGravityRoomSystem> room) {
    currentZeroGravityRoom = room;
    playerInsideGravityRoom = static_cast<bool>(room);
}

void gravitySystem::setfreeFloatingModeOnState(bool state) {
    // A refused call changes nothing at all: no events, no word to the motor or camera, and a
    // delayed switch keeps waiting.
    if (zeroGravityModeOn || !canActivateFreeFloatingMode) return;
    freeFloatingModeOn = state;
    checkEventsOnFreeFloatingModeStateChange(state);
    playerControllerManager->setfreeFloatingModeOnState(state);
    playerCameraManager->setfreeFloatingModeOnState(state);
    // A delayed switch that is still waiting would otherwise override this newer choice when its
    // time runs out.
    stopSetfreeFloatingModeOnStateWithDelayRoutine();
}

void gravitySystem::changeFreeFloatingModeOnState() { setfreeFloatingModeOnState(!freeFloatingModeOn); }

void gravitySystem::checkEventsOnFreeFloatingModeStateChange(bool state) {
    if (!useEventsOnFreeFloatingModeStateChange) return;
    (state ? evenOnFreeFloatingModeStateEnabled : eventOnFreeFloatingModeStateDisabled)();
}

void gravitySystem::setfreeFloatingModeOnStateWithDelay(float delay, bool state) {
    restart(freeFloatingModeRoutine, switchFreeFloatingAfter(delay, state));
}

void gravitySystem::stopSetfreeFloatingModeOnStateWithDelayRoutine() { freeFloatingModeRoutine.stop(); }

Sequence gravitySystem::switchFreeFloatingAfter(float delay, bool state) {
    co_await seconds(delay);
    // The conditions are checked now, not when the delay began, so zero gravity switched on in the
    // meantime makes this do nothing.
    setfreeFloatingModeOnState(state);
}

bool gravitySystem::canSteerInZeroGravity() const {
    return acceptsInput() && zeroGravityModeOn && !onGround && !rotating && !isUsingRegularGravity();
}

void gravitySystem::inputResetRotationOnZeroGravity() {
    if (canSteerInZeroGravity() && canResetRotationOnZeroGravityMode)
        rotateCharacterInZeroGravityMode(regularGravity, resetRotationZeroGravitySpeed);
}

void gravitySystem::rotateCharacterInZeroGravityMode(Vec3 normal, float speed) {
    restart(zeroGravityModeRotateCharacterRoutine, turnWhileFloating(normal, speed));
}

// The pivot turns from the camera's rotation to one that stands on `normal`, while the model's own
// tilt fades to none over the same `t`, so both finish together.
Sequence gravitySystem::turnWhileFloating(Vec3 normal, float speed) {
    const Quat from = playerCameraTransform->rotation();
    const Quat to = standingOn(from, normal);
    const Quat tilt = gravityCenter->localRotation();
    // The pivot goes one unit above the object's position, so the body swings about a point higher
    // up instead of about its feet.
    mountPivot(object->position() + object->up(), from);
    co_await ease(turnRate(speed), [&](float t) {
        externalGravityCenter->setRotation(lerp(from, to, t));
        gravityCenter->setLocalRotation(lerp(tilt, Quat::identity, t));
    });
    dismountPivot();
}

void gravitySystem::inputAdjustToSurfaceOnZeroGravity() {
    if (!canSteerInZeroGravity() || !canAdjustToForwardSurface) return;
    const Transform& ray = *forwardSurfaceRayPosition;
    // The target lies 0.6 off the face along its normal, so a floor at height 2 gives 2.6. It is
    // the pivot that travels there, not the object's own origin.
    if (const RayHit hit = Physics::castRay(ray.position(), ray.forward(), maxDistanceToAdjust, layer))
        teleportPlayer(hit.point + hit.normal * 0.6f, adjustToForwardSurfaceSpeed, hit.normal,
                       resetRotationZeroGravitySpeed);
}

void gravitySystem::teleportPlayer(Vec3 position, float speed, Vec3 normal, float turnSpeed) {
    stopTeleporting();
    restart(teleportRoutine, teleport(position, speed, normal, turnSpeed));
}

void gravitySystem::stopTeleporting() {
    // This is asked before the stop, which would change the answer. Without a running teleport the
    // pivot may be carrying turnWhileFloating, and a dismount would break that turn.
    if (teleportRoutine.isRunning()) dismountPivot();
    teleportRoutine.stop();
    // A stopped sequence never reaches its own last lines, so control is returned here. That also
    // happens when no teleport was running, and it zeroes the velocity.
    setPlayerControlState(true);
}

Sequence gravitySystem::teleport(Vec3 position, float speed, Vec3 normal, float turnSpeed) {
    constexpr float graceSeconds = 5;
    const Quat from = playerCameraTransform->rotation();
    const Quat to = standingOn(from, normal);
    mountPivot(object->position() + object->up(), from);
    setPlayerControlState(false);

    const Ref<Transform> pivot = externalGravityCenter;
    const float duration = speed > 0 ? distance(pivot->position(), position) / speed : 0;
    float elapsed = 0;
    for (bool reached = false; !reached;) {
        elapsed += Clock::frameTime();
        // The position blends from where the pivot is now, not from its start, so it closes in
        // faster than a steady pace. With a duration of 2, the share is a quarter of the remaining
        // way at 0.5 seconds and half of it at 1. A zero duration is never divided by: the share
        // is 1 in the first frame. The rotation blends from the fixed `from`.
        pivot->setPose(lerp(pivot->position(), position, elapsed < duration ? elapsed / duration : 1),
                       lerp(from, to, elapsed * turnRate(turnSpeed)));
        // Both the angle and the distance must be close. The time limit frees a character that
        // cannot get there: with a duration of 2 it gives up after 7 seconds.
        reached = (angleBetween(object->up(), normal) < 1 && distance(pivot->position(), position) < 0.2f) ||
                  elapsed > duration + graceSeconds;
        // The wait follows the check, so even a teleport that arrives at once holds its last pose
        // until the next frame before control returns.
        co_await nextFrame();
    }
    setPlayerControlState(true);
    dismountPivot();
    // It is on the ground by now, where the normal no longer follows the body.
    if (zeroGravityModeOn) adoptNormal(object->up());
}

void gravitySystem::setPlayerControlState(bool state) {
    playerController& motor = *playerControllerManager;
    motor.changeScriptState(state);
    motor.setGravityForcePuase(!state);
    // Velocity is cleared in both directions, so no speed is carried into a teleport or out of it.
    motor.setRigidbodyVelocityToZero();
    motor.setPhysicMaterialAssigmentPausedState(!state);
    if (state) return;
    motor.setZeroFrictionMaterial();
    if (!motor.isPauseCheckOnGroundStateZGActive()) motor.setCheckOnGrundStatePausedFFOrZGState(false);
}

} // namespace game
