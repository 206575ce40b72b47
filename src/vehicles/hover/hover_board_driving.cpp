// How the hover board reads its driver every frame and floats, steers and pushes every physics step.

#include "foundation/input/input_action_manager.h"
#include "platform/audio/sound_source.h"
#include "vehicles/hover/driving_steps.h"
#include "vehicles/hover/hover_board_controller.h"
#include "vehicles/hover/ride_effects.h"

namespace game {

// Turns the driver's axes into board state once a frame, and that state into forces on
// mainRigidbody once a physics step. In onFrame the input is read first, then showEngines finds
// the strongest engine power, which playEngineSound mixes with motorInput. The step measures
// currentSpeed, which the HUD and the flip timer use in later frames, and ends by refreshing
// anyOnGround. While a rail carries the board, the step stops after measuring the speed.
void hoverBoardController::onFrame() {
    firstPersonActive = vCamera->isFirstPerson;
    if (!firstPersonActive) leanRider();
    mainRigidbody->setCenterOfMass(settings.centerOfMassOffset);
    readInput();
    showEngines();
    playEngineSound();
    countFlipTime();
}

void hoverBoardController::readInput() {
    if (!canDrive()) {
        // Without this reset the last input would keep steering and pushing the board after
        // canDrive turns false, since onStep goes on using horizontalAxis.
        motorInput = horizontalAxis = verticalAxis = 0;
        moving = false;
        return;
    }
    axisValues = actionManager->getPlayerMovementAxis("keys");
    horizontalAxis = axisValues.x;
    if (!useHorizontalInputLerp && touchPlatform) {
        rawAxisValues = actionManager->getPlayerRawMovementAxis();
        // On touch platforms without input smoothing the raw axis replaces the smoothed one,
        // except when an AI drives.
        if (!hudManager->usedByAI) horizontalAxis = rawAxisValues.x;
    }
    // The camera steers only while the driver gives no sideways input, so a held key wins.
    if (vCamera->currentState.useCameraSteer && horizontalAxis == 0) steerTowardCamera(*this);
    // Steering is read even with the engine off; only the forward axis waits for isTurnedOn.
    if (isTurnedOn) verticalAxis = axisValues.y;
    spendBoostOf(*this);
    hudManager->getSpeed(currentSpeed, settings.maxSpeed);
    spendFuelOf(*this);
}

void hoverBoardController::showEngines() {
    // Starting from zero lets the value fall again when engines weaken: powers 0.2 and 0.7 give
    // 0.7, and an empty list gives 0.
    maxEnginePower = 0;
    for (const hoverEngineSettings& engine : hoverEngineList) {
        maxEnginePower = std::max(maxEnginePower, engine.maxEnginePower);
        showEngineEffect(engine);
    }
}

void hoverBoardController::playEngineSound() {
    // With engine power 0.8, motorInput 0.4 and audioEngineSpeed 0.5 this gives 0.6; volumes from
    // 0.2 to 1 then yield 0.68.
    audioPower = lerp(maxEnginePower, motorInput, settings.audioEngineSpeed);
    otherCarParts.engineAudio->volume = lerp(settings.engineMinVolume, settings.engineMaxVolume, audioPower);
    otherCarParts.engineAudio->pitch = lerp(settings.minAudioPitch, settings.maxAudioPitch, audioPower);
}

void hoverBoardController::countFlipTime() {
    // At 5 m/s or more the timer is neither advanced nor cleared.
    if (currentSpeed >= 5) return;
    if (!liesTilted(object, normal) || rotating) {
        resetTimer = 0;
        return;
    }
    resetTimer += Clock::frameTime();
    if (resetTimer <= settings.timeToFlip) return;
    // Cleared before the sequence starts, so another righting needs the full wait again.
    resetTimer = 0;
    startSequence(rightItself(Ref<hoverBoardController>(this)));
}

// Every physics step. The board floats, levels and slows itself whether or not anyone rides it.

void hoverBoardController::onStep() {
    currentSpeed = mainRigidbody->velocity().length();
    if (usingHoverBoardWaypoint) return; // The rail moves it.
    steerWithTorque(
        *mainRigidbody, horizontalAxis,
        {settings.steeringTorque, settings.brakingTorque, settings.rollOnTurns, settings.rollOnTurnsTorque});
    // Gravity control and jumps suspend drag, lift, levelling and propulsion, while steering and
    // the ground check carry on.
    if (!usingGravityControl && !jump) {
        applyExtraDrag(*mainRigidbody, settings.extraRigidbodyForce);
        hover();
        // The cross product is the axis that turns the board's up toward the camera's up. It
        // shrinks to zero as the two line up, so the levelling torque fades out by itself.
        const Vec3 toCamera = cross(object->up(), vCamera->object->up());
        mainRigidbody->addTorque(toCamera * stabilitySpeed * stabilitySpeed);
        propel();
    }
    checkGround();
}

void hoverBoardController::hover() {
    gravityForce = normal.normalized();
    // Main engines are left out here because propel() drives them.
    for (hoverEngineSettings& engine : hoverEngineList)
        if (!engine.mainEngine) liftWithHoverEngine(engine, *mainRigidbody, normal, settings.layer);
}

void hoverBoardController::propel() { propelWithMainEnginesOf(*this, propulsion()); }

hoverPropulsion hoverBoardController::propulsion() const {
    // The values are matched by position, so their order must follow hoverPropulsion's members.
    // The curve is passed by address and stays the board's own, so the result must not outlive the
    // board.
    return {settings.layer,
            &settings.accelerationCurve,
            settings.maxSpeed,
            settings.maxForwardAcceleration,
            settings.maxReverseAcceleration,
            settings.maxBrakingDeceleration,
            settings.autoBrakingDeceleration,
            settings.maxSurfaceAngle,
            settings.maxSurfaceVerticalReduction,
            settings.extraRigidbodyForce.z,
            settings.inAirMovementMultiplier};
}

void hoverBoardController::checkGround() { anyOnGround = anyEngineOnGround(hoverEngineList, settings.layer); }

} // namespace game
