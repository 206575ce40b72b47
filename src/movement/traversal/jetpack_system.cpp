/*
 * Tracks whether the pack is worn and whether it is thrusting, and keeps the motor, IK pose,
 * flames, animation and fuel bar in step. Input goes through inputStartOrStopJetpack(), which
 * turns a refused start into a stop, and on to startOrStopJetpack(), where the thrust changes.
 * While a player wears the pack, a frame either burns fuel or refills it. The fuel has no field of
 * its own: the slider holds it.
 */
#include "movement/traversal/jetpack_system.h"

#include "common/references.h"
#include "foundation/motor/player_controller.h"
#include "movement/ik/ik_system.h"
#include "platform/animation/clip_player.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

COMPONENT(jetpackSystem,
          FIELDS(jetpackEnabled, IKInfo, thrustsParticles, jetpack, packAnimation, animationName, jetpackHUDInfo,
                 jetpackSlider, fuelAmountText, jetpackForce, (jetpackAirSpeed, "m/s"), jetpackAirControl,
                 jetpackFuelAmount, (jetpackFuelRate, "fuel/s", 0), (regenerativeSpeed, "fuel/s"),
                 (timeToRegenerate, "s", 0), eventOnStateEnabled, eventOnStateDisabled, showGizmo, usedByAI,
                 playerManager, IKManager),
          STATE(jetPackEquiped, usingJetpack),
          METHODS(enableOrDisableJetpack, inputStartOrStopJetpack, startOrStopJetpack, getJetpackFuel,
                  enableOrDisableJetPackMesh, changeThrustsParticlesState));

void jetpackSystem::onCreate() { fillFrom(object, playerManager, IKManager); }

void jetpackSystem::onStart() {
    if (usedByAI) return;
    // Without a model there is nothing to wear, and the cleared flag makes
    // enableOrDisableJetpack(true) do nothing.
    if (!jetpack) {
        jetpackEnabled = false;
        return;
    }
    changeThrustsParticlesState(false);
    hudEnabled = jetpackFuelAmount > 0;
    if (hudEnabled) {
        // The tank's size comes first, since changeFuel() writes it into the text too.
        jetpackSlider->maxValue = jetpackFuelAmount;
        changeFuel(jetpackFuelAmount);
    }
    if (!jetpackEnabled) enableOrDisableJetPackMesh(false);
}

void jetpackSystem::onFrame() {
    if (showGizmo) drawPose(IKInfo, 0.05f);
    if (usedByAI || !jetPackEquiped) return;
    usingJetpack ? burn() : refill();
}

void jetpackSystem::enableOrDisableJetpack(bool state) {
    if (state && !jetpackEnabled) return;
    // Thrust ends before the pack comes off, so that flames, IK pose and the motor's flag don't
    // outlast it.
    if (!state) startOrStopJetpack(false);
    jetPackEquiped = state;
    playerManager->equipJetpack(state, jetpackForce, jetpackAirControl, jetpackAirSpeed);
    if (jetpackHUDInfo) jetpackHUDInfo->setActive(state && hudEnabled);
    state ? eventOnStateEnabled() : eventOnStateDisabled();
}

void jetpackSystem::inputStartOrStopJetpack(bool state) {
    startOrStopJetpack(state && jetPackEquiped && !playerManager->isPlayerAimingInThirdPerson() &&
                       !playerManager->isPlayerDriving() && canUseJetpack());
}

void jetpackSystem::startOrStopJetpack(bool state) {
    // A repeated stop must not get past this: it would set lastTimeUsed again, which puts off the
    // refill, and replay the closing animation.
    if (usingJetpack == state) return;
    usingJetpack = state;
    if (!state) lastTimeUsed = Clock::now();

    packAnimation->setSpeed(animationName, state ? 1 : -1);
    // At speed -1 the clip runs toward its beginning, so it has to start from its end.
    if (!state) packAnimation->setNormalizedTime(animationName, 1);
    packAnimation->play(animationName);

    playerManager->usingJetpack = state;
    changeThrustsParticlesState(state);
    IKManager->jetpackState(state, IKInfo);
}

void jetpackSystem::enableOrDisableJetPackMesh(bool state) {
    // Hiding doesn't ask for jetpackEnabled, so onStart() can hide the model of a character that
    // owns none.
    if (jetpack && (jetpackEnabled || !state)) jetpack->setActive(state);
}

void jetpackSystem::changeThrustsParticlesState(bool state) {
    for (auto flame : thrustsParticles) {
        // A flame that ends is neither hidden nor cut off here; it just no longer loops.
        flame->loop = state;
        if (!state) continue;
        flame->object->setActive(true);
        flame->play();
    }
}

bool jetpackSystem::canUseJetpack() const { return jetpackSlider->value() > 0; }

void jetpackSystem::getJetpackFuel(float amount) {
    // With 80 in a tank of 100, a gain of 30 makes the tank 110, while a gain of 10 leaves it at
    // 100.
    jetpackSlider->maxValue = std::max(jetpackSlider->maxValue, jetpackSlider->value() + amount);
    changeFuel(amount);
}

void jetpackSystem::burn() {
    playerManager->setPlayerOnGroundState(false);
    playerManager->setLastTimeFalling(); // A fall hurts by its length, and flying is not falling.
    if (!hudEnabled) return;
    changeFuel(-Clock::frameTime() * jetpackFuelRate);
    if (!canUseJetpack()) startOrStopJetpack(false);
}

void jetpackSystem::refill() {
    // After a stop at 12 s with timeToRegenerate 3, fuel comes back once the clock is past 15 s.
    if (regenerativeSpeed <= 0 || lastTimeUsed == 0 || Clock::now() <= lastTimeUsed + timeToRegenerate) return;
    changeFuel(Clock::frameTime() * regenerativeSpeed);
    if (jetpackSlider->value() >= jetpackSlider->maxValue) lastTimeUsed = 0;
}

void jetpackSystem::changeFuel(float amount) {
    jetpackSlider->setValue(jetpackSlider->value() + amount);
    fuelAmountText->setText(numberText(jetpackSlider->maxValue, 0) + " / " + numberText(jetpackSlider->value(), 0));
}

} // namespace game
