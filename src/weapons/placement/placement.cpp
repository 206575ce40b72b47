// Every physics step: the pose that follows the character's state (blocked by a wall, running, jumping, crouching),
// and the movement to it.

#include "camera/spline/bezier_spline.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "weapons/firing/player_weapon_system.h"
#include "weapons/manager/player_weapons_manager.h"
#include "weapons/placement/ik_weapon_system.h"

namespace game {

// Decides which marker the current weapon should stand at and slides it there. onStep runs the
// third-person checks and then the first-person placement; each compares the character's state
// with a remembered flag and calls a pose method only on a change. A pose method stores the new
// flag, picks a marker, makes it the target with aimAt and starts a movement. The movements share
// one slot, weaponMovement, so a new pose takes over from wherever the weapon is.
CONCERN(IKWeaponSystem, METHODS(walkOrSurfaceCollision, walkOrRunWeaponPosition, setCrouchStatetWeaponPosition));

void IKWeaponSystem::onStep() {
    if (!startInitialized) {
        // Done once, at the first step: a weapon that is switched off, or that is hidden while
        // kept, starts without its mesh.
        if (!weaponEnabled || hideWeaponIfKeptInThirdPerson) enableOrDisableWeaponMesh(false);
        startInitialized = true;
    }
    // A weapon that no character has taken into its list has nothing to follow.
    if (!weaponsManager || weaponsManager->weaponsAreMoving()) return;
    if (currentWeapon) {
        checkThirdPersonSurface();
        checkThirdPersonRun();
        placeInFirstPerson();
    }
    // Cleared only once nothing moves, since keepFromHand, which runs with moving set, still reads
    // the flag to know which hands it waits for.
    if (disablingDualWeapon && !moving) disablingDualWeapon = false;
}

/// Third person, the check runs only while aimed, so a clear ray returns the weapon to its aim pose.
void IKWeaponSystem::checkThirdPersonSurface() {
    if (!weaponSystemManager->aimingInThirdPerson || !thirdPersonWeaponInfo->checkSurfaceCollision) return;
    if (meleeAtacking || aimingWeaponInProcess) return;
    // An empty answer means that the ray met a trigger; the weapon then keeps the pose it has.
    const std::optional<bool> blocked = castSurfaceRay(false);
    if (blocked && *blocked != surfaceDetected) walkOrSurfaceCollision(*blocked);
}

/// Third person, moving alone lowers the weapon to run.
void IKWeaponSystem::checkThirdPersonRun() {
    if (!weaponSystemManager->carryingWeaponInThirdPerson || moving || aiming) return;
    if (thirdPersonWeaponInfo->deactivateIKIfNotAiming || !useRunPositionThirdPerson) return;
    if (!pastShot(timeToCheckRunPosition) || meleeAtacking) return;
    const bool playerMovingNow = weaponsManager->isPlayerMoving();
    if (playerMovingNow != weaponInRunPosition) walkOrRunWeaponPosition(playerMovingNow);
}

void IKWeaponSystem::placeInFirstPerson() {
    // While the weapon is aimed, drawn, kept or swung, its pose is decided elsewhere, so none of
    // the checks below may start a movement in the shared slot.
    if (!weaponSystemManager->carryingWeaponInFirstPerson || moving || meleeAtacking || aiming) return;
    const Shared<IKWeaponInfo> view = firstPersonWeaponInfo;

    // A weapon in its run pose skips the ray. After a shot the check waits, by default 0.4
    // seconds: a shot at 10.0 leaves the pose alone up to 10.4.
    if (!weaponInRunPosition && view->checkSurfaceCollision && pastShot(timeToCheckSurfaceCollision)) {
        // Carrying weapons low counts as a wall in front, without a ray.
        const std::optional<bool> blocked =
            weaponsManager->isCarryWeaponInLowerPositionActive() ? std::optional(true) : castSurfaceRay(true);
        if (blocked && *blocked != surfaceDetected) walkOrSurfaceCollision(*blocked);
    }
    if (weaponsManager->weaponsAreMoving()) return;

    const bool runChecksDue = pastShot(timeToCheckRunPosition);
    const bool runningNow = weaponsManager->isPlayerMoving() && weaponsManager->isPlayerRunning();
    if (useRunPositionFirstPerson && runChecksDue && !jumpingOnProcess && !meleeAtacking) {
        // Leaving the ground while running ends the run pose, unless a jump is under way, which
        // the condition above leaves alone.
        const bool run = runningNow && weaponsManager->isPlayerOnGround();
        if (run != weaponInRunPosition) walkOrRunWeaponPosition(run);
    }
    if (useNewFovOnRunFirstPerson && runChecksDue && runningNow != playerRunning)
        weaponsManager->setPlayerRunningState(runningNow, Ref<IKWeaponSystem>(this));

    if (view->useJumpPositions) {
        const bool onGround = weaponsManager->isPlayerOnGround();
        // playerOnJumpStart is a request that waits here until the feet have left the ground, and
        // is then used up; playerOnJumpEnd waits in the same way for the landing.
        if (playerOnJumpStart && !onGround && !weaponInJumpStart) {
            setJumpStatetWeaponPosition(true, false);
            playerOnJumpStart = false;
        }
        if (playerOnJumpEnd && onGround && !weaponInJumpEnd) {
            setJumpStatetWeaponPosition(false, true);
            playerOnJumpEnd = false;
        }
    }
    if (view->useCrouchPosition) {
        const bool crouching = weaponsManager->isPlayerCrouching();
        if (crouching != crouchingActive) setCrouchStatetWeaponPosition(crouching);
    }
}

bool IKWeaponSystem::pastShot(float wait) const { return Clock::now() > weaponsManager->getLastTimeFired() + wait; }

// Answers true for a solid hit, false for no hit and nothing for a trigger. The marker, the length
// and the hit are kept in members, and the drawn ray is red only for a solid hit.
std::optional<bool> IKWeaponSystem::castSurfaceRay(bool firstPerson) {
    currentCollisionRayPositionTransform = layout(firstPerson, [](auto& l) { return l.surfaceCollisionRayPosition; });
    currentCollisionRayDistance = layout(firstPerson, [](auto& l) { return l.collisionRayDistance; });
    const Vec3 origin = currentCollisionRayPositionTransform->position();
    const Vec3 along = currentCollisionRayPositionTransform->forward() * currentCollisionRayDistance;
    hit = Physics::castRay(origin, along, currentCollisionRayDistance, layer);
    const bool solid = hit && !hit.collider->isTrigger();
    DebugDraw::ray(origin, along, solid ? Color::red : Color::green);
    if (hit && !solid) return std::nullopt;
    return solid;
}

// The moves between the carry pose and the poses of the character's state.

void IKWeaponSystem::walkOrSurfaceCollision(bool detected) {
    if (!currentWeapon) return;
    // Stored before the movement starts, so the checks, which act only on a difference, do not
    // restart it at every step.
    surfaceDetected = detected;
    const bool firstPerson = firstPersonActive();
    Ref<Transform> target;
    if (detected) {
        // The low marker needs three things: first person, a marker that is set and the manager's
        // low carry. Otherwise the collision pose is used.
        const bool lowered = firstPerson && firstPersonWeaponInfo->lowerWeaponPosition &&
                             weaponsManager->isCarryWeaponInLowerPositionActive();
        target = lowered ? layout(firstPerson, [](auto& l) { return l.lowerWeaponPosition; })
                         : layout(firstPerson, [](auto& l) { return l.surfaceCollisionPosition; });
    } else {
        target = firstPerson ? carryPose(true) : layout(false, [](auto& l) { return l.aimPosition; });
    }
    currentCollisionPositionTransform = target;
    aimAt(target);
    setWeaponRegularCursorState(firstPerson);
    // The manager's extra turn of the body is taken away while the weapon is pulled back.
    if (!firstPerson && !isUsingDualWeapon()) weaponsManager->checkSetExtraRotationRoutine(!detected);
    moveAgain(viewInfo(firstPerson).collisionMovementSpeed);
}

void IKWeaponSystem::walkOrRunWeaponPosition(bool run) {
    if (!currentWeapon || weaponInRunPosition == run) return;
    weaponInRunPosition = run;
    // With surfaceDetected cleared, a wall that is still in front counts as a change at the next
    // surface check and pulls the weapon back again.
    surfaceDetected = meleeAtacking = false;
    const bool firstPerson = firstPersonActive();
    currentWalkOrRunPositionTransform =
        run ? layout(firstPerson, [](auto& l) { return l.runPosition; }) : carryPose(firstPerson);
    aimAt(currentWalkOrRunPositionTransform);
    checkCursorState(firstPerson);
    moveAgain(viewInfo(firstPerson).runMovementSpeed);
}

void IKWeaponSystem::setJumpStatetWeaponPosition(bool isJumpStart, bool isJumpEnd) {
    if (!currentWeapon) return;
    // weaponInRunPosition is dropped so that a character who lands still running is seen as a
    // change and gets the run pose once the landing is over.
    meleeAtacking = weaponInRunPosition = false;
    const bool firstPerson = firstPersonActive();
    const IKWeaponInfo& view = viewInfo(firstPerson);
    const float speed = isJumpStart ? view.jumpStartMovementSpeed : view.jumpEndtMovementSpeed;
    const float delay = view.delayAtJumpEnd;
    weaponInJumpStart = isJumpStart;
    weaponInJumpEnd = isJumpEnd;
    jumpingOnProcess = true;
    currentJumpPositionTransform = isJumpStart ? layout(firstPerson, [](auto& l) { return l.jumpStartPosition; })
                                               : layout(firstPerson, [](auto& l) { return l.jumpEndPosition; });
    aimAt(currentJumpPositionTransform);
    stopWeaponMovement();
    restart(weaponMovement, isJumpStart ? moveWeaponToPositionRoutine(speed) : weaponEndJumpRoutine(speed, delay));
}

Sequence IKWeaponSystem::weaponEndJumpRoutine(float movementSpeed, float delayAtJumpEnd) {
    co_await moveWeaponToPositionRoutine(movementSpeed);
    co_await seconds(delayAtJumpEnd);
    const bool firstPerson = firstPersonActive();
    currentJumpPositionTransform = carryPose(firstPerson);
    aimAt(currentJumpPositionTransform);
    // This ends the landing itself, which goes on to its end below.
    moveAgain(viewInfo(firstPerson).resetJumpMovementSped);
    weaponInJumpEnd = jumpingOnProcess = false;
}

void IKWeaponSystem::setCrouchStatetWeaponPosition(bool crouch) {
    if (!currentWeapon) return;
    setLastTimeMoved();
    meleeAtacking = false;
    // Must be set before carryPose is asked: on standing up, carryPose would otherwise still
    // answer with the crouch marker.
    crouchingActive = crouch;
    weaponInRunPosition = false;
    const bool firstPerson = firstPersonActive();
    currentJumpPositionTransform =
        crouch ? layout(firstPerson, [](auto& l) { return l.crouchPosition; }) : carryPose(firstPerson);
    aimAt(currentJumpPositionTransform);
    moveAgain(viewInfo(firstPerson).crouchMovementSpeed);
}

/// The carry pose: in first person the crouch pose while crouching.
Ref<Transform> IKWeaponSystem::carryPose(bool firstPerson) const {
    if (firstPerson && crouchingActive) return layout(true, [](auto& l) { return l.crouchPosition; });
    return layout(firstPerson, [](auto& l) { return l.walkPosition; });
}

void IKWeaponSystem::moveAgain(float movementSpeed) {
    stopWeaponMovement();
    restart(weaponMovement, moveWeaponToPositionRoutine(movementSpeed));
}

// Takes 1 / movementSpeed seconds whatever the distance: a speed of 4 gives a quarter of a second.
// The start pose is read once, but the targets are members read at each pass, so aimAt has to come
// before the start.
Sequence IKWeaponSystem::moveWeaponToPositionRoutine(float movementSpeed) {
    const Ref<Transform> weapon = weaponTransform;
    const Vec3 fromPosition = weapon->localPosition();
    const Quat fromRotation = weapon->localRotation();
    co_await ease(movementSpeed, [&](float t) {
        weapon->setLocalPose(lerp(fromPosition, weaponPositionTarget, t), slerp(fromRotation, weaponRotationTarget, t));
    });
}

} // namespace game
