/*
 * Plays periodic wobbles on the camera's local rotation and eases it back to rest when they stop.
 * startShake picks the entry of bobStatesList that onFrame then plays through playerBobState. An
 * external shake takes the same path, but fills one named entry with its own values and sets a
 * timer that ends in stopShake.
 */
#include "vehicles/camera/vehicle_camera_shake.h"

namespace game {

COMPONENT(vehicleCameraShake, FIELDS(bobStatesList, headBobEnabled, (ResetSpeed, "/s", 0), externalForceStateName),
          STATE(shakingActive, playerBobState, externalShake, mainCamera, (externalShakeDuration, "s"),
                (eulTargetX, "degrees"), (eulTargetY, "degrees"), (eulTargetZ, "degrees"), (eulTarget, "degrees")),
          METHODS(startShake, stopShake, setExternalShakeDuration, getCurrentCameraTransform));
RECORD(vehicleCameraShake::bobStates,
       FIELDS(Name, (eulAmount, "degrees"), (eulSpeed, "radians/s"), (eulSmooth, "/s", 0), stateEnabled),
       STATE(isCurrentState));

bool vehicleCameraShake::hasState(const std::string& name) const {
    return bobStatesList.any([&](const Shared<bobStates>& state) { return state->Name == name; });
}

void vehicleCameraShake::startShake(const std::string& name) {
    // There is no early exit, since the flags of the states not chosen must be cleared too. With
    // duplicate names the last match plays; an unknown name leaves playerBobState as it was.
    for (const Shared<bobStates>& state : bobStatesList) {
        state->isCurrentState = state->Name == name;
        if (state->isCurrentState) playerBobState = state;
    }
    shakingActive = true;
}

void vehicleCameraShake::stopShake() {
    shakingActive = false;
    if (mainCamera) restart(resetRotation, resetCameraRotation());
}

void vehicleCameraShake::setExternalShakeState(externalShakeInfo shake) {
    // Without its state an external shake would overwrite whichever state played last, such as the boost's.
    if (!hasState(externalForceStateName)) return;
    // This must come first: it points playerBobState at the external entry, which the next lines
    // overwrite.
    startShake(externalForceStateName);
    playerBobState->eulAmount = shake.shakeRotation;
    playerBobState->eulSmooth = shake.shakeRotationSmooth;
    playerBobState->eulSpeed = shake.shakeRotationSpeed;
    externalShakeDuration = shake.shakeDuration;
    setExternalShakeDuration();
}

void vehicleCameraShake::setExternalShakeDuration() {
    externalShake = true;
    restart(externalShakeTimer, waitToStopExternalShake());
}

Sequence vehicleCameraShake::waitToStopExternalShake() {
    co_await seconds(externalShakeDuration);
    externalShake = false;
    stopShake();
}

void vehicleCameraShake::onFrame() {
    // Until a state has been chosen there is nothing to play.
    if (!mainCamera || !headBobEnabled || !shakingActive || !playerBobState || !playerBobState->stateEnabled) return;
    const bobStates& state = *playerBobState;
    const float time = Clock::now();
    // With an amount of 3 and a speed of 2, x peaks at 3 degrees at time 0.785, where sin(1.57) is
    // 1. At equal speeds the cosine keeps y a quarter wave ahead.
    eulTargetX = std::sin(time * state.eulSpeed.x) * state.eulAmount.x;
    eulTargetY = std::cos(time * state.eulSpeed.y) * state.eulAmount.y;
    eulTargetZ = std::sin(time * state.eulSpeed.z) * state.eulAmount.z;
    eulTarget = {eulTargetX, eulTargetY, eulTargetZ};
    mainCamera->setLocalRotation(
        lerp(mainCamera->localRotation(), Quat::euler(eulTarget), Clock::frameTime() * state.eulSmooth));
}

Sequence vehicleCameraShake::resetCameraRotation() {
    // Blending from this fixed start makes the ease even: a ResetSpeed of 5 at 0.02 s a frame adds
    // 0.1 each time, so about ten frames.
    const Quat shaken = mainCamera->localRotation();
    float progress = 0;
    while (progress < 1) {
        progress += Clock::frameTime() * ResetSpeed;
        mainCamera->setLocalRotation(lerp(shaken, Quat::identity, progress));
        co_await nextFrame();
    }
}

} // namespace game
