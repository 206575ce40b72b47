/*
 * Turns a held input into a run, and a longer hold into a walk up walls. While the input is held,
 * checkIfCanRun adds each call's frame time to `buttonTimer`, so it has to be called once a frame.
 * On release, checkIfStopRun weighs the same timer to tell a tap from a hold. The gravity normal
 * stored as the run starts is the one a wall walk later turns back to.
 */
#include "powers/controller/other_powers.h"

#include "foundation/motor/player_controller.h"
#include "movement/gravity/character/gravity_system.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "weapons/manager/player_weapons_manager.h"

namespace game {

CONCERN(otherPowers, FIELDS(wallWalkEnabled, wallWalkRotationSpeed, stopGravityAdherenceWhenStopRun),
        STATE(running, wallWalk),
        METHODS(inputStartToRun, inputStopToRun, stopRun, setWalkWallEnabledState, setRunEnabledState));

namespace {

constexpr float wallWalkHoldSeconds = 0.5f;
/// A press shorter than this leaves the character running until it stands still.
constexpr float tapSeconds = 0.12f;
constexpr float trailFadeSeconds = 2;
constexpr float turnBackSpeed = 2;

} // namespace

void otherPowers::inputStartToRun() {
    if (!playerCurrentlyBusy && canMove && playerControllerManager->isSprintEnabled()) checkIfCanRun();
}

// Unlike the start, this doesn't ask whether sprinting is enabled, so a run can still be ended
// after sprinting is switched off.
void otherPowers::inputStopToRun() {
    if (!playerCurrentlyBusy && canMove) checkIfStopRun();
}

void otherPowers::setRunEnabledState(bool state) { playerControllerManager->setSprintEnabledState(state); }

void otherPowers::checkIfCanRun() {
    const Ref<playerController> motor = playerControllerManager;
    const bool walks = motor->getMoveInputDirection() != Vec3::zero && motor->isPlayerOnGround() &&
                       !motor->isGravityPowerActive() && !gravityManager->isSearchingSurface();
    // The walking conditions count only for starting. A run under way keeps adding to the timer
    // even off the ground.
    if (!running && !walks) return;
    if (!motor->playerCanRunNow() || (motor->crouching && !settings.runOnCrouchEnabled) || wallWalk) return;

    buttonTimer += Clock::frameTime();
    if (!running) {
        run();
        lastTimeRun = buttonTimer;
        normalOrig = gravityManager->getCurrentRotatingNormal();
    }
    // The timer passed half a second to get here and stops growing during the wall walk, so a
    // release then always counts as a hold and ends the run.
    if (wallWalkEnabled && buttonTimer > wallWalkHoldSeconds && !gravityManager->isCurcumnavigating()) {
        wallWalk = true;
        gravityManager->stopRotateToSurfaceRoutine();
    }
}

void otherPowers::run() {
    if (wallWalkEnabled && settings.trailsActive && !isFirstPerson()) {
        for (Ref<TrailRenderer> trail : trails) {
            trail->setEnabled(true);
            trail->time = 1;
        }
        // -1 means no fade is going on, so a new run cancels the fade left by the last one.
        trailTimer = -1;
    }
    if (wallWalkEnabled && playerRenderer && settings.runMat)
        playerRenderer->materials.items.assign(auxMats.size(), settings.runMat);
    setRunning(true);
}

void otherPowers::setRunning(bool state) {
    running = state;
    playerControllerManager->setRunnningState(state);
    weaponsManager->setRunningState(state);
}

void otherPowers::checkIfStopRun() {
    // A tap keeps the timer, so the next press adds to it. Started at 0.02 s and released at 0.10
    // s, the run goes on (0.08 is within 0.12); another 0.06 s of holding makes the difference
    // 0.14, and that release stops it.
    if (!running || (buttonTimer <= wallWalkHoldSeconds && buttonTimer - lastTimeRun <= tapSeconds)) return;
    stopRun();
    lastTimeRun = buttonTimer = 0;
}

void otherPowers::stopRun() {
    if (settings.trailsActive) trailTimer = trailFadeSeconds;
    if (playerRenderer && !auxMats.empty()) playerRenderer->materials = auxMats;
    // The flag is cleared as it is read, so gravity is dealt with only if the run had become a
    // wall walk.
    if (std::exchange(wallWalk, false)) {
        if (stopGravityAdherenceWhenStopRun)
            turnBackToStartNormal();
        else
            gravityManager->changeColor(!gravityManager->isUsingRegularGravity());
    }
    setRunning(false);
}

void otherPowers::turnBackToStartNormal() {
    if (gravityManager->getCurrentRotatingNormal() != normalOrig)
        gravityManager->checkRotateToSurface(normalOrig, turnBackSpeed);
    playerControllerManager->setCurrentNormalCharacter(normalOrig);
}

void otherPowers::walkOnWalls() {
    constexpr float wallReach = 2, groundReach = 5;
    const Vec3 chest = object->position() + object->up();
    const RayHit wall = Physics::castRay(chest, object->forward(), wallReach, settings.layer);
    if (wall && !wall.collider->isTrigger()) {
        gravityManager->checkRotateToSurfaceWithoutParent(wall.normal, wallWalkRotationSpeed);
        playerControllerManager->setCurrentNormalCharacter(wall.normal);
    }
    // The ray starts one unit above the character's position, so ground up to four units below
    // that position keeps the current normal.
    if (Physics::castRay(chest, -object->up(), groundReach, settings.layer)) return;

    // `checkRunGravity` lets the turn back be asked for once, not every frame while nothing is
    // underfoot; it is rearmed when the normal is the starting one again.
    if (gravityManager->getCurrentRotatingNormal() != normalOrig && !std::exchange(checkRunGravity, true))
        turnBackToStartNormal();
    if (gravityManager->getCurrentRotatingNormal() == normalOrig) checkRunGravity = false;
}

void otherPowers::fadeTrails() {
    if (!settings.trailsActive || trailTimer <= -1) return;
    trailTimer -= Clock::frameTime();
    for (Ref<TrailRenderer> trail : trails) {
        trail->time -= Clock::frameTime();
        if (trailTimer <= 0) trail->setEnabled(false);
    }
    if (trailTimer <= 0) trailTimer = -1;
}

} // namespace game
