/*
 * Shared sound and jump-pad steps that keep no state of their own: they act on the audio parts or
 * the body they are handed.
 */
#include "vehicles/driving/controller_steps.h"

#include "platform/scene/log.h"

namespace game::vehicleSteps {

void setEngineSounds(const wheeledParts& parts, bool loop, bool play) {
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, loop, play, false);
    setVehicleAudio(parts.skidAudio, vehicleSoundDistance, 0, parts.skidClip, loop, play, false);
    setVehicleAudio(parts.engineStartAudio, vehicleSoundDistance, 0.7f, parts.engineStartClip, false, play, false);
}

void playEngineEnd(const wheeledParts& parts) {
    // The stop comes first because both calls use the same source; the other way round it would
    // cut off the end clip.
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 0, parts.engineClip, false, false, true);
    setVehicleAudio(parts.engineAudio, vehicleSoundDistance, 1, parts.engineEndClip, false, true, false);
}

void throwFromJumpPad(const SceneObject& vehicle, RigidBody& body, Vec3 velocity) {
    logInfo(
        fmt::format("{} jumps with a velocity of ({}, {}, {})", vehicle.path(), velocity.x, velocity.y, velocity.z));
    // The mass plays no part here, whereas `useJumpPad` multiplies by it to get its impulse.
    body.addForce(velocity, ForceMode::velocityChange);
}

} // namespace game::vehicleSteps
