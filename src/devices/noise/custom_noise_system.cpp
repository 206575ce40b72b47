/*
 * Makes a noise chosen by name: it can signal listeners within a radius, show an expanding ring
 * and raise an event. `setNoiseState` makes the matching state current and hands over to
 * `activateNoise`, which can also be called alone to repeat the current one.
 */
#include "devices/noise/custom_noise_system.h"

#include "common/references.h"
#include "damage/router/apply_damage.h"
#include "devices/noise/noise_mesh_system.h"

namespace game {

RECORD(customNoiseSystem::noiseStateInfo,
       FIELDS(Name, stateEnabled, useNoise, (noiseRadius, "m", 0), (noiseExpandSpeed, "1/s", 0), useNoiseDetection,
              noiseDetectionLayer, showNoiseDetectionGizmo, useNoiseEvent, noiseEvent));
COMPONENT(customNoiseSystem, FIELDS(noiseStateInfoList, noiseOriginTransform),
          STATE(noiseMeshManager, currentNoiseState), METHODS(setNoiseState, activateNoise));

void customNoiseSystem::onStart() {
    if (!noiseOriginTransform) noiseOriginTransform = object;
}

void customNoiseSystem::setNoiseState(std::string stateName) {
    // The loop runs over a copy, so an event that changes the list does not disturb it. Every
    // enabled state of that name sounds, and the last one normally stays current.
    for (const Shared<noiseStateInfo>& state : List<Shared<noiseStateInfo>>(noiseStateInfoList)) {
        if (state->Name != stateName || !state->stateEnabled) continue;
        currentNoiseState = state;
        activateNoise();
    }
}

void customNoiseSystem::activateNoise() {
    if (!currentNoiseState || !currentNoiseState->stateEnabled || !currentNoiseState->useNoise) return;
    const Shared<noiseStateInfo> noise = currentNoiseState; // The event may choose another.
    const Vec3 origin = noiseOriginTransform->position();
    if (noise->useNoiseDetection)
        applyDamage::sendNoiseSignal(noise->noiseRadius, origin, noise->noiseDetectionLayer,
                                     noise->showNoiseDetectionGizmo);
    // The scene is searched only at the first noise, even if nothing is found, so later noises do
    // not pay for it again.
    if (!lookedForRings) fillFromScene(noiseMeshManager);
    lookedForRings = true;
    // The ring is drawn a little above the ground that the noise came from.
    if (noiseMeshManager) noiseMeshManager->addNoiseMesh(noise->noiseRadius, origin + Vec3::up, noise->noiseExpandSpeed);
    if (noise->useNoiseEvent) noise->noiseEvent();
}

} // namespace game
