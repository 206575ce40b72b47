/*
 * Hands the flight settings to the motor and the pose to the IK system when flight is switched,
 * and sways the IK goals on each step while it lasts. Turbo is a separate switch that goes
 * straight to the motor. onCreate() has to come first, since it finds both components and stores
 * where the goals rest.
 */
#include "movement/traversal/fly_system.h"

#include "common/references.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"

namespace game {

COMPONENT(flySystem,
          FIELDS(flyModeEnabled, IKInfo, flyForce, (flyAirSpeed, "m/s"), flyAirControl, (flyTurboSpeed, "m/s"),
                 (limbsMovementSpeed, "radians/s"), (limbsMovementSmooth, "m/s", 0), playerManager, IKManager,
                 eventOnStateEnabled, eventOnStateDisabled, showGizmo),
          STATE(flyModeActive, turboEnabled),
          METHODS(enableOrDisableFlyingMode, enableOrDisableTurbo, inputChangeTurboState, resetLimbsPositons));

void flySystem::onCreate() {
    fillFrom(object, playerManager, IKManager);
    for (BobbingGoal& goal : IKInfo.IKGoals)
        goal.originalLocalPosition = goal.position->localPosition();
}

void flySystem::onStep() {
    if (!flyModeActive) return;
    const Vec3 drift = object->up() * std::sin(Clock::now() * limbsMovementSpeed);
    // The sine gives a push and not a position, and its length is cut to what limbsMovementSmooth
    // allows in one step: at 0.5 and a step of 0.02 s, a goal moves 0.01 m at most.
    for (const BobbingGoal& goal : IKInfo.IKGoals)
        goal.position->moveBy(clampLength(drift * goal.limbMovementAmount, Clock::frameTime() * limbsMovementSmooth));
}

void flySystem::onFrame() {
    if (showGizmo) drawPose(IKInfo.points(), 0.05f);
}

void flySystem::enableOrDisableFlyingMode(bool state) {
    if (!flyModeEnabled) return;
    flyModeActive = state;
    playerManager->enableOrDisableFlyingMode(state, flyForce, flyAirControl, flyAirSpeed, flyTurboSpeed);
    IKManager->flyingModeState(state, IKInfo);
    state ? eventOnStateEnabled() : eventOnStateDisabled();
}

void flySystem::enableOrDisableTurbo(bool state) {
    turboEnabled = state;
    playerManager->enableOrDisableFlyModeTurbo(state);
}

void flySystem::inputChangeTurboState(bool state) {
    // The input counts only in flight; enableOrDisableTurbo() itself makes no such check.
    if (flyModeActive) enableOrDisableTurbo(state);
}

void flySystem::resetLimbsPositons() {
    for (const BobbingGoal& goal : IKInfo.IKGoals)
        goal.position->setLocalPosition(goal.originalLocalPosition);
}

} // namespace game
