/*
 * Takes a character down, by death, by a push or by sedation, and watches over it while it lies
 * there. `die` and `damageToFall` both note how it was moving, switch its control off and hand the
 * body to the ragdoll, or to a death animation where that suits better. `playerState` then tells
 * the two apart: the dead wait for the death menu, the fallen for `getUp`. Both waits share
 * `deadMenuTimer`, so it means one or the other depending on that state.
 */
#include "camera/rig/player_camera.h"
#include "damage/health/health.h"
#include "damage/ragdoll/ragdoll_activator.h"
#include "foundation/menu/menu_pause.h"
#include "foundation/modes/player_states_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/physics.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

namespace {

// At 3, a move takes a third of a second whatever its length.
constexpr float cameraDropSpeed = 3; ///< Whole ways a second.
constexpr float droppedCameraHeight = 0.3f;

} // namespace

void ragdollActivator::die(Vec3 pos) {
    if (statesManager) statesManager->disableVehicleDrivenRemotely();
    canMove = false;
    enableBehaviour = false; // A get-up that is under way must not free the dead.
    eventOnEnterRagdoll();
    playerState = healthState::dead;
    if (weaponsManager) {
        // Asked before the weapons are told of the death, which might change the answer.
        carryinWeaponsPreviously = weaponsManager->isPlayerCarringWeapon();
        weaponsManager->setDeadState(true);
    }
    if (statesManager) statesManager->checkPlayerStates();
    damagePos = pos;
    playerVelocity = mainRigidbody ? mainRigidbody->velocity() : Vec3::zero;

    // Without a ragdoll only the death animation is left.
    if (!ragdollAdded) typeOfDeath = deathType::keyframed;
    // In the air the ragdoll is used even in first person or for a keyframed death, since the
    // animation would play with nothing underneath.
    const bool inAir = ragdollAdded && !hasGroundUnder(object->position());
    setLimbTriggersEnabled(false);
    if (!inAir && (typeOfDeath == deathType::keyframed || isFirstPerson())) {
        setSystemsDead(true);
        setCameraDead(true);
        mainAnimator->setBool(deathName, true);
    } else {
        enableOrDisableRagdoll(true);
    }

    if (usedByAI) {
        object->setTag("Untagged");
    } else {
        deadMenuTimer = timeToShowMenu;
        deathMenuDue = true;
    }
    if (useDeathSound && mainAudioSource) mainAudioSource->playOnce(deathSound);
    // Also stops a sedation still in its delay, which would otherwise run on and report a dead
    // character as sedated.
    stopSedateStateRoutine();
}

void ragdollActivator::checkDeadPlayer() {
    // Ground below is not enough: the hips must have come to rest, or the camera would drop while
    // the body still slides.
    onGround = hasGroundUnder(rootMotion->position()) && areHipsAtRest();
    if (onGround && !dropCamera && isFirstPerson() && mainCameraTransform) {
        // Saved while the camera still hangs on its pivot, since this is the place that
        // `pickCameraUp` returns it to. `dropCamera` keeps this from happening twice.
        originalFirtPersonPivotPosition = mainCameraTransform->localPosition();
        dropOrPickCamera(true);
        dropCamera = true;
    }
    if (deathMenuDue && countDown()) {
        deathMenuDue = false;
        if (pauseManager) pauseManager->death();
    }
}

// Both directions share one sequence, so a pick-up cuts short a drop in progress and the two never
// pull at the camera together.
void ragdollActivator::dropOrPickCamera(bool state) {
    restart(dropOrPickCameraMovement, state ? dropCameraToGround() : pickCameraUp());
}

Sequence ragdollActivator::dropCameraToGround() {
    // Detached first, so that the body can no longer drag it along.
    mainCameraTransform->setParent(nullptr);
    const Vec3 start = mainCameraTransform->position();
    const RayHit hit = Physics::castRay(start, Vec3::down, infinity, layer);
    // The eyes may be over an edge while the body is not.
    const Vec3 ground = hit ? hit.point : start.withY(object->position().y);
    // Eyes at 1.7 over ground at 0 come to rest at 0.3, if the character is upright.
    const Vec3 target = ground + object->up() * droppedCameraHeight;
    co_await ease(cameraDropSpeed, [&](float t) { mainCameraTransform->setPosition(lerp(start, target, t)); });
}

Sequence ragdollActivator::pickCameraUp() {
    // Back under the pivot before `start` is read, because the way home is measured in the pivot's
    // space.
    mainCameraTransform->setParent(cameraManager->pivotCameraTransform);
    const Vec3 start = mainCameraTransform->localPosition();
    co_await ease(cameraDropSpeed, [&](float t) {
        mainCameraTransform->setLocalPose(lerp(start, originalFirtPersonPivotPosition, t),
                                          slerp(mainCameraTransform->localRotation(), Quat::identity, t));
    });
    // Weapons wait until the camera is back in place.
    checkDrawWeaponsWhenResurrect();
}

void ragdollActivator::damageToFall() {
    // A character already down is not felled again, so a second push does not restart its wait.
    if (playerState != healthState::alive || isFirstPerson() || !hipsRigidbody) return;
    carryinWeaponsPreviously = weaponsManager && weaponsManager->isUsingWeapons();
    eventOnEnterRagdoll();
    canMove = false;
    playerState = healthState::fallen;
    if (statesManager) statesManager->checkPlayerStates();
    damagePos = rootMotion->position();
    playerVelocity = mainRigidbody ? mainRigidbody->velocity() : Vec3::zero;
    setLimbTriggersEnabled(false);
    enableOrDisableRagdoll(true);
    deadMenuTimer = timeToGetUp;
}

void ragdollActivator::pushCharacter(Vec3 direction) {
    if (!hipsRigidbody) return;
    damagePos = rootMotion->position();
    damageDirection = direction;
    damageToFall();
}

void ragdollActivator::pushFullCharacter(Vec3 direction) {
    // Raised only for the length of this call, so that an ordinary push later does not move every
    // part.
    pushAllBodyParts = true;
    pushCharacter(direction);
    pushAllBodyParts = false; // Also when the push was refused.
}

void ragdollActivator::checkFallenCharacter() {
    if (sedateActive) {
        if (!sedateUntilReceiveDamageState && Clock::now() > lastTimeSedated + currentSedateDuration)
            stopSedateStateRoutine();
        // The timer stands still under sedation, and whatever is left of it runs afterwards.
        return;
    }
    onGround = areHipsAtRest();
    // A timer that has already run out does not call `getUp` again.
    if (!checkGetUpPaused && deadMenuTimer > 0 && countDown()) getUp();
}

void ragdollActivator::sedateCharacter(float sedateDelay, bool sedateUntilReceiveDamage, float sedateDuration) {
    restart(sedateRoutine, sedate(sedateDelay, sedateUntilReceiveDamage, sedateDuration));
}

Sequence ragdollActivator::sedate(float delay, bool untilReceiveDamage, float duration) {
    // Someone already sedated skips the delay; the new order just replaces the duration and starts
    // it afresh.
    if (!sedateActive) co_await seconds(delay);
    sedateUntilReceiveDamageState = untilReceiveDamage;
    currentSedateDuration = duration;
    lastTimeSedated = Clock::now();
    // Set before the fall, so that the get-up timer is held from the start.
    sedateActive = true;
    damageToFall();
    if (healthManager) healthManager->setSedateState(true);
}

void ragdollActivator::stopSedateStateRoutine() {
    sedateRoutine.stop();
    sedateActive = false;
    sedateUntilReceiveDamageState = false;
    if (healthManager) healthManager->setSedateState(false);
}

} // namespace game
