/*
 * Turns the character onto a new normal, either around an external pivot that carries body and
 * camera, or by rotating the two separately. Both ways straighten the model's tilt meanwhile and
 * meet in finishTurn, which adopts the normal. The rotating flag spans the turn, and one handle
 * holds whichever sequence is running. Velocity to be kept must be recorded before the turn is
 * started.
 */
#include "movement/gravity/character/gravity_system.h"

#include "camera/rig/player_camera.h"
#include "foundation/motor/player_controller.h"
#include "movement/gravity/surfaces.h"
#include "platform/physics/rigid_body.h"

namespace game {

// The turn onto a new normal.
CONCERN(gravitySystem,
        METHODS(setNormal, stopRotateToSurfaceRoutine, stopRotateToSurfaceWithOutParentRoutine, checkRotateCharacter));

void gravitySystem::changeGravityDirectionDirectly(Vec3 normal, bool preserveVelocity) {
    if (rotating) return;
    endSearch();
    // Must come before the next line, which clears the velocity it records.
    if (preserveVelocity) preserveVelocityForTurn(2);
    mainRigidbody->setVelocity(Vec3::zero);
    if (normal != currentNormal) checkRotateToSurface(normal, rotateToSurfaceSpeed);
    changeColor(normal != regularGravity);
}

void gravitySystem::changeGravityDirectionDirectlyInvertedValue(Vec3 direction, bool preserveVelocity) {
    changeGravityDirectionDirectly(-direction, preserveVelocity);
}

void gravitySystem::preserveVelocityForTurn(float multiplier) {
    preservingVelocity = true;
    previousRigidbodyVelocity = mainRigidbody->velocity();
    extraMultiplierPreserveVelocity = multiplier;
}

void gravitySystem::checkRotateToSurface(Vec3 normal, float speed) {
    stopRotateToSurfaceRoutine();
    restart(rotateCharacterState, rotateToSurface(normal, speed));
}

void gravitySystem::checkRotateToSurfaceWithoutParent(Vec3 normal, float speed) {
    stopRotateToSurfaceRoutine();
    restart(rotateCharacterState, rotateToSurfaceWithoutParent(normal, speed));
}

// Hiding the character, as a level's pause does, ends a turn halfway, and nothing moves until that is finished.
void gravitySystem::onEnable() {
    if (rotating && !rotateCharacterState.isRunning())
        checkRotateToSurfaceWithoutParent(currentRotatingNormal, rotateToSurfaceSpeed);
}

void gravitySystem::stopRotateToSurfaceRoutine() {
    if (!rotateCharacterState.isRunning()) return;
    rotateCharacterState.stop();
    // Left turning, the character could never move again.
    dismountPivot();
    // The interrupted turn did not reach its normal, so the target falls back to the one still in
    // force.
    currentRotatingNormal = currentNormal;
}

Sequence gravitySystem::rotateToSurface(Vec3 normal, float speed) {
    currentRotatingNormal = normal;
    // The pivot sits at the gravity centre, so the body swings about that point and not about its
    // own origin.
    mountPivot(gravityCenter->position(), object->rotation());
    const Quat from = externalGravityCenter->rotation();
    const Quat to = standingOn(from, normal);
    const Quat tilt = gravityCenter->localRotation();
    co_await ease(turnRate(speed), [&](float t) {
        externalGravityCenter->setRotation(slerp(from, to, t));
        gravityCenter->setLocalRotation(slerp(tilt, Quat::identity, t));
    });
    finishTurn(normal);
    // Taking the flag down with the same step keeps a later turn from giving the old velocity back
    // again.
    if (!std::exchange(preservingVelocity, false)) co_return;
    co_await seconds(0.02f);
    playerControllerManager->addExternalForce(previousRigidbodyVelocity * extraMultiplierPreserveVelocity);
}

// Needs no pivot: body and camera each turn from their own starting rotation, about their own
// origins.
Sequence gravitySystem::rotateToSurfaceWithoutParent(Vec3 normal, float speed) {
    currentRotatingNormal = normal;
    rotating = true;
    const Quat body = object->rotation();
    const Quat rig = playerCameraTransform->rotation();
    const Quat tilt = gravityCenter->localRotation();
    co_await ease(turnRate(speed), [&](float t) {
        object->setRotation(slerp(body, standingOn(body, normal), t));
        playerCameraTransform->setRotation(slerp(rig, standingOn(rig, normal), t));
        gravityCenter->setLocalRotation(slerp(tilt, Quat::identity, t));
    });
    finishTurn(normal);
    if (std::exchange(preservingVelocity, false)) mainRigidbody->setVelocity(previousRigidbodyVelocity * 2);
}

void gravitySystem::finishTurn(Vec3 normal) {
    // A turn resumed by onEnable may still have the body on the pivot of the interrupted one, so
    // this is needed here too.
    dismountPivot();
    adoptNormal(normal);
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    if (isUsingRegularGravity()) gravityPowerActive = false;
    playerCameraManager->setLockedMainCameraTransformRotation(normal);
    if (zeroGravityModeOn || freeFloatingModeOn) playerCameraManager->stopShakeCamera();
}

void gravitySystem::mountPivot(Vec3 position, Quat rotation) {
    dismountPivot(); // Or placing the pivot would drag along whoever still hangs from it.
    // The pivot normally hangs from the object, and must be freed before the object can become its
    // child.
    externalGravityCenter->setParent(nullptr);
    externalGravityCenter->setPose(position, rotation);
    // Has to follow dismountPivot, which clears the flag.
    rotating = true;
    setExternalGravityCenterAsParent();
}

void gravitySystem::dismountPivot() {
    // Cleared before the early return, because a turn without the pivot ends here as well.
    rotating = false;
    if (!externalGravityCenter || externalGravityCenter->parent() == object) return;
    // The body leaves the pivot first; the other order would make each the parent of the other.
    setCorrectParent();
    externalGravityCenter->setParent(object);
}

} // namespace game
