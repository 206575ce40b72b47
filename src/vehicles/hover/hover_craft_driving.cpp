// How the hovercraft reads its driver every frame and floats, levels, steers and pushes every physics step.

#include "foundation/input/input_action_manager.h"
#include "platform/audio/sound_source.h"
#include "vehicles/hover/craft_parts.h"
#include "vehicles/hover/driving_steps.h"
#include "vehicles/seats/ik_driving_system.h"

namespace game {

void hoverCraftController::onFrame() {
    if (canDrive()) readInput();
    spendFuelOf(*this);
    showEngines();
    moveLevers(*this);
    countTiltTime(Ref<hoverCraftController>(this));
}

void hoverCraftController::readInput() {
    axisValues = actionManager->getPlayerMovementAxis("keys");
    horizontalAxis = axisValues.x;
    if (!useHorizontalInputLerp && !touchPlatform) {
        rawAxisValues = actionManager->getPlayerRawMovementAxis();
        if (!hudManager->usedByAI) horizontalAxis = rawAxisValues.x;
    }
    if (vCamera->currentState.useCameraSteer && horizontalAxis == 0) steerTowardCamera(*this);
    if (isTurnedOn) verticalAxis = axisValues.y;
    spendBoostOf(*this);
    hudManager->getSpeed(currentSpeed, maxSpeed);
    IKDrivingManager->setNewAngularDirection({horizontalAxis, 0, verticalAxis});
}

void hoverCraftController::showEngines() {
    maxEnginePower = 0;
    for (const hoverEngineSettings& engine : hoverEngineList) {
        maxEnginePower = std::max(maxEnginePower, engine.maxEnginePower);
        showEngineEffect(engine);
    }
    audioPower = lerp(maxEnginePower, motorInput, audioEngineSpeed);
    otherCarParts.engineAudio->volume = lerp(engineMinVolume, engineMaxVolume, audioPower);
    otherCarParts.engineAudio->pitch = lerp(minAudioPitch, maxAudioPitch, audioPower);
}

// Every physics step, driven or not.

void hoverCraftController::onStep() {
    currentSpeed = mainRigidbody->velocity().length();
    steerWithTorque(*mainRigidbody, horizontalAxis,
                    {maxSteeringTorque, steerBrakingTorque, rollOnTurns, rollOnTurnsTorque});
    if (!usingGravityControl && !jump) {
        applyExtraDrag(*mainRigidbody, extraRigidbodyForce);
        for (hoverEngineSettings& engine : hoverEngineList) {
            if (engine.mainEngine)
                level();
            else
                liftWithHoverEngine(engine, *mainRigidbody, normal, settings.layer);
        }
        propelOrBrake();
    }
    runExhausts(otherCarParts, isTurnedOn, currentSpeed, motorInput);
    anyOnGround = anyEngineOnGround(hoverEngineList, settings.layer);
}

/// Each main engine levels the craft: the pitch against the gravity up without a factor, the roll with one, halved
/// in the air. Both torques turn it back toward level: a nose raised by the pitch angle is pushed down by as many
/// newton metres.
void hoverCraftController::level() {
    const Vec3 gravityUp = normal.normalized();
    const float pitch = asinDegrees(dot(object->forward(), gravityUp));
    const float roll = asinDegrees(dot(object->right(), gravityUp));
    const float rollTorque = -roll * rollCompensationTorque * (anyOnGround ? 1 : 0.5f);
    mainRigidbody->addLocalTorque({pitch, 0, rollTorque});
}

void hoverCraftController::propelOrBrake() {
    if (braking) {
        const float spin = dot(mainRigidbody->angularVelocity(), object->up());
        mainRigidbody->addLocalTorque({0, -spin * brakingTorque, 0});
    }
    const hoverPropulsion tuning{settings.layer,
                                 &accelerationCurve,
                                 maxSpeed,
                                 maxForwardAcceleration,
                                 maxReverseAcceleration,
                                 maxBrakingDeceleration,
                                 autoBrakingDeceleration,
                                 maxPitchAngle,
                                 verticalReduction,
                                 extraRigidbodyForce.z,
                                 settings.inAirMovementMultiplier};
    propelWithMainEnginesOf(*this, tuning);
}

} // namespace game
