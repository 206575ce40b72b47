/*
 * Moves a rigid body by forces, with the work split between frame and physics step. onFrame looks
 * for the ground, brakes and stores the input as a world direction; onStep turns that direction
 * into force. A jump or an impulse goes through push, which leaves one pending force for the next
 * step. All of this rests while controllerEnabled is false, but contacts still deal damage.
 */
#include "movement/remote/override_controller.h"

#include "damage/router/apply_damage.h"
#include "devices/parent_assigned_system.h"
#include "movement/remote/override_input_manager.h"
#include "platform/physics/physics.h"

namespace game {

COMPONENT(overrideController,
          FIELDS((moveSpeedMultiplier, "m/s"), airControlAmount, brakeForce, canJump, jumpPower,
                 (timeToJumpOnCollidingExit, "s", 0), canImpulse, impulseForce, (impulseCoolDown, "s", 0),
                 damageObjectsEnabled, (collisionForceLimit, "m/s"), damageObjectsMultiplier, layerMask,
                 raycastPosition, (raycastDistance, "m", 0), overrideInput, overrideCameraTransform,
                 overrideCameraParentTransform, controllerMeshParent),
          STATE(controllerMesh, controllerEnabled, onGround, braking, currentSpeed, moveInput),
          METHODS(changeControllerState, setControllerMesh, removeControllerMesh, inputJump, inputSetBrakeState,
                  inputImpulse));

void overrideController::onCreate() { body = object->get<RigidBody>(); }

void overrideController::onFrame() {
    if (!controllerEnabled) return;
    onGround = bool(Physics::castRay(raycastPosition->position(), -raycastPosition->up(), raycastDistance, layerMask));
    if (onGround) lastTimeOnGround = Clock::now();

    if (braking) {
        // The part of the velocity along the camera's up is the goal, so braking wears off only
        // the rest: at a brakeForce of 5 and a frame of 0.02 s, a tenth of it goes in each frame.
        const Vec3 vertical = project(body->velocity(), overrideCameraTransform->up());
        body->setVelocity(lerp(body->velocity(), vertical, Clock::frameTime() * brakeForce));
    }
    const Vec2 axisValues = overrideInput->getCustomMovementAxis("keys");
    moveInput = overrideCameraTransform->directionToWorld({axisValues.x, 0, axisValues.y});
}

void overrideController::onStep() {
    if (!controllerEnabled) return;
    const Vec3 forceToApply = moveInput * (onGround ? moveSpeedMultiplier : airControlAmount);
    // Reading the flag also clears it, so a push acts for a single step. Clearing onGround refuses
    // another jump until a frame finds the ground again.
    if (std::exchange(externalForceActivated, false)) {
        body->addForce(externalForceValue);
        onGround = false;
    }
    if (onGround) currentSpeed = body->velocity().length();
    body->addForce(forceToApply, onGround ? ForceMode::velocityChange : ForceMode::force);
}

void overrideController::onContactEnter(const Contact& contact) {
    const float speed = contact.relativeVelocity.length();
    if (!damageObjectsEnabled || contact.points.empty() || speed <= collisionForceLimit) return;
    // The whole speed counts, not the excess: with a limit of 8 and a multiplier of 2, a hit at 12
    // does 24 damage.
    applyDamage::checkHealth(object, contact.object, speed * damageObjectsMultiplier, contact.points[0].normal,
                             contact.points[0].point, object, false, true);
}

void overrideController::push(Vec3 forcePerKilogram) {
    // Scaling by the mass makes the result the same for light and heavy bodies: 300 for each
    // kilogram over a step of 0.02 s adds 6 m/s. A second push before the step replaces the first.
    externalForceValue = forcePerKilogram * body->mass();
    externalForceActivated = true;
}

void overrideController::inputJump() {
    if (canJump && onGround && Clock::now() < lastTimeOnGround + timeToJumpOnCollidingExit)
        push(overrideCameraTransform->up() * jumpPower);
}

void overrideController::inputSetBrakeState(bool state) {
    // Braking can start only on the ground, but letting go is accepted in the air too, so the
    // brake cannot stick.
    if (onGround || !state) braking = state;
}

void overrideController::inputImpulse() {
    if (!canImpulse || Clock::now() <= lastTimeImpulse + impulseCoolDown) return;
    lastTimeImpulse = Clock::now();
    // A faint touch of the stick is no direction: it would fling the body sideways at full force.
    const bool steered = moveInput.length() >= minimumImpulseInput;
    push((steered ? moveInput.normalized() : overrideCameraParentTransform->forward()) * impulseForce);
}

void overrideController::changeControllerState(bool state) {
    // A push still pending is dropped, or it would fire when the controller is next switched on.
    braking = externalForceActivated = false;
    controllerEnabled = state;
    moveInput = Vec3::zero;
    if (!body) return;
    body->setVelocity(Vec3::zero);
    body->setKinematic(!state);
}

void overrideController::setControllerMesh(Ref<SceneObject> newControllerMesh) {
    controllerMesh = newControllerMesh;
    controllerMesh->setParent(controllerMeshParent);
    controllerMesh->getOrAdd<parentAssignedSystem>()->assignParent(object);
}

void overrideController::removeControllerMesh() {
    if (!controllerMesh) return;
    // The reference is cleared last, since both steps before that need it.
    controllerMesh->setParent(nullptr);
    destroyNow(controllerMesh->get<parentAssignedSystem>());
    controllerMesh = nullptr;
}

} // namespace game
